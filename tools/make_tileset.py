#!/usr/bin/env python3
"""Draws zone 1's tileset (jungle ground over old factory metal) as a PNG with its Tiled .tsx.

    python3 tools/make_tileset.py [--out assets/tiles]

Only the standard library is used; the PNG is written with zlib. The picture is the same on
every run (the speckles come from a fixed seed), so the committed files change only when this
script does. Tile ids are the constants below; the level tool imports them.
"""

import argparse
import os
import random
import struct
import zlib

TILE = 32
COLUMNS = 8
ROWS = 2

# Tile ids (local to the tileset; a map adds its firstgid).
GROUND_TOP = 0        # grass over dirt: the walking surface
GROUND_FILL = 1       # dirt under the surface
GROUND_TOP_LEFT = 2   # surface corner at a left edge (a gap or a ledge to the left)
GROUND_TOP_RIGHT = 3  # surface corner at a right edge
FILL_LEFT = 4         # dirt at a left edge
FILL_RIGHT = 5        # dirt at a right edge
PLATFORM_LEFT = 6     # riveted metal catwalk
PLATFORM_MID = 7
PLATFORM_RIGHT = 8
CRATE_WALL = 9        # steel block: walls and steps
GIRDER = 10           # girder under a catwalk (decoration)
BUSH = 11             # decoration
FERN = 12             # decoration
PIPE = 13             # decoration
HAZARD = 14           # yellow-black stripe (decoration at the exit)
VINE = 15             # decoration hanging from catwalks

NAMES = {
    GROUND_TOP: "ground top", GROUND_FILL: "ground fill", GROUND_TOP_LEFT: "ground top left",
    GROUND_TOP_RIGHT: "ground top right", FILL_LEFT: "fill left", FILL_RIGHT: "fill right",
    PLATFORM_LEFT: "platform left", PLATFORM_MID: "platform", PLATFORM_RIGHT: "platform right",
    CRATE_WALL: "steel block", GIRDER: "girder", BUSH: "bush", FERN: "fern", PIPE: "pipe",
    HAZARD: "hazard stripe", VINE: "vine",
}

# Palette (RGBA).
CLEAR = (0, 0, 0, 0)
GRASS = (74, 150, 56, 255)
GRASS_LIGHT = (120, 196, 80, 255)
GRASS_DARK = (40, 96, 36, 255)
DIRT = (112, 76, 48, 255)
DIRT_DARK = (82, 54, 34, 255)
DIRT_LIGHT = (140, 100, 64, 255)
STONE = (128, 120, 110, 255)
METAL = (96, 108, 118, 255)
METAL_LIGHT = (150, 164, 172, 255)
METAL_DARK = (54, 62, 70, 255)
RIVET = (196, 204, 210, 255)
RUST = (150, 84, 44, 255)
LEAF = (52, 128, 60, 255)
LEAF_LIGHT = (96, 170, 84, 255)
YELLOW = (232, 192, 40, 255)
BLACK = (30, 30, 30, 255)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [CLEAR] * (width * height)

    def set(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y * self.width + x] = c

    def rect(self, x0, y0, w, h, c):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                self.set(x, y, c)

    def png(self):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)  # no filter
            for x in range(self.width):
                raw.extend(self.px[y * self.width + x])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


class Cell:
    """Drawing inside one 32×32 cell, origin at its top-left."""

    def __init__(self, canvas, tile_id, rng):
        self.c = canvas
        self.ox = (tile_id % COLUMNS) * TILE
        self.oy = (tile_id // COLUMNS) * TILE
        self.rng = rng

    def set(self, x, y, col):
        if 0 <= x < TILE and 0 <= y < TILE:
            self.c.set(self.ox + x, self.oy + y, col)

    def rect(self, x, y, w, h, col):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, col)

    def speckle(self, x, y, w, h, cols, count):
        for _ in range(count):
            self.set(x + self.rng.randrange(w), y + self.rng.randrange(h), self.rng.choice(cols))


def dirt(cell, top=0):
    cell.rect(0, top, TILE, TILE - top, DIRT)
    cell.speckle(0, top, TILE, TILE - top, [DIRT_DARK, DIRT_LIGHT, STONE], 60)


def grass_top(cell):
    dirt(cell, 8)
    cell.rect(0, 0, TILE, 9, GRASS)
    cell.rect(0, 0, TILE, 2, GRASS_LIGHT)
    for x in range(0, TILE, 3):  # blades hanging over the dirt
        cell.rect(x, 9, 2, 1 + (x * 7) % 4, GRASS_DARK)


def left_edge(cell):
    cell.rect(0, 0, 3, TILE, DIRT_DARK)


def right_edge(cell):
    cell.rect(TILE - 3, 0, 3, TILE, DIRT_DARK)


def round_corner(cell, left):
    for y in range(4):
        for x in range(4 - y):
            cell.set(x if left else TILE - 1 - x, y, CLEAR)


def platform(cell, left_end, right_end):
    cell.rect(0, 0, TILE, 12, METAL)
    cell.rect(0, 0, TILE, 2, METAL_LIGHT)
    cell.rect(0, 10, TILE, 2, METAL_DARK)
    for x in (4, 16, 28):
        cell.set(x, 5, RIVET)
        cell.set(x, 6, METAL_DARK)
    cell.speckle(0, 2, TILE, 8, [RUST], 10)
    if left_end:
        cell.rect(0, 0, 2, 12, METAL_DARK)
    if right_end:
        cell.rect(TILE - 2, 0, 2, 12, METAL_DARK)


def steel_block(cell):
    cell.rect(0, 0, TILE, TILE, METAL)
    cell.rect(0, 0, TILE, 2, METAL_LIGHT)
    cell.rect(0, 0, 2, TILE, METAL_LIGHT)
    cell.rect(0, TILE - 2, TILE, 2, METAL_DARK)
    cell.rect(TILE - 2, 0, 2, TILE, METAL_DARK)
    for i in range(4, TILE - 4):  # cross bracing
        cell.set(i, i, METAL_DARK)
        cell.set(TILE - 1 - i, i, METAL_DARK)
    for x, y in ((4, 4), (27, 4), (4, 27), (27, 27)):
        cell.set(x, y, RIVET)
    cell.speckle(2, 2, TILE - 4, TILE - 4, [RUST], 14)


def girder(cell):
    cell.rect(12, 0, 8, TILE, METAL_DARK)
    cell.rect(14, 0, 4, TILE, METAL)
    for y in range(2, TILE, 8):
        cell.rect(10, y, 12, 2, METAL_DARK)


def bush(cell):
    for cx, cy, r in ((10, 22, 9), (21, 20, 10), (16, 14, 8)):
        for y in range(TILE):
            for x in range(TILE):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    cell.set(x, y, LEAF if (x + y) % 5 else LEAF_LIGHT)
    cell.rect(0, 30, TILE, 2, GRASS_DARK)


def fern(cell):
    for i, x0 in enumerate((6, 14, 22)):
        h = 18 + 6 * (i % 2)
        for y in range(h):
            x = x0 + (y * (1 if i % 2 else -1)) // 6
            cell.set(x, TILE - 1 - y, GRASS_DARK)
            if y % 3 == 0:
                cell.rect(x - 3, TILE - 1 - y, 3, 1, GRASS)
                cell.rect(x + 1, TILE - 1 - y, 3, 1, GRASS_LIGHT)


def pipe(cell):
    cell.rect(0, 10, TILE, 12, RUST)
    cell.rect(0, 11, TILE, 3, (190, 120, 70, 255))
    cell.rect(0, 19, TILE, 3, (110, 60, 30, 255))
    cell.rect(14, 8, 4, 16, METAL_DARK)


def hazard(cell):
    for y in range(TILE):
        for x in range(TILE):
            cell.set(x, y, YELLOW if ((x + y) // 6) % 2 == 0 else BLACK)


def vine(cell):
    for y in range(TILE):
        x = 16 + ((y // 4) % 3) - 1
        cell.set(x, y, GRASS_DARK)
        cell.set(x + 1, y, LEAF)
        if y % 7 == 3:
            cell.rect(x - 4, y, 4, 3, LEAF_LIGHT)
        if y % 7 == 6:
            cell.rect(x + 2, y, 4, 3, LEAF)


def draw(canvas):
    rng = random.Random(1)

    def cell(i):
        return Cell(canvas, i, rng)

    grass_top(cell(GROUND_TOP))
    dirt(cell(GROUND_FILL))
    c = cell(GROUND_TOP_LEFT)
    grass_top(c)
    left_edge(c)
    round_corner(c, True)
    c = cell(GROUND_TOP_RIGHT)
    grass_top(c)
    right_edge(c)
    round_corner(c, False)
    c = cell(FILL_LEFT)
    dirt(c)
    left_edge(c)
    c = cell(FILL_RIGHT)
    dirt(c)
    right_edge(c)
    platform(cell(PLATFORM_LEFT), True, False)
    platform(cell(PLATFORM_MID), False, False)
    platform(cell(PLATFORM_RIGHT), False, True)
    steel_block(cell(CRATE_WALL))
    girder(cell(GIRDER))
    bush(cell(BUSH))
    fern(cell(FERN))
    pipe(cell(PIPE))
    hazard(cell(HAZARD))
    vine(cell(VINE))


def tsx(name, image):
    w, h = COLUMNS * TILE, ROWS * TILE
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<tileset version="1.10" tiledversion="1.10.2" name="{name}" tilewidth="{TILE}" '
        f'tileheight="{TILE}" tilecount="{COLUMNS * ROWS}" columns="{COLUMNS}">',
        f' <image source="{image}" width="{w}" height="{h}"/>',
    ]
    for tile_id in sorted(NAMES):
        lines.append(f' <tile id="{tile_id}" type="{NAMES[tile_id]}"/>')
    lines.append("</tileset>")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "assets", "tiles"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    canvas = Canvas(COLUMNS * TILE, ROWS * TILE)
    draw(canvas)
    with open(os.path.join(args.out, "zone1.png"), "wb") as f:
        f.write(canvas.png())
    with open(os.path.join(args.out, "zone1.tsx"), "w", encoding="utf-8") as f:
        f.write(tsx("zone1", "zone1.png"))
    print(f"wrote {args.out}/zone1.png and zone1.tsx ({COLUMNS * ROWS} tiles)")


if __name__ == "__main__":
    main()
