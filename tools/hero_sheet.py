#!/usr/bin/env python3
"""A contact sheet of the six heroes, each with its own gun: one row per hero, one column per
animation (tools/skeleton_sheet.py draws it).

    python3 tools/hero_sheet.py [out.png] [frame]

The frame (default 19) is how far into each animation the picture is taken, at 60 frames a second.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skeleton_sheet import draw  # noqa: E402

ANIMATIONS = ["idle", "move", "jump_X3", "landing", "fire", "dead", "victory2"]

if __name__ == "__main__":
    draw(sys.argv[1] if len(sys.argv) > 1 else "hero-sheet.png", int(sys.argv[2]) if len(sys.argv) > 2 else 19,
         [("Hero%d" % h, 42, 0.3, ANIMATIONS, "gun0%d" % h) for h in range(1, 7)])
