#!/usr/bin/env python3
"""A contact sheet of the bosses and their pieces drawn by tools/make_boss_art.py: one row per
skeleton, one column per animation, each frozen at the same moment (tools/skeleton_sheet.py
draws it).

    python3 tools/boss_sheet.py [out.png] [frame]

The frame (default 30) is how far into each animation the picture is taken, at 60 frames a second.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_boss_art import ART  # noqa: E402
from skeleton_sheet import draw  # noqa: E402

BIG = ("BigBoss01", "BossManager")  # drawn about 7 units tall, the others about 3.6


def rows():
    cell_h = 720 / len(ART)
    return [(name, cell_h * 0.9 / (7 if name in BIG else 3.6), 0, list(make().animations))
            for name, make in sorted(ART.items())]


if __name__ == "__main__":
    draw(sys.argv[1] if len(sys.argv) > 1 else "boss-sheet.png", int(sys.argv[2]) if len(sys.argv) > 2 else 30,
         rows())
