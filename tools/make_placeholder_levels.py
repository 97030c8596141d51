#!/usr/bin/env python3
"""Writes the stand-in levels 5-45 (assets/levels/level05.tmx ... level45.tmx).

    python3 tools/make_placeholder_levels.py [--out assets/levels] [--only 12]

Each level is a plain run: a ground line with a few gaps, crates, rocks and coins, troops
that get tougher stage by stage, snipers on the rises, checkpoints and the exit. The layout
comes from a generator seeded with the level number, so running this again writes the same
maps. They stand in until each level is built by hand in Tiled; the levels tools/make_levels.py writes
are left alone.

Layer order is what the level build relies on:
  0 "Enemies"  troops and snipers   - switched on and off by the activity window
  1 "Items"    crates, rocks, coins - windowed too
  2 "Markers"  first a plain "Backdrop" marker (the first object of this layer keeps its
               authored place when the level is shifted), then the spawn point, Lock0, the
               checkpoints, the exit and Lock (1)
  3 "Ground"   the tile layer (solid)
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_levels import LEVELS as BUILT_LEVELS  # noqa: E402  levels the level tool writes

TILE = 32
HEIGHT = 12   # map height in tiles
BASE = 2      # ground surface height in tiles

# Troops and snipers by stage: each stage adds tougher kinds to the mix.
TROOPS = {1: ["Ground01", "Ground02", "Ground03"],
          2: ["Ground01", "Ground02", "Ground04", "Ground05", "Ground06", "Ground07"],
          3: ["Ground04", "Ground05", "Ground07", "Ground08", "Ground09", "Ground10"]}
SNIPERS = {1: ["Sniper"], 2: ["Sniper", "Sniper01", "Sniper03"], 3: ["Sniper01", "Sniper03", "Sniper04"]}


def stage_of(n):
    return (n - 1) // 15 + 1


class Level:
    def __init__(self, n):
        self.n = n
        self.rng = random.Random(n)
        self.width = 110 + 3 * (n % 15) + 10 * (stage_of(n) - 1)
        self.surface = [BASE] * self.width
        self.groups = {"Enemies": [], "Items": [], "Markers": []}
        self.next_id = 1

    def put(self, group, name, x, y, w=1, h=1, cls=None):
        """An object w x h tiles standing with its bottom at tile height y, left edge at x."""
        px, py = x * TILE, (HEIGHT - y - h) * TILE
        self.groups[group].append((self.next_id, name, px, py, w * TILE, h * TILE, cls))
        self.next_id += 1

    def build(self):
        w, rng = self.width, self.rng
        gaps = []
        x = 34  # a clear run from the spawn first
        while x < w - 20:
            gw = rng.choice([2, 2, 3])
            for c in range(x, x + gw):
                self.surface[c] = 0
            gaps.append((x, gw))
            x += rng.randint(18, 28)
        solid = lambda c: all(self.surface[k] for k in range(max(0, c - 1), min(w, c + 2)))

        # The first marker keeps its authored world position when the level is aligned: a
        # plain backdrop marker, so that the spawn point moves with the rest of the level.
        self.put("Markers", "Backdrop", 0, 0)
        self.put("Markers", "SpawnPoint", 4, BASE, cls="SpawnPoint")
        self.put("Markers", "Lock0", 2, BASE)
        for c in range(30, w - 15, 35):
            self.put("Markers", "CheckPoint", c, 0, 1, HEIGHT, cls="CheckPointManager")
        self.put("Markers", "NextLevel", w - 8, BASE, 1, 4)
        self.put("Markers", "Lock (1)", w - 2, BASE)

        stage = stage_of(self.n)
        troops = 3 + (self.n % 15) // 2 + 2 * (stage - 1)
        # The first stretch is quiet, so that the hero gets going before the first fight.
        fights = [c for c in range(40, w - 14) if solid(c)]
        for c in sorted(rng.sample(fights, min(troops, len(fights)))):
            self.put("Enemies", rng.choice(TROOPS[stage]), c, BASE, 1, 2)
        for c in sorted(rng.sample(fights, 1 + stage)):
            self.put("Enemies", rng.choice(SNIPERS[stage]), c, BASE, 1, 2)

        for c in sorted(rng.sample(fights, 3)):
            self.put("Items", "Box", c, BASE)
        for c in sorted(rng.sample(fights, 2)):
            self.put("Items", "Rock", c, BASE, 2, 2)
        for gx, gw in gaps[:4]:
            for k in range(3):  # an arc of coins over the gap
                self.put("Items", "Coin 1", gx - 1 + k * (gw + 1) // 2, BASE + 2 + (k == 1), cls="CoinManager")

    def tmx(self):
        w = self.width
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
               f'width="{w}" height="{HEIGHT}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0" '
               f'nextlayerid="5" nextobjectid="{self.next_id}">',
               ' <tileset firstgid="1" name="ground" tilewidth="32" tileheight="32" tilecount="2" columns="2"/>']
        for gid, (name, objects) in enumerate(self.groups.items(), start=1):
            out.append(f' <objectgroup id="{gid}" name="{name}">')
            for oid, oname, px, py, ow, oh, cls in objects:
                c = f' type="{cls}"' if cls else ""
                out.append(f'  <object id="{oid}" name="{oname}"{c} x="{px}" y="{py}" width="{ow}" height="{oh}"/>')
            out.append(' </objectgroup>')
        rows = []
        for r in range(HEIGHT):
            height_from_bottom = HEIGHT - r
            rows.append(",".join("1" if self.surface[c] and height_from_bottom <= self.surface[c] else "0"
                                 for c in range(w)))
        out.append(f' <layer id="4" name="Ground" width="{w}" height="{HEIGHT}">')
        out.append('  <data encoding="csv">')
        out.append(",\n".join(rows))
        out.append('</data>')
        out.append(' </layer>')
        out.append('</map>')
        return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "assets", "levels"))
    ap.add_argument("--only", type=int)
    args = ap.parse_args()
    from make_arenas import ARENAS  # the boss levels are made there, never stood in for
    for n in ([args.only] if args.only else range(5, 46)):
        if n in BUILT_LEVELS or n in ARENAS:
            continue
        level = Level(n)
        level.build()
        with open(os.path.join(args.out, f"level{n:02d}.tmx"), "w") as f:
            f.write(level.tmx())


if __name__ == "__main__":
    main()
