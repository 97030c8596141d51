#!/usr/bin/env python3
"""Draws the three zones' tilesets as PNGs with their Tiled .tsx files: zone 1 jungle ground over
old factory metal, zone 2 desert sand over sandstone, zone 3 snow over frozen stone and steel.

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
BUSH = 11             # decoration: a bush, a dry shrub, a snowy pine
FERN = 12             # decoration: a fern, a cactus, ice crystals
PIPE = 13             # decoration
HAZARD = 14           # yellow-black stripe (decoration at the exit)
VINE = 15             # decoration hanging from catwalks: a vine, a rope, icicles

NAMES = {
    GROUND_TOP: "ground top", GROUND_FILL: "ground fill", GROUND_TOP_LEFT: "ground top left",
    GROUND_TOP_RIGHT: "ground top right", FILL_LEFT: "fill left", FILL_RIGHT: "fill right",
    PLATFORM_LEFT: "platform left", PLATFORM_MID: "platform", PLATFORM_RIGHT: "platform right",
    CRATE_WALL: "steel block", GIRDER: "girder", BUSH: "bush", FERN: "fern", PIPE: "pipe",
    HAZARD: "hazard stripe", VINE: "vine",
}

CLEAR = (0, 0, 0, 0)


class Palette:
    """The colours of one zone's tiles (RGBA). The tiles are drawn the same way in every zone;
    the palette and a few zone shapes (`ground_top`, `decor`) make the country."""

    def __init__(self, **colours):
        self.__dict__.update(colours)


# Zone 1: jungle grass over brown earth, old factory metal.
ZONE1 = Palette(
    GRASS=(74, 150, 56, 255), GRASS_LIGHT=(120, 196, 80, 255), GRASS_DARK=(40, 96, 36, 255),
    DIRT=(112, 76, 48, 255), DIRT_DARK=(82, 54, 34, 255), DIRT_LIGHT=(140, 100, 64, 255),
    STONE=(128, 120, 110, 255),
    METAL=(96, 108, 118, 255), METAL_LIGHT=(150, 164, 172, 255), METAL_DARK=(54, 62, 70, 255),
    RIVET=(196, 204, 210, 255), RUST=(150, 84, 44, 255),
    LEAF=(52, 128, 60, 255), LEAF_LIGHT=(96, 170, 84, 255),
    PIPE=(150, 84, 44, 255), PIPE_LIGHT=(190, 120, 70, 255), PIPE_DARK=(110, 60, 30, 255),
    YELLOW=(232, 192, 40, 255), BLACK=(30, 30, 30, 255),
    top="grass", decor="jungle")

# Zone 2: wind-rippled sand over banded sandstone, sun-bleached planks and carved blocks.
ZONE2 = Palette(
    GRASS=(226, 178, 102, 255), GRASS_LIGHT=(248, 214, 150, 255), GRASS_DARK=(184, 130, 70, 255),
    DIRT=(176, 112, 66, 255), DIRT_DARK=(134, 80, 46, 255), DIRT_LIGHT=(204, 142, 88, 255),
    STONE=(150, 96, 70, 255),
    METAL=(150, 104, 64, 255), METAL_LIGHT=(196, 150, 98, 255), METAL_DARK=(98, 64, 40, 255),
    RIVET=(230, 196, 140, 255), RUST=(120, 76, 48, 255),
    LEAF=(98, 138, 70, 255), LEAF_LIGHT=(140, 176, 92, 255),
    PIPE=(196, 160, 118, 255), PIPE_LIGHT=(228, 200, 160, 255), PIPE_DARK=(150, 112, 80, 255),
    YELLOW=(236, 170, 40, 255), BLACK=(60, 30, 24, 255),
    top="sand", decor="desert")

# Zone 3: snow over frozen blue-grey stone, steel grating rimed with ice.
ZONE3 = Palette(
    GRASS=(226, 236, 250, 255), GRASS_LIGHT=(252, 254, 255, 255), GRASS_DARK=(168, 188, 222, 255),
    DIRT=(78, 88, 122, 255), DIRT_DARK=(54, 60, 92, 255), DIRT_LIGHT=(104, 116, 152, 255),
    STONE=(126, 140, 176, 255),
    METAL=(88, 100, 126, 255), METAL_LIGHT=(150, 170, 200, 255), METAL_DARK=(44, 50, 72, 255),
    RIVET=(210, 222, 240, 255), RUST=(120, 150, 196, 255),
    LEAF=(40, 84, 78, 255), LEAF_LIGHT=(70, 120, 110, 255),
    PIPE=(96, 110, 140, 255), PIPE_LIGHT=(170, 190, 220, 255), PIPE_DARK=(58, 66, 92, 255),
    YELLOW=(240, 200, 60, 255), BLACK=(24, 26, 40, 255),
    top="snow", decor="snow")

ZONES = {"zone1": ZONE1, "zone2": ZONE2, "zone3": ZONE3}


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

    def __init__(self, canvas, tile_id, rng, palette):
        self.c = canvas
        self.p = palette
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
    cell.rect(0, top, TILE, TILE - top, cell.p.DIRT)
    cell.speckle(0, top, TILE, TILE - top, [cell.p.DIRT_DARK, cell.p.DIRT_LIGHT, cell.p.STONE], 60)


def grass_top(cell):
    dirt(cell, 8)
    cell.rect(0, 0, TILE, 9, cell.p.GRASS)
    cell.rect(0, 0, TILE, 2, cell.p.GRASS_LIGHT)
    for x in range(0, TILE, 3):  # blades hanging over the dirt
        cell.rect(x, 9, 2, 1 + (x * 7) % 4, cell.p.GRASS_DARK)


def left_edge(cell):
    cell.rect(0, 0, 3, TILE, cell.p.DIRT_DARK)


def right_edge(cell):
    cell.rect(TILE - 3, 0, 3, TILE, cell.p.DIRT_DARK)


def round_corner(cell, left):
    for y in range(4):
        for x in range(4 - y):
            cell.set(x if left else TILE - 1 - x, y, CLEAR)


def platform(cell, left_end, right_end):
    cell.rect(0, 0, TILE, 12, cell.p.METAL)
    cell.rect(0, 0, TILE, 2, cell.p.METAL_LIGHT)
    cell.rect(0, 10, TILE, 2, cell.p.METAL_DARK)
    for x in (4, 16, 28):
        cell.set(x, 5, cell.p.RIVET)
        cell.set(x, 6, cell.p.METAL_DARK)
    cell.speckle(0, 2, TILE, 8, [cell.p.RUST], 10)
    if left_end:
        cell.rect(0, 0, 2, 12, cell.p.METAL_DARK)
    if right_end:
        cell.rect(TILE - 2, 0, 2, 12, cell.p.METAL_DARK)


def steel_block(cell):
    cell.rect(0, 0, TILE, TILE, cell.p.METAL)
    cell.rect(0, 0, TILE, 2, cell.p.METAL_LIGHT)
    cell.rect(0, 0, 2, TILE, cell.p.METAL_LIGHT)
    cell.rect(0, TILE - 2, TILE, 2, cell.p.METAL_DARK)
    cell.rect(TILE - 2, 0, 2, TILE, cell.p.METAL_DARK)
    for i in range(4, TILE - 4):  # cross bracing
        cell.set(i, i, cell.p.METAL_DARK)
        cell.set(TILE - 1 - i, i, cell.p.METAL_DARK)
    for x, y in ((4, 4), (27, 4), (4, 27), (27, 27)):
        cell.set(x, y, cell.p.RIVET)
    cell.speckle(2, 2, TILE - 4, TILE - 4, [cell.p.RUST], 14)


def girder(cell):
    cell.rect(12, 0, 8, TILE, cell.p.METAL_DARK)
    cell.rect(14, 0, 4, TILE, cell.p.METAL)
    for y in range(2, TILE, 8):
        cell.rect(10, y, 12, 2, cell.p.METAL_DARK)


def bush(cell):
    for cx, cy, r in ((10, 22, 9), (21, 20, 10), (16, 14, 8)):
        for y in range(TILE):
            for x in range(TILE):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    cell.set(x, y, cell.p.LEAF if (x + y) % 5 else cell.p.LEAF_LIGHT)
    cell.rect(0, 30, TILE, 2, cell.p.GRASS_DARK)


def fern(cell):
    for i, x0 in enumerate((6, 14, 22)):
        h = 18 + 6 * (i % 2)
        for y in range(h):
            x = x0 + (y * (1 if i % 2 else -1)) // 6
            cell.set(x, TILE - 1 - y, cell.p.GRASS_DARK)
            if y % 3 == 0:
                cell.rect(x - 3, TILE - 1 - y, 3, 1, cell.p.GRASS)
                cell.rect(x + 1, TILE - 1 - y, 3, 1, cell.p.GRASS_LIGHT)


def pipe(cell):
    cell.rect(0, 10, TILE, 12, cell.p.PIPE)
    cell.rect(0, 11, TILE, 3, cell.p.PIPE_LIGHT)
    cell.rect(0, 19, TILE, 3, cell.p.PIPE_DARK)
    cell.rect(14, 8, 4, 16, cell.p.METAL_DARK)


def hazard(cell):
    for y in range(TILE):
        for x in range(TILE):
            cell.set(x, y, cell.p.YELLOW if ((x + y) // 6) % 2 == 0 else cell.p.BLACK)


def vine(cell):
    for y in range(TILE):
        x = 16 + ((y // 4) % 3) - 1
        cell.set(x, y, cell.p.GRASS_DARK)
        cell.set(x + 1, y, cell.p.LEAF)
        if y % 7 == 3:
            cell.rect(x - 4, y, 4, 3, cell.p.LEAF_LIGHT)
        if y % 7 == 6:
            cell.rect(x + 2, y, 4, 3, cell.p.LEAF)


def sand_top(cell):
    """Rippled sand over sandstone: a pale crest, ripples, and a few pebbles."""
    dirt(cell, 8)
    for y in range(8, TILE, 7):  # the sandstone's bands
        cell.rect(0, y, TILE, 1, cell.p.DIRT_LIGHT)
    cell.rect(0, 0, TILE, 9, cell.p.GRASS)
    cell.rect(0, 0, TILE, 2, cell.p.GRASS_LIGHT)
    for x in range(TILE):  # wind ripples, and the sand's edge spilling over the stone
        if (x // 4) % 2 == 0:
            cell.set(x, 4 + (x % 4 == 1), cell.p.GRASS_DARK)
        cell.rect(x, 9, 1, 1 + (x * 5) % 3, cell.p.GRASS)
    cell.speckle(0, 2, TILE, 6, [cell.p.GRASS_LIGHT, cell.p.STONE], 10)


def snow_top(cell):
    """Snow over frozen stone: a bright cap that hangs in drips over the edge."""
    dirt(cell, 8)
    for course, y in enumerate((8, 20)):  # the wall's stones, each course offset by half a stone
        cell.rect(0, y + 11, TILE, 1, cell.p.DIRT_DARK)
        for x in range(course * 8, TILE, 16):
            cell.rect(x, y, 1, 11, cell.p.DIRT_DARK)
        cell.rect(0, y, TILE, 1, cell.p.DIRT_LIGHT)
    cell.rect(0, 0, TILE, 9, cell.p.GRASS)
    cell.rect(0, 0, TILE, 3, cell.p.GRASS_LIGHT)
    for x in range(TILE):
        drip = (3, 1, 2, 0, 4, 1, 0, 2)[(x // 2) % 8]
        cell.rect(x, 9, 1, drip, cell.p.GRASS)
        cell.set(x, 9 + drip, cell.p.GRASS_DARK)
    cell.speckle(0, 3, TILE, 5, [cell.p.GRASS_DARK], 8)


def cactus(cell):
    """A saguaro with two arms."""
    p = cell.p
    cell.rect(13, 6, 6, 26, p.LEAF)
    cell.rect(14, 6, 2, 26, p.LEAF_LIGHT)
    cell.rect(6, 14, 7, 4, p.LEAF)
    cell.rect(6, 8, 4, 8, p.LEAF)
    cell.rect(19, 18, 7, 4, p.LEAF)
    cell.rect(22, 11, 4, 9, p.LEAF)
    for x, y in ((13, 10), (18, 16), (13, 24), (18, 28), (7, 10), (25, 13)):
        cell.set(x, y, p.GRASS_LIGHT)
    cell.rect(0, 30, TILE, 2, p.GRASS_DARK)


def dry_shrub(cell):
    """A tangle of dry twigs on a mound of sand."""
    p = cell.p
    for i in range(9):
        x0 = 16 + (i - 4) * 2
        for y in range(4 + (i * 5) % 10, 30):
            x = x0 + ((y + i) % 5 - 2) * (30 - y) // 14
            cell.set(x, y, p.DIRT_DARK if i % 3 else p.STONE)
    cell.rect(4, 28, 24, 4, p.GRASS)
    cell.rect(8, 27, 16, 1, p.GRASS_LIGHT)


def pine(cell):
    """A young pine laden with snow."""
    p = cell.p
    cell.rect(15, 24, 3, 8, p.DIRT_DARK)
    for y in range(2, 26):
        half = 2 + (y - 2) * 10 // 24 - (y % 8 == 0) * 2
        cell.rect(16 - half, y, 2 * half + 1, 1, p.LEAF if y % 8 > 2 else p.LEAF_LIGHT)
        if y % 8 == 1:
            cell.rect(16 - half, y, 2 * half + 1, 1, p.GRASS_LIGHT)
    cell.rect(2, 30, TILE - 4, 2, p.GRASS)


def ice_crystals(cell):
    """Shards of ice pushing out of the snow."""
    p = cell.p
    for x0, h, w in ((8, 18, 5), (16, 26, 6), (24, 14, 4)):
        for y in range(h):
            half = w * (h - y) // h // 2 + 1
            cell.rect(x0 - half, TILE - 1 - y, 2 * half, 1, p.RIVET if y % 4 else p.GRASS_LIGHT)
            cell.set(x0 - half, TILE - 1 - y, p.RUST)
    cell.rect(0, 30, TILE, 2, p.GRASS)


def rope(cell):
    """A frayed rope with a strip of cloth, hanging from a catwalk."""
    p = cell.p
    for y in range(TILE):
        x = 16 + ((y // 5) % 3) - 1
        cell.set(x, y, p.DIRT_DARK)
        cell.set(x + 1, y, p.DIRT_LIGHT)
    cell.rect(18, 6, 5, 14, p.YELLOW)
    cell.rect(18, 6, 5, 2, p.BLACK)


def icicles(cell):
    """Icicles hanging under a catwalk."""
    p = cell.p
    for x0, length in ((5, 22), (12, 12), (18, 28), (25, 16)):
        for y in range(length):
            half = 2 - y * 2 // length
            cell.rect(x0 - half, y, 2 * half + 1, 1, p.RIVET if y % 5 else p.GRASS_LIGHT)


# Zone shapes: the walking surface and the three decorations that vary from zone to zone.
TOPS = {"grass": grass_top, "sand": sand_top, "snow": snow_top}
DECOR = {"jungle": (bush, fern, vine), "desert": (dry_shrub, cactus, rope), "snow": (pine, ice_crystals, icicles)}


def draw(canvas, palette):
    rng = random.Random(1)
    top = TOPS[palette.top]
    shrub, plant, hanging = DECOR[palette.decor]

    def cell(i):
        return Cell(canvas, i, rng, palette)

    top(cell(GROUND_TOP))
    dirt(cell(GROUND_FILL))
    c = cell(GROUND_TOP_LEFT)
    top(c)
    left_edge(c)
    round_corner(c, True)
    c = cell(GROUND_TOP_RIGHT)
    top(c)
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
    shrub(cell(BUSH))
    plant(cell(FERN))
    pipe(cell(PIPE))
    hazard(cell(HAZARD))
    hanging(cell(VINE))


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
    for name, palette in ZONES.items():
        canvas = Canvas(COLUMNS * TILE, ROWS * TILE)
        draw(canvas, palette)
        with open(os.path.join(args.out, f"{name}.png"), "wb") as f:
            f.write(canvas.png())
        with open(os.path.join(args.out, f"{name}.tsx"), "w", encoding="utf-8") as f:
            f.write(tsx(name, f"{name}.png"))
        print(f"wrote {args.out}/{name}.png and {name}.tsx ({COLUMNS * ROWS} tiles)")


if __name__ == "__main__":
    main()
