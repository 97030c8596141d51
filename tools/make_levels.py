#!/usr/bin/env python3
"""Writes zone 1's levels 1-4 as Tiled maps (assets/levels/level01.tmx ... level04.tmx).

    python3 tools/make_levels.py [--out assets/levels] [--only 3]

Each level is laid out below in a few lines of Python: a ground line with its gaps and steps,
catwalk platforms, then the actors and items placed by column. The maps are plain Tiled files
(csv tile layers, object groups) and can be opened and tuned in Tiled afterwards; running this
again overwrites them.

Layer order matters to the level build:
  0 "Enemies"  troops and snipers        - switched on and off by the activity window
  1 "Items"    crates, rocks, coins, weapon pickups, crumbling platforms - windowed too
  2 "Markers"  first the spawn point (keeps its authored position when the level is shifted),
               then Lock0, the checkpoints, the death line, the exit and Lock (1)
  3.. tile layers: "Ground", "Steel", "Platforms" (solid) and "Decor" (drawn only)
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_tileset as ts  # noqa: E402

TILE = ts.TILE
HEIGHT = 16      # map height in tiles
BASE = 3         # ground surface height (tiles above the map's bottom)
FIRSTGID = 1


def gid(tile_id):
    return FIRSTGID + tile_id


class Level:
    def __init__(self, name, width, music="Game_Play"):
        self.name, self.width, self.music = name, width, music
        self.surface = [BASE] * width   # ground height per column, 0 = gap
        self.steel = [0] * width        # steel blocks stacked on the ground per column
        self.platforms = []             # (x, y, length): catwalk tiles, y = tile row from bottom
        self.groups = {"Enemies": [], "Items": [], "Markers": []}
        self.decor = []                 # (x, y, tile)
        self.next_id = 1

    # --- terrain --------------------------------------------------------------------------
    def gap(self, x, w):
        for c in range(x, x + w):
            self.surface[c] = 0

    def step(self, x, w, h):
        """Steel blocks h tiles high on the ground: a wall to jump, or a perch for a sniper."""
        for c in range(x, x + w):
            self.steel[c] = h

    def platform(self, x, y, length):
        self.platforms.append((x, y, length))

    def top(self, x):
        """Height of the walking surface at column x (0 over a gap)."""
        c = int(x)
        if self.surface[c] == 0:
            return 0
        return self.surface[c] + self.steel[c]

    # --- objects --------------------------------------------------------------------------
    def obj(self, group, name, x, y, w=1, h=1, kind="", props=None):
        """An object whose bottom-centre is at world (x, y)."""
        o = dict(id=self.next_id, name=name, type=kind, x=(x - w / 2) * TILE,
                 y=(HEIGHT - y - h) * TILE, w=w * TILE, h=h * TILE, props=props or [])
        self.next_id += 1
        self.groups[group].append(o)
        return o

    def on_ground(self, group, name, x, w=1, h=2, kind="", props=None):
        y = self.top(x)
        assert y > 0, f"{self.name}: {name} at x={x} stands over a gap"
        return self.obj(group, name, x + 0.5, y, w, h, kind, props)

    def enemy(self, name, x):
        return self.on_ground("Enemies", name, x)

    def enemy_on_platform(self, name, x):
        for px, py, length in self.platforms:
            if px <= x < px + length:
                return self.obj("Enemies", name, x + 0.5, py + 1, 1, 2)
        raise AssertionError(f"{self.name}: no platform under {name} at x={x}")

    def box(self, x):
        return self.on_ground("Items", "Box", x, 1, 1, "Box")

    def rock(self, x):
        return self.on_ground("Items", "Rock", x, 2, 2, "Rock")

    def coins(self, x, y_above, count=1, spacing=1.5):
        for i in range(count):
            cx = x + i * spacing
            base = max(self.top(cx), BASE)
            self.obj("Items", "Coin", cx + 0.5, base + y_above, 1, 1, "CoinManager")

    def gun(self, x, weapon):
        self.on_ground("Items", f"Gun{weapon}", x, 1, 1, "SelectGun",
                       [("IDGun", "int", str(weapon))])

    def weak(self, x, length=3):
        """A crumbling platform over flat ground, high enough to run under and low enough to
        jump onto, with coins on it."""
        for c in range(x - 2, x + length + 2):
            assert self.surface[c] == BASE and not self.steel[c], f"{self.name}: Weak at {x} not over flat ground"
        top = BASE + 3.5
        self.obj("Items", "Weak", x + length / 2, top - 0.5, length, 0.5, "WeakPlatform")
        self.coins(x, top + 0.2 - BASE, length - 1)

    def marker(self, name, x, y, w=1, h=1, kind="", props=None):
        return self.obj("Markers", name, x, y, w, h, kind, props)

    def checkpoint(self, x):
        self.marker("CheckPoint", x + 0.5, 0, 1, HEIGHT, "CheckPointManager")

    # --- writing --------------------------------------------------------------------------
    def finish(self, checkpoints, exit_x):
        """Lays out the markers every level has and the end walls."""
        w = self.width
        for c in range(0, 2):                  # a wall at each end keeps the hero inside
            self.steel[c] = HEIGHT - BASE
        for c in range(w - 2, w):
            self.steel[c] = HEIGHT - BASE
        assert self.groups["Markers"] == [], "markers are laid out here, spawn point first"
        self.marker("SpawnPoint", 4.5, BASE, 1, 1, "SpawnPoint")
        self.marker("Lock0", 2.5, BASE, 1, 1)
        for x in checkpoints:
            self.checkpoint(x)
        self.marker("DeathLine", w / 2, -2.5, 40, 1, "DeathLine")
        self.marker("NextLevel", exit_x + 0.5, self.top(exit_x), 1, 4, "NextLevel")
        self.marker("Lock (1)", w - 2.5, BASE, 1, 1)
        for c in range(exit_x - 1, exit_x + 2):
            self.decor.append((c, self.top(c), ts.HAZARD))

    def layers_csv(self):
        ground = [[0] * self.width for _ in range(HEIGHT)]
        steel = [[0] * self.width for _ in range(HEIGHT)]
        plat = [[0] * self.width for _ in range(HEIGHT)]
        decor = [[0] * self.width for _ in range(HEIGHT)]

        def put(grid, c, y, tile):  # y: tile row counted from the bottom
            if 0 <= c < self.width and 0 <= y < HEIGHT:
                grid[HEIGHT - 1 - y][c] = gid(tile)

        for c in range(self.width):
            h = self.surface[c]
            if h == 0:
                continue
            left_open = c > 0 and self.surface[c - 1] == 0
            right_open = c + 1 < self.width and self.surface[c + 1] == 0
            for y in range(h):
                if y == h - 1:
                    tile = (ts.GROUND_TOP_LEFT if left_open else
                            ts.GROUND_TOP_RIGHT if right_open else ts.GROUND_TOP)
                else:
                    tile = ts.FILL_LEFT if left_open else ts.FILL_RIGHT if right_open else ts.GROUND_FILL
                put(ground, c, y, tile)
            for y in range(h, h + self.steel[c]):
                put(steel, c, y, ts.CRATE_WALL)
        for x, y, length in self.platforms:
            for i in range(length):
                tile = ts.PLATFORM_LEFT if i == 0 else ts.PLATFORM_RIGHT if i == length - 1 else ts.PLATFORM_MID
                put(plat, x + i, y, tile)
            for c in (x, x + length - 1):  # girders down to the ground
                for y in range(self.top(c), y):
                    put(decor, c, y, ts.GIRDER)
        for c, y, tile in self.decor:
            put(decor, c, y, tile)
        # Plants on every fourth free ground cell, so long runs read as jungle.
        for c in range(2, self.width - 2):
            if self.surface[c] and not self.steel[c] and c % 4 == 1:
                y = self.surface[c]
                if decor[HEIGHT - 1 - y][c] == 0:
                    put(decor, c, y, ts.BUSH if c % 8 == 1 else ts.FERN)

        def csv(grid):
            return ",\n".join(",".join(str(v) for v in row) for row in grid)

        return [("Ground", ground, True), ("Steel", steel, True), ("Platforms", plat, True),
                ("Decor", decor, False)], csv

    def tmx(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               f'<map version="1.10" tiledversion="1.10.2" class="Level" orientation="orthogonal" '
               f'renderorder="right-down" width="{self.width}" height="{HEIGHT}" tilewidth="{TILE}" '
               f'tileheight="{TILE}" infinite="0" nextlayerid="8" nextobjectid="{self.next_id}">',
               ' <properties>',
               f'  <property name="music" value="{self.music}"/>',
               ' </properties>',
               f' <tileset firstgid="{FIRSTGID}" source="../tiles/zone1.tsx"/>']
        layer_id = 1
        for group in ("Enemies", "Items", "Markers"):
            out.append(f' <objectgroup id="{layer_id}" name="{group}">')
            layer_id += 1
            for o in self.groups[group]:
                attrs = f'id="{o["id"]}" name="{o["name"]}"'
                if o["type"]:
                    attrs += f' type="{o["type"]}"'
                attrs += f' x="{o["x"]:g}" y="{o["y"]:g}" width="{o["w"]:g}" height="{o["h"]:g}"'
                if not o["props"]:
                    out.append(f'  <object {attrs}/>')
                    continue
                out.append(f'  <object {attrs}>')
                out.append('   <properties>')
                for name, kind, value in o["props"]:
                    out.append(f'    <property name="{name}" type="{kind}" value="{value}"/>')
                out.append('   </properties>')
                out.append('  </object>')
            out.append(' </objectgroup>')
        layers, csv = self.layers_csv()
        for name, grid, solid in layers:
            out.append(f' <layer id="{layer_id}" name="{name}" width="{self.width}" height="{HEIGHT}">')
            layer_id += 1
            if not solid:
                out += [' <properties>', '  <property name="solid" type="bool" value="false"/>',
                        ' </properties>']
            out.append('  <data encoding="csv">')
            out.append(csv(grid))
            out.append('</data>')
            out.append(' </layer>')
        out.append('</map>')
        return "\n".join(out) + "\n"


# --- the levels ---------------------------------------------------------------------------------
# Gaps are 2-4 tiles, steps 1-2 tiles: the hero clears both with one jump. Enemies stand where
# the hero can shoot them from the ground, so "kill all enemies" can always be done.

def level01():
    lv = Level("level01", 150)
    lv.gap(24, 2)
    lv.step(40, 2, 1)
    lv.gap(58, 2)
    lv.platform(66, BASE + 3, 6)
    lv.step(84, 3, 1)
    lv.gap(100, 3)
    lv.step(118, 2, 2)
    for x in (14, 20, 32, 36, 48, 52, 70, 78, 92, 96, 110, 126):
        lv.enemy("Ground01", x)
    lv.enemy("Sniper", 41)
    lv.enemy("Sniper", 85)
    lv.box(30)
    lv.box(64)
    lv.rock(106)
    lv.coins(10, 1.5, 3)
    lv.coins(24, 3, 2)  # over the first gap
    lv.coins(66, 4.5, 4)  # on the catwalk
    lv.coins(100, 3, 2)
    lv.coins(130, 1.5, 3)
    lv.weak(8, 3)
    lv.gun(45, 2)
    lv.finish(checkpoints=[6, 56, 104], exit_x=142)
    return lv


def level02():
    lv = Level("level02", 175)
    lv.gap(20, 3)
    lv.step(34, 2, 1)
    lv.gap(50, 2)
    lv.platform(58, BASE + 3, 8)
    lv.step(74, 2, 2)
    lv.gap(90, 3)
    lv.step(104, 3, 1)
    lv.gap(122, 3)
    lv.step(140, 2, 1)
    lv.gap(152, 2)
    for x, name in ((12, "Ground01"), (16, "Ground02"), (28, "Ground01"), (42, "Ground02"),
                    (46, "Ground01"), (66, "Ground02"), (70, "Ground01"), (82, "Ground02"),
                    (86, "Ground01"), (98, "Ground02"), (112, "Ground01"), (116, "Ground02"),
                    (130, "Ground02"), (134, "Ground01"), (146, "Ground02"), (160, "Ground01")):
        lv.enemy(name, x)
    lv.enemy("Sniper01", 35)
    lv.enemy("Sniper", 75)
    lv.enemy("Sniper01", 105)
    lv.enemy("Sniper01", 141)
    lv.box(26)
    lv.box(56)
    lv.rock(94 + 4)
    lv.box(128)
    lv.coins(8, 1.5, 3)
    lv.coins(20, 3, 2)
    lv.coins(58, 4.5, 5)
    lv.coins(90, 3, 2)
    lv.coins(122, 3, 2)
    lv.coins(156, 1.5, 3)
    lv.weak(114, 4)
    lv.gun(62, 4)
    lv.finish(checkpoints=[6, 48, 100, 138], exit_x=167)
    return lv


def level03():
    lv = Level("level03", 200)
    lv.gap(22, 3)
    lv.step(36, 2, 1)
    lv.gap(48, 3)
    # The long flat yard from 56 to 100 is the combo stretch: twelve troops in a row.
    lv.step(102, 2, 2)
    lv.gap(114, 3)
    lv.platform(124, BASE + 3, 8)
    lv.gap(140, 4)
    lv.step(154, 3, 1)
    lv.gap(170, 3)
    lv.step(182, 2, 2)
    for x in (14, 18, 30, 42):
        lv.enemy("Ground02", x)
    for i, x in enumerate(range(58, 100, 3)):
        if i < 12:
            lv.enemy(("Ground01", "Ground02", "Ground03")[i % 3], x)
    for x, name in ((110, "Ground03"), (120, "Ground02"), (134, "Ground03"), (148, "Ground01"),
                    (162, "Ground03"), (166, "Ground02"), (178, "Ground03")):
        lv.enemy(name, x)
    lv.enemy("Sniper03", 37)
    lv.enemy("Sniper01", 103)
    lv.enemy("Sniper03", 155)
    lv.enemy("Sniper", 183)
    lv.box(28)
    lv.rock(52 + 1)
    lv.box(108)
    lv.box(150)
    lv.coins(8, 1.5, 3)
    lv.coins(22, 3, 2)
    lv.coins(60, 1.5, 6, 6)
    lv.coins(124, 4.5, 5)
    lv.coins(140, 3, 3)
    lv.coins(188, 1.5, 2)
    lv.weak(8, 4)
    lv.gun(32, 3)
    lv.gun(128, 5)
    lv.finish(checkpoints=[6, 46, 104, 152], exit_x=192)
    return lv


def level04():
    lv = Level("level04", 225)
    lv.gap(18, 3)
    lv.step(30, 2, 1)
    lv.gap(42, 4)
    lv.step(54, 2, 2)
    lv.platform(62, BASE + 3, 8)
    lv.gap(78, 3)
    lv.step(92, 3, 1)
    lv.gap(106, 4)
    lv.step(120, 2, 2)
    lv.gap(134, 3)
    lv.platform(142, BASE + 3, 8)
    lv.gap(158, 4)
    lv.step(172, 2, 1)
    lv.gap(186, 3)
    lv.step(198, 2, 2)
    for x, name in ((10, "Ground01"), (14, "Ground02"), (24, "Ground03"), (27, "Ground01"),
                    (36, "Ground02"), (39, "Ground03"), (50, "Ground01"), (60, "Ground03"),
                    (68, "Ground02"), (72, "Ground03"), (86, "Ground01"), (89, "Ground03"),
                    (100, "Ground02"), (103, "Ground03"), (114, "Ground01"), (117, "Ground02"),
                    (128, "Ground03"), (140, "Ground02"), (148, "Ground03"), (152, "Ground01"),
                    (166, "Ground03"), (180, "Ground02"), (194, "Ground03"), (206, "Ground01")):
        lv.enemy(name, x)
    lv.enemy("Sniper", 31)
    lv.enemy("Sniper03", 55)
    lv.enemy("Sniper01", 93)
    lv.enemy("Sniper03", 121)
    lv.enemy("Sniper01", 173)
    lv.enemy("Sniper03", 199)
    lv.box(22)
    lv.rock(46 + 6)
    lv.box(82 + 2)
    lv.rock(110 + 1)
    lv.box(138)
    lv.box(162 + 2)
    lv.coins(6, 1.5, 3)
    lv.coins(18, 3, 2)
    lv.coins(42, 3, 3)
    lv.coins(62, 4.5, 5)
    lv.coins(106, 3, 3)
    lv.coins(142, 4.5, 5)
    lv.coins(158, 3, 3)
    lv.coins(210, 1.5, 3)
    lv.weak(8, 4)
    lv.weak(84, 3)
    lv.gun(34, 6)
    lv.gun(130, 7)
    lv.finish(checkpoints=[6, 40, 90, 132, 170], exit_x=216)
    return lv


LEVELS = {1: level01, 2: level02, 3: level03, 4: level04}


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
        print(f"wrote {path}: {lv.width} columns, {enemies} enemies")


if __name__ == "__main__":
    main()
