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
  2 "Markers"  first a plain "Backdrop" marker (the first object of this layer keeps its
               authored position when the level is shifted), then the spawn point, Lock0, the
               checkpoints, the death line, the exit and Lock (1)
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
        assert self.groups["Markers"] == [], "markers are laid out here, the backdrop first"
        # The first marker keeps its authored world position when the level is aligned: a
        # plain backdrop marker, so that the spawn point moves with the rest of the level.
        self.marker("Backdrop", 0.5, 0, 1, 1)
        self.marker("SpawnPoint", 4.5, BASE, 1, 1, "SpawnPoint")
        self.marker("Lock0", 2.5, BASE, 1, 1)
        for x in checkpoints:
            self.checkpoint(x)
        self.marker("DeathLine", w / 2, -2.5, w + 20, 1, "DeathLine")  # under every pit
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
# the hero can shoot them from the ground, so "kill all enemies" can always be done. The hero
# runs 9 units a second; with the fights on the way a level of 250-450 columns takes a player
# one to two minutes, inside the two minutes of zone 1's time missions.

def troops(lv, xs, kinds):
    """Troops at the given columns, their kinds taken in turn."""
    for i, x in enumerate(xs):
        lv.enemy(kinds[i % len(kinds)], x)


def level01():
    """The first level teaches: short gaps, low steps, troops that walk in ones and twos."""
    lv = Level("level01", 260)
    lv.gap(30, 2)
    lv.step(46, 2, 1)
    lv.gap(64, 2)
    lv.platform(72, BASE + 3, 6)
    lv.step(92, 3, 1)
    lv.gap(110, 3)
    lv.step(128, 2, 2)
    lv.gap(150, 2)
    lv.platform(160, BASE + 3, 8)
    lv.step(184, 2, 1)
    lv.gap(200, 3)
    lv.step(222, 2, 2)
    lv.gap(236, 2)
    troops(lv, (16, 24, 38, 42, 54, 58, 80, 86, 100, 104, 118, 138, 142, 170, 176, 192, 212, 230),
           ("Ground01", "Ground01", "Ground02"))
    lv.enemy("Sniper", 47)
    lv.enemy("Sniper", 93)
    lv.enemy("Sniper", 185)
    lv.box(36)
    lv.box(70)
    lv.box(146)
    lv.rock(114 + 3)
    lv.rock(206)
    lv.coins(10, 1.5, 3)
    lv.coins(30, 3, 2)   # over the first gap
    lv.coins(72, 4.5, 4)  # on the catwalk
    lv.coins(110, 3, 2)
    lv.coins(160, 4.5, 5)
    lv.coins(200, 3, 2)
    lv.coins(244, 1.5, 3)
    lv.weak(8, 3)
    lv.weak(132, 3)
    lv.gun(52, 2)
    lv.gun(180, 4)
    lv.finish(checkpoints=[6, 62, 126, 196], exit_x=250)
    return lv


def level02():
    """Faster troops and the first marksmen on their perches; gaps of three."""
    lv = Level("level02", 320)
    lv.gap(22, 3)
    lv.step(36, 2, 1)
    lv.gap(52, 2)
    lv.platform(60, BASE + 3, 8)
    lv.step(76, 2, 2)
    lv.gap(92, 3)
    lv.step(106, 3, 1)
    lv.gap(124, 3)
    lv.step(142, 2, 1)
    lv.gap(156, 3)
    lv.platform(166, BASE + 3, 8)
    lv.step(186, 2, 2)
    lv.gap(202, 3)
    lv.step(218, 3, 1)
    lv.gap(236, 3)
    lv.platform(246, BASE + 3, 6)
    lv.step(266, 2, 2)
    lv.gap(282, 3)
    lv.step(296, 2, 1)
    troops(lv, (12, 16, 28, 31, 44, 47, 68, 72, 84, 87, 98, 114, 117, 130, 134, 148, 151, 176, 180,
                194, 210, 226, 229, 256, 260, 274, 290, 306),
           ("Ground01", "Ground02", "Ground09", "Ground02"))
    lv.enemy("Sniper01", 37)
    lv.enemy("Sniper", 77)
    lv.enemy("Sniper01", 107)
    lv.enemy("Sniper01", 143)
    lv.enemy("Sniper", 187)
    lv.enemy("Sniper01", 267)
    lv.box(26)
    lv.box(58)
    lv.rock(96 + 4)
    lv.box(128 + 2)
    lv.rock(206 + 6)
    lv.box(240 + 4)
    lv.coins(8, 1.5, 3)
    lv.coins(22, 3, 2)
    lv.coins(60, 4.5, 5)
    lv.coins(92, 3, 2)
    lv.coins(124, 3, 2)
    lv.coins(166, 4.5, 5)
    lv.coins(236, 3, 2)
    lv.coins(246, 4.5, 4)
    lv.coins(304, 1.5, 3)
    lv.weak(112, 4)
    lv.weak(196, 3)
    lv.gun(64, 4)
    lv.gun(170, 3)
    lv.finish(checkpoints=[6, 50, 104, 154, 200, 264], exit_x=312)
    return lv


def level03():
    """A long flat yard where the troops come one after another: the level's kill combo."""
    lv = Level("level03", 380)
    lv.gap(22, 3)
    lv.step(36, 2, 1)
    lv.gap(48, 3)
    # The long flat yard from 56 to 100 is the combo stretch: fourteen troops in a row.
    lv.step(102, 2, 2)
    lv.gap(114, 3)
    lv.platform(124, BASE + 3, 8)
    lv.gap(140, 4)
    lv.step(154, 3, 1)
    lv.gap(170, 3)
    lv.step(182, 2, 2)
    lv.gap(198, 3)
    lv.platform(208, BASE + 3, 8)
    lv.step(226, 2, 1)
    lv.gap(242, 4)
    lv.step(258, 3, 2)
    lv.gap(276, 3)
    lv.platform(286, BASE + 3, 8)
    lv.step(304, 2, 1)
    lv.gap(320, 4)
    lv.step(336, 2, 2)
    lv.gap(350, 3)
    troops(lv, (14, 18, 30, 42), ("Ground02",))
    # The yard's troops are the slower kinds, so that a steady hand keeps the combo going.
    troops(lv, range(58, 100, 3), ("Ground01", "Ground02", "Ground01", "Ground03"))
    troops(lv, (110, 120, 134, 148, 162, 176, 192, 212, 236, 266, 280, 296, 330, 362),
           ("Ground02", "Ground01", "Ground03", "Ground05", "Ground02", "Ground09"))
    lv.enemy("Sniper03", 37)
    lv.enemy("Sniper01", 103)
    lv.enemy("Sniper03", 155)
    lv.enemy("Sniper", 183)
    lv.enemy("Sniper01", 259)
    lv.enemy("Sniper03", 337)
    lv.box(28)
    lv.rock(52 + 1)
    lv.box(108)
    lv.box(150)
    lv.rock(230)
    lv.box(280 + 2)
    lv.box(326 + 2)
    lv.coins(8, 1.5, 3)
    lv.coins(22, 3, 2)
    lv.coins(60, 1.5, 6, 6)
    lv.coins(124, 4.5, 5)
    lv.coins(140, 3, 3)
    lv.coins(208, 4.5, 5)
    lv.coins(286, 4.5, 5)
    lv.coins(320, 3, 3)
    lv.coins(366, 1.5, 2)
    lv.weak(8, 4)
    lv.weak(188, 3)
    lv.weak(308, 4)
    lv.gun(32, 3)
    lv.gun(128, 5)
    lv.gun(290, 6)
    lv.finish(checkpoints=[6, 46, 104, 152, 196, 256, 318], exit_x=370)
    return lv


def level04():
    """The zone's hardest so far: wide gaps, tall steps, marksmen on every rise, heavy troops."""
    lv = Level("level04", 440)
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
    lv.gap(214, 4)
    lv.platform(224, BASE + 3, 8)
    lv.step(240, 3, 2)
    lv.gap(256, 4)
    lv.step(272, 2, 1)
    lv.gap(288, 4)
    lv.platform(298, BASE + 3, 8)
    lv.step(316, 2, 2)
    lv.gap(332, 4)
    lv.step(348, 3, 1)
    lv.gap(364, 4)
    lv.step(380, 2, 2)
    lv.gap(396, 3)
    lv.step(410, 2, 1)
    # Light troops first, the fast and the tough ones once the hero has a weapon pickup or two.
    # Troops come one at a time, a few columns apart, so each can be dealt with before the next.
    troops(lv, (10, 24, 36, 50, 60, 70, 86, 100),
           ("Ground01", "Ground02", "Ground01", "Ground03"))
    troops(lv, (114, 128, 140, 150, 166, 180, 194, 208, 232),
           ("Ground02", "Ground03", "Ground09", "Ground10", "Ground02"))
    troops(lv, (248, 266, 282, 306, 326, 342, 358, 372, 390, 404, 420),
           ("Ground10", "Ground05", "Ground02", "Ground04", "Ground06", "Ground09", "Ground03"))
    lv.enemy("Sniper", 31)
    lv.enemy("Sniper03", 55)
    lv.enemy("Sniper01", 93)
    lv.enemy("Sniper03", 121)
    lv.enemy("Sniper01", 173)
    lv.enemy("Sniper03", 199)
    lv.enemy("Sniper04", 241)
    lv.enemy("Sniper01", 273)
    lv.enemy("Sniper04", 317)
    lv.enemy("Sniper03", 349)
    lv.enemy("Sniper04", 381)
    lv.box(22)
    lv.rock(46 + 6)
    lv.box(82 + 2)
    lv.rock(110 + 1)
    lv.box(138)
    lv.box(162 + 2)
    lv.rock(218 + 1)
    lv.box(262)
    lv.rock(292 + 2)
    lv.box(338)
    lv.box(400 + 2)
    lv.coins(6, 1.5, 3)
    lv.coins(18, 3, 2)
    lv.coins(42, 3, 3)
    lv.coins(62, 4.5, 5)
    lv.coins(106, 3, 3)
    lv.coins(142, 4.5, 5)
    lv.coins(158, 3, 3)
    lv.coins(224, 4.5, 5)
    lv.coins(298, 4.5, 5)
    lv.coins(364, 3, 3)
    lv.coins(426, 1.5, 3)
    lv.weak(8, 4)
    lv.weak(84, 3)
    lv.weak(354, 3)
    lv.gun(34, 6)
    lv.gun(130, 7)
    lv.gun(276, 2)
    lv.finish(checkpoints=[6, 40, 90, 132, 170, 212, 254, 330, 394], exit_x=430)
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
