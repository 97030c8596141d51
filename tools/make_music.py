#!/usr/bin/env python3
"""Writes the gameplay music of the second and third zones and the cut scene's music as synth
definitions.

    tools/make_music.py     # writes assets/sounds/Game_Play_Zone2.json, Game_Play_Zone3.json, Cut_Scene.json

Each is a loop of whole bars, so that it repeats without a gap; quieter than the effects.
"""

import json
import os

SOUNDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def notes(seq, beat, start=0.0, **extra):
    """seq: a list of (note or None, beats); a rest is None."""
    out, t = [], start
    for n, length in seq:
        if n is not None:
            d = {"at": round(t, 4), "note": n, "duration": round(length * beat * 0.95, 4)}
            d.update(extra)
            out.append(d)
        t += length * beat
    return out


def drums(beat, bars, kick_beats, hat_every=0.5, beats_per_bar=4):
    kicks, hats = [], []
    for bar in range(bars):
        for b in kick_beats:
            kicks.append({"at": round((bar * beats_per_bar + b) * beat, 4)})
        n = int(beats_per_bar / hat_every)
        for i in range(n):
            hats.append({"at": round((bar * beats_per_bar + i * hat_every) * beat, 4),
                         "volume": 1.0 if i % 2 else 0.55})
    return kicks, hats


def write(name, beat, bars, layers, volume=0.33):
    doc = {"volume": volume, "length": round(beat * 4 * bars, 4), "layers": layers}
    with open(os.path.join(SOUNDS, name + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def desert():
    """Zone 2, ruins at dusk: a driving E Phrygian-dominant line over a pulsing bass."""
    beat, bars = 0.4, 4
    lead = [("E5", 1), ("F5", 0.5), ("G#5", 0.5), ("A5", 1), ("G#5", 0.5), ("F5", 0.5),
            ("E5", 1.5), (None, 0.5), ("B4", 0.5), ("C5", 0.5), ("D5", 1),
            ("E5", 1), ("F5", 0.5), ("E5", 0.5), ("D5", 1), ("C5", 0.5), ("B4", 0.5),
            ("C5", 0.5), ("B4", 0.5), ("A4", 0.5), ("G#4", 0.5), ("E4", 2)]
    bass = []
    for root in ("E2", "E2", "F2", "E2"):
        bass += [(root, 0.5), (None, 0.25), (root, 0.25), (root, 0.5), ("B2" if root == "E2" else "C3", 0.5)] * 2
    kicks, hats = drums(beat, bars, (0, 1.5, 2, 3))
    layers = [
        {"wave": "square", "duty": 0.3, "volume": 0.42, "attack": 0.005, "decay": 0.08, "sustain": 0.55,
         "release": 0.06, "notes": notes(lead, beat)},
        {"wave": "saw", "volume": 0.16, "attack": 0.01, "decay": 0.1, "sustain": 0.4, "release": 0.06,
         "delay": round(beat * 0.5, 4), "notes": notes(lead, beat)},
        {"wave": "saw", "volume": 0.5, "attack": 0.004, "decay": 0.06, "sustain": 0.45, "release": 0.04,
         "notes": notes(bass, beat)},
        {"wave": "sine", "frequency": 130, "endFrequency": 45, "volume": 0.75, "attack": 0.002, "decay": 0.12,
         "sustain": 0.0, "release": 0.02, "duration": 0.16, "notes": kicks},
        {"wave": "noise", "frequency": 8000, "volume": 0.18, "attack": 0.001, "decay": 0.03, "sustain": 0.0,
         "release": 0.01, "duration": 0.05, "notes": hats},
    ]
    write("Game_Play_Zone2", beat, bars, layers)


def snow():
    """Zone 3, a night fortress in the snow: D minor arpeggios, a cold pad and bells."""
    beat, bars = 0.5, 4
    chords = [("D4", "F4", "A4", "D5"), ("Bb3", "D4", "F4", "Bb4"), ("F3", "A3", "C4", "F4"), ("C4", "E4", "G4", "C5")]
    arp = []
    for c in chords:
        arp += [(c[0], 0.5), (c[1], 0.5), (c[2], 0.5), (c[3], 0.5), (c[2], 0.5), (c[1], 0.5), (c[2], 0.5), (c[3], 0.5)]
    pad = [("D3", 4), ("Bb2", 4), ("F2", 4), ("C3", 4)]
    bells = [(None, 3), ("A5", 1), (None, 3), ("F5", 1), (None, 3), ("C6", 1), (None, 2), ("E5", 1), ("G5", 1)]
    bass = [("D2", 1), ("D2", 1), ("D2", 1), ("A2", 1), ("Bb1", 1), ("Bb1", 1), ("Bb1", 1), ("F2", 1),
            ("F1", 1), ("F1", 1), ("F1", 1), ("C2", 1), ("C2", 1), ("C2", 1), ("G2", 1), ("A2", 1)]
    kicks, hats = drums(beat, bars, (0, 2.5), hat_every=1)
    layers = [
        {"wave": "triangle", "volume": 0.45, "attack": 0.005, "decay": 0.12, "sustain": 0.4, "release": 0.1,
         "notes": notes(arp, beat)},
        {"wave": "sine", "volume": 0.35, "attack": 0.6, "decay": 0.5, "sustain": 0.8, "release": 0.6,
         "notes": notes(pad, beat)},
        {"wave": "saw", "volume": 0.12, "attack": 0.5, "decay": 0.5, "sustain": 0.7, "release": 0.5,
         "notes": notes(pad, beat)},
        {"wave": "sine", "volume": 0.3, "attack": 0.002, "decay": 0.6, "sustain": 0.0, "release": 0.3,
         "notes": notes(bells, beat)},
        {"wave": "square", "duty": 0.5, "volume": 0.28, "attack": 0.005, "decay": 0.1, "sustain": 0.5,
         "release": 0.05, "notes": notes(bass, beat)},
        {"wave": "sine", "frequency": 110, "endFrequency": 40, "volume": 0.6, "attack": 0.002, "decay": 0.15,
         "sustain": 0.0, "release": 0.02, "duration": 0.2, "notes": kicks},
        {"wave": "noise", "frequency": 6000, "volume": 0.1, "attack": 0.001, "decay": 0.05, "sustain": 0.0,
         "release": 0.02, "duration": 0.08, "notes": hats},
    ]
    write("Game_Play_Zone3", beat, bars, layers)


def cut_scene():
    """The opening cut scene: a slow march in A minor that swells, with war drums."""
    beat, bars = 0.6, 4
    horn = [("A3", 2), ("C4", 1), ("E4", 1), ("D4", 2), ("C4", 1), ("B3", 1),
            ("A3", 2), ("E4", 1), ("G4", 1), ("A4", 3), (None, 1)]
    strings = [("A2", 4), ("F2", 4), ("C3", 4), ("E2", 4)]
    kicks, _ = drums(beat, bars, (0, 2, 2.5))
    snares = [{"at": round((bar * 4 + b) * beat, 4), "volume": v}
              for bar in range(bars) for b, v in ((1, 0.7), (3, 1.0), (3.5, 0.4), (3.75, 0.5))]
    layers = [
        {"wave": "saw", "volume": 0.3, "attack": 0.08, "decay": 0.3, "sustain": 0.6, "release": 0.2,
         "notes": notes(horn, beat)},
        {"wave": "square", "duty": 0.5, "volume": 0.14, "attack": 0.1, "decay": 0.3, "sustain": 0.5,
         "release": 0.2, "notes": notes(horn, beat)},
        {"wave": "sine", "volume": 0.4, "attack": 0.8, "decay": 0.4, "sustain": 0.8, "release": 0.5,
         "notes": notes(strings, beat)},
        {"wave": "triangle", "volume": 0.3, "attack": 0.6, "decay": 0.4, "sustain": 0.7, "release": 0.5,
         "notes": notes([(n.replace("2", "3"), d) for n, d in strings], beat)},
        {"wave": "sine", "frequency": 90, "endFrequency": 38, "volume": 0.8, "attack": 0.002, "decay": 0.25,
         "sustain": 0.0, "release": 0.03, "duration": 0.3, "notes": kicks},
        {"wave": "noise", "frequency": 3500, "volume": 0.22, "attack": 0.001, "decay": 0.09, "sustain": 0.0,
         "release": 0.03, "duration": 0.12, "notes": snares},
    ]
    write("Cut_Scene", beat, bars, layers, volume=0.35)


if __name__ == "__main__":
    desert()
    snow()
    cut_scene()
