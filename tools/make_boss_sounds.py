#!/usr/bin/env python3
"""Writes the boss fights' sounds and music as synth definitions (assets/sounds/*.json).

    python3 tools/make_boss_sounds.py

Effects layer a transient click, a body and a tail; the boss music is a loop of whole bars,
quieter than the effects, that takes over from the zone's music when a boss wakes.
"""

import json
import os

SOUNDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def layer(wave, f0, f1=None, volume=1.0, attack=0.002, decay=0.08, sustain=0.3, release=0.08, duration=0.2,
          delay=0.0, **extra):
    d = {"wave": wave, "frequency": f0, "volume": volume, "attack": attack, "decay": decay, "sustain": sustain,
         "release": release, "duration": duration}
    if f1 is not None:
        d["endFrequency"] = f1
    if delay:
        d["delay"] = delay
    d.update(extra)
    return d


EFFECTS = {
    # a heavy arm cutting the air: a whoosh that falls, with a metal creak under it
    "fx_boss_swing": (0.5, [layer("noise", 1800, 400, 0.7, 0.04, 0.12, 0.4, 0.1, 0.35),
                            layer("saw", 140, 60, 0.35, 0.01, 0.1, 0.3, 0.08, 0.3),
                            layer("square", 900, 700, 0.12, 0.001, 0.03, 0.0, 0.02, 0.05, duty=0.2)]),
    # the belly cannon's fan: a crack, a plasma buzz and a falling tail
    "fx_boss_fan": (0.5, [layer("noise", 7000, 2000, 0.5, 0.001, 0.04, 0.1, 0.05, 0.08),
                          layer("square", 520, 180, 0.4, 0.002, 0.08, 0.35, 0.1, 0.25, duty=0.35),
                          layer("sine", 90, 40, 0.7, 0.002, 0.15, 0.0, 0.05, 0.2)]),
    # a bomb bursting: a thump, a roar of noise, a rumbling tail
    "fx_boss_bomb": (0.55, [layer("sine", 120, 35, 0.9, 0.001, 0.2, 0.0, 0.05, 0.3),
                            layer("noise", 3000, 300, 0.7, 0.002, 0.15, 0.3, 0.25, 0.45),
                            layer("noise", 500, 120, 0.35, 0.05, 0.2, 0.3, 0.3, 0.6, delay=0.05)]),
    # the iron maiden: grinding up through the floor, then its doors clang shut
    "fx_boss_maiden": (0.5, [layer("noise", 900, 1600, 0.4, 0.05, 0.2, 0.5, 0.1, 0.45),
                             layer("square", 220, 180, 0.5, 0.001, 0.05, 0.3, 0.25, 0.3, delay=0.5, duty=0.15),
                             layer("triangle", 1400, 1300, 0.35, 0.001, 0.3, 0.0, 0.1, 0.4, delay=0.5)]),
    # a boss going down: a long descending groan, crashes and a final boom
    "fx_boss_die": (0.6, [layer("saw", 220, 40, 0.5, 0.05, 0.4, 0.5, 0.4, 1.4),
                          layer("noise", 2500, 200, 0.6, 0.002, 0.3, 0.4, 0.4, 1.2),
                          layer("sine", 90, 25, 0.9, 0.002, 0.5, 0.0, 0.2, 0.8, delay=0.9)]),
    # a weak point breaking open (the weak-point boss's band change)
    "fx_boss_crack": (0.5, [layer("noise", 6000, 900, 0.6, 0.001, 0.06, 0.2, 0.1, 0.2),
                            layer("triangle", 1800, 600, 0.4, 0.001, 0.1, 0.1, 0.1, 0.25),
                            layer("sine", 70, 40, 0.5, 0.002, 0.12, 0.0, 0.05, 0.2)]),
    # the weak-point boss's crushing drop from above
    "fx_boss_slam": (0.55, [layer("noise", 1200, 3000, 0.3, 0.15, 0.1, 0.5, 0.05, 0.3),
                            layer("sine", 100, 30, 0.9, 0.001, 0.25, 0.0, 0.05, 0.3, delay=0.3),
                            layer("noise", 2500, 250, 0.6, 0.002, 0.2, 0.2, 0.2, 0.4, delay=0.3)]),
    # the war robot's beam: a rising charge whine, then a searing buzz
    "fx_boss_beam": (0.45, [layer("sine", 400, 1600, 0.4, 0.3, 0.1, 0.6, 0.05, 0.45),
                            layer("saw", 220, 200, 0.45, 0.005, 0.1, 0.6, 0.15, 0.5, delay=0.45),
                            layer("noise", 4000, 3000, 0.25, 0.005, 0.1, 0.5, 0.15, 0.5, delay=0.45)]),
    # its armour flashing up: a bright shimmer
    "fx_boss_shield": (0.4, [layer("triangle", 900, 1800, 0.4, 0.01, 0.2, 0.3, 0.2, 0.5),
                             layer("sine", 1350, 2700, 0.3, 0.01, 0.2, 0.3, 0.2, 0.5, delay=0.05)]),
    # the heavy soldier's roar: a growl under a distorted shout
    "fx_boss_roar": (0.55, [layer("saw", 110, 70, 0.6, 0.05, 0.3, 0.6, 0.3, 1.0),
                            layer("square", 165, 120, 0.35, 0.05, 0.3, 0.5, 0.3, 0.9, duty=0.3),
                            layer("noise", 1200, 500, 0.35, 0.05, 0.3, 0.4, 0.3, 0.9)]),
    # its gatling: a short hard bark per shot
    "fx_boss_gatling": (0.45, [layer("noise", 5000, 1500, 0.6, 0.001, 0.04, 0.1, 0.03, 0.07),
                               layer("square", 260, 90, 0.45, 0.001, 0.04, 0.2, 0.03, 0.08, duty=0.4)]),
    # its charge slamming into a wall
    "fx_boss_crash": (0.55, [layer("noise", 2200, 300, 0.7, 0.001, 0.2, 0.3, 0.2, 0.4),
                             layer("sine", 80, 30, 0.9, 0.001, 0.3, 0.0, 0.1, 0.4)]),
}


def notes(seq, beat, start=0.0, **extra):
    """seq: a list of (note or None, beats); a rest is None."""
    out, t = [], start
    for n, length in seq:
        if n is not None:
            d = {"at": round(t, 4), "note": n, "duration": round(length * beat * 0.92, 4)}
            d.update(extra)
            out.append(d)
        t += length * beat
    return out


def boss_fight():
    """A fast, tense loop in C minor: an ostinato of eighths over a pounding kick, stabs on the
    off-beats and a rising alarm line."""
    beat, bars = 0.33, 4
    ost = []
    for root, fifth, flat6 in (("C3", "G3", "Ab3"), ("C3", "G3", "Ab3"), ("Bb2", "F3", "Gb3"), ("Ab2", "Eb3", "G3")):
        ost += [(root, 0.5), (root, 0.5), (fifth, 0.5), (root, 0.5), (flat6, 0.5), (fifth, 0.5), (root, 0.5),
                (fifth, 0.5)]
    alarm = [("C5", 1), ("Eb5", 1), ("G5", 1.5), ("F5", 0.5), ("Eb5", 1), ("D5", 1), ("Eb5", 2),
             ("Bb4", 1), ("D5", 1), ("F5", 1.5), ("Eb5", 0.5), ("D5", 1), ("B4", 1), ("C5", 2)]
    stabs = [(None, 0.5), ("Eb4", 0.5)] * 16
    kicks = [{"at": round(b * beat, 4)} for b in range(16)]
    snares = [{"at": round((b + 1) * beat, 4)} for b in range(0, 16, 2)]
    layers = [
        {"wave": "saw", "volume": 0.45, "attack": 0.003, "decay": 0.06, "sustain": 0.45, "release": 0.04,
         "notes": notes(ost, beat)},
        {"wave": "square", "duty": 0.25, "volume": 0.32, "attack": 0.01, "decay": 0.1, "sustain": 0.6,
         "release": 0.08, "notes": notes(alarm, beat)},
        {"wave": "triangle", "volume": 0.25, "attack": 0.002, "decay": 0.08, "sustain": 0.2, "release": 0.05,
         "notes": notes(stabs, beat)},
        {"wave": "sine", "frequency": 120, "endFrequency": 40, "volume": 0.8, "attack": 0.002, "decay": 0.12,
         "sustain": 0.0, "release": 0.02, "duration": 0.16, "notes": kicks},
        {"wave": "noise", "frequency": 5000, "volume": 0.3, "attack": 0.001, "decay": 0.08, "sustain": 0.0,
         "release": 0.03, "duration": 0.12, "notes": snares},
    ]
    return {"volume": 0.33, "length": round(beat * 4 * bars, 4), "layers": layers}


def write(name, doc):
    with open(os.path.join(SOUNDS, name + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print("wrote", name)


def main():
    for name, (volume, layers) in EFFECTS.items():
        write(name, {"volume": volume, "layers": layers})
    write("Boss_Fight", boss_fight())


if __name__ == "__main__":
    main()
