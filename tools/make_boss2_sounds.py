#!/usr/bin/env python3
"""Writes the sound effects of the second and third bosses as synth definitions:

    python3 tools/make_boss2_sounds.py     # assets/sounds/fx_boss2_*.json, fx_boss3_*.json

Each layers a transient click, a body and a tail (art.md); the sound controller varies the
pitch of repeats.
"""

import json
import os

SOUNDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def layer(wave, frequency, end=None, attack=0.002, decay=0.1, sustain=0.3, release=0.1, duration=0.3,
          volume=1.0, delay=0.0, duty=None):
    d = {"wave": wave, "frequency": frequency, "attack": attack, "decay": decay, "sustain": sustain,
         "release": release, "duration": duration, "volume": volume}
    if end is not None:
        d["endFrequency"] = end
    if delay:
        d["delay"] = delay
    if duty is not None:
        d["duty"] = duty
    return d


def click(frequency=5000, volume=0.35):
    return layer("noise", frequency, frequency / 3, 0.001, 0.02, 0.0, 0.01, 0.03, volume)


SOUNDS_OF = {
    # The crawler's cannon: a hard crack, a low boom, a hiss of the breech.
    "fx_boss2_cannon": (0.6, [click(6000, 0.5), layer("square", 140, 45, 0.001, 0.12, 0.2, 0.08, 0.22, 0.6, duty=0.3),
                              layer("noise", 1800, 300, 0.005, 0.15, 0.25, 0.2, 0.4, 0.5)]),
    # The mortar: a hollow thump, then the shell whistling up.
    "fx_boss2_mortar": (0.55, [layer("sine", 90, 40, 0.001, 0.15, 0.0, 0.05, 0.2, 1.0),
                               layer("noise", 900, 200, 0.002, 0.1, 0.1, 0.1, 0.2, 0.4),
                               layer("sine", 900, 1600, 0.05, 0.2, 0.4, 0.2, 0.6, 0.18, delay=0.1)]),
    # A bomb's burst into fragments: a bright snap over a short rumble.
    "fx_boss2_burst": (0.6, [click(7000, 0.6), layer("noise", 3000, 400, 0.002, 0.12, 0.3, 0.2, 0.35, 0.6),
                             layer("sine", 70, 35, 0.002, 0.2, 0.2, 0.15, 0.35, 0.7)]),
    # The gunship's rockets leaving the rack: a whoosh that rises.
    "fx_boss2_rocket": (0.5, [click(4000, 0.3), layer("noise", 600, 3500, 0.03, 0.2, 0.5, 0.2, 0.5, 0.5),
                              layer("saw", 220, 440, 0.02, 0.2, 0.3, 0.1, 0.35, 0.15)]),
    # Its engines roaring up for a flight.
    "fx_boss2_fly": (0.45, [layer("noise", 400, 1400, 0.2, 0.3, 0.6, 0.4, 1.2, 0.6),
                            layer("saw", 60, 120, 0.2, 0.3, 0.5, 0.3, 1.2, 0.25)]),
    # The gantry's claw slamming the floor: metal clang over a deep thud.
    "fx_boss3_clang": (0.55, [click(8000, 0.4), layer("square", 620, 580, 0.001, 0.05, 0.3, 0.3, 0.4, 0.2, duty=0.2),
                              layer("sine", 80, 30, 0.001, 0.2, 0.1, 0.1, 0.3, 0.9)]),
    # The war machine's punch landing: a heavy impact and the shock wave's rumble.
    "fx_boss3_punch": (0.65, [click(5000, 0.5), layer("sine", 60, 28, 0.001, 0.3, 0.2, 0.2, 0.5, 1.0),
                              layer("noise", 1500, 150, 0.005, 0.3, 0.2, 0.3, 0.6, 0.55)]),
    # Its energy shot: a charged zap.
    "fx_boss3_energy": (0.45, [layer("square", 1200, 300, 0.002, 0.15, 0.2, 0.1, 0.25, 0.35, duty=0.25),
                               layer("sine", 2400, 600, 0.002, 0.1, 0.2, 0.1, 0.2, 0.3),
                               layer("noise", 5000, 2000, 0.001, 0.05, 0.0, 0.02, 0.06, 0.3)]),
    # The flame thrower's roar.
    "fx_boss3_flame": (0.45, [layer("noise", 700, 500, 0.08, 0.3, 0.7, 0.4, 1.8, 0.7),
                              layer("noise", 2500, 1800, 0.05, 0.3, 0.3, 0.3, 1.8, 0.25)]),
    # One round of the gatling burst.
    "fx_boss3_gatling": (0.4, [click(6000, 0.5), layer("square", 260, 120, 0.001, 0.04, 0.1, 0.03, 0.08, 0.4, duty=0.35),
                               layer("noise", 2500, 900, 0.001, 0.05, 0.1, 0.04, 0.1, 0.4)]),
    # The shield coming up: a rising shimmer.
    "fx_boss3_shield": (0.35, [layer("sine", 400, 1200, 0.05, 0.2, 0.5, 0.3, 0.7, 0.5),
                               layer("triangle", 800, 2400, 0.05, 0.2, 0.4, 0.3, 0.7, 0.25)]),
}


def main():
    for name, (volume, layers) in SOUNDS_OF.items():
        with open(os.path.join(SOUNDS, name + ".json"), "w") as f:
            json.dump({"volume": volume, "layers": layers}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
