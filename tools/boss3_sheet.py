#!/usr/bin/env python3
"""A contact sheet of the king slime, Mr. O and the sand king: one row per boss, one column per
animation (tools/skeleton_sheet.py draws it).

    python3 tools/boss3_sheet.py [out.png] [frame]

The frame (default 30) is how far into each animation the picture is taken, at 60 frames a second.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skeleton_sheet import draw  # noqa: E402

BOSSES = [
    ("KingSlime", 30, ["idle", "yawn", "attack", "spawn", "teleport01", "teleport02", "die"]),
    ("MrO", 30, ["appear", "idle", "move", "back", "shoot", "shoot_up", "attack", "die"]),
    ("Sandking", 28, ["appear", "idle", "move", "move_back", "turn_around01", "turn_around02", "attack_shoot",
                      "attack_tail", "attack_laser", "die"]),
]

# The sand king's origin is the middle of its body, three units over its feet.
LIFT = {"Sandking": 2.4}

if __name__ == "__main__":
    draw(sys.argv[1] if len(sys.argv) > 1 else "boss3-sheet.png", int(sys.argv[2]) if len(sys.argv) > 2 else 30,
         [(name, ppu, LIFT.get(name, 0.2), animations) for name, ppu, animations in BOSSES])
