#!/usr/bin/env python3
"""Writes the levels of the three zones as Tiled maps (assets/levels/levelNN.tmx).

    python3 tools/make_levels.py [--out assets/levels] [--only 3]

The boss arenas (5, 10, ... 45) are made by tools/make_arenas.py; this tool writes every other
level. Each level is laid out in Python in tools/levels/: zone1.py, zone2.py and zone3.py hold
the levels of a zone, kit.py the map model, its Tiled writer and the course builder the levels
are written with (a line of stretches: runs, troops, gaps, perches, catwalks, combo yards). The
maps are plain Tiled files (csv tile layers, object groups) and can be opened and tuned in
Tiled afterwards; running this again overwrites them.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levels import zone1, zone2, zone3  # noqa: E402

LEVELS = {**zone1.LEVELS, **zone2.LEVELS, **zone3.LEVELS}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "assets", "levels"))
    parser.add_argument("--only", type=int, choices=sorted(LEVELS))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for n, make in sorted(LEVELS.items()):
        if args.only and n != args.only:
            continue
        lv = make()
        path = os.path.join(args.out, f"{lv.name}.tmx")
        with open(path, "w", encoding="utf-8") as f:
            f.write(lv.tmx())
        enemies = len(lv.groups["Enemies"])
        coins = sum(1 for o in lv.groups["Items"] if o["type"] == "CoinManager")
        print(f"wrote {path}: {lv.width} columns, {enemies} enemies, {coins} coins")


if __name__ == "__main__":
    main()
