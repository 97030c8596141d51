#!/usr/bin/env python3
"""Writes everything a level drawn as colour images needs: the colour table, the map tiles'
sprites and templates, the outpost level (assets/levels/colour/outpost) and the two test maps.

    python3 tools/make_colour_maps.py           # writes the files under assets/
    python3 tools/make_colour_maps.py --readme  # prints the README's colour table

A colour level is four PNGs, one pixel a tile counted from the bottom-left: platform.png
(ground), enemy.png (actors and pickups), decor.png (scenery) and checkpoint.png (revive
points). Each pixel's colour is looked up in assets/Maps/ColourTable.json (alpha 0 is empty).
The tiles are cut from zone 1's tileset (tools/make_tileset.py), so a colour level looks like
a Tiled one. Only the standard library is used; every run writes the same bytes.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_tileset as ts  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITE_PIXELS = 100  # the engine's pixels per unit: one tile is one unit

# --- the colour table ---------------------------------------------------------------------------
# (key, colour, templates, image, what). The key is the layout character below; templates named
# "Map..." are written by this tool, the others are the game's own.
TABLE = [
    # platform.png
    ("#", "#4a9638", ["MapGroundTop"], "platform", "ground with grass on top"),
    ("[", "#3c7e2e", ["MapGroundTopLeft"], "platform", "ground, grass, left edge"),
    ("]", "#5cae46", ["MapGroundTopRight"], "platform", "ground, grass, right edge"),
    ("%", "#704c30", ["MapGroundFill"], "platform", "earth under the ground"),
    ("{", "#5e3e26", ["MapFillLeft"], "platform", "earth, left edge"),
    ("}", "#86603c", ["MapFillRight"], "platform", "earth, right edge"),
    ("<", "#7e8c96", ["MapPlatformLeft"], "platform", "metal catwalk, left end"),
    ("=", "#96a4ac", ["MapPlatform"], "platform", "metal catwalk"),
    (">", "#aebcc4", ["MapPlatformRight"], "platform", "metal catwalk, right end"),
    ("S", "#606c76", ["MapSteel"], "platform", "steel block (walls, steps)"),
    ("W", "#c8b4a0", ["Weak"], "platform", "crumbling ledge, 2.4 units wide"),
    ("^", "#d0d0d0", ["Spike01"], "platform", "spikes"),
    ("_", "#b0a080", ["Elevator"], "platform", "moving platform"),
    # enemy.png
    ("1", "#ff0000", ["Ground01"], "enemy", "rifle trooper"),
    ("2", "#e01010", ["Ground02"], "enemy", "trooper"),
    ("3", "#c02020", ["Ground03"], "enemy", "rolling bomber"),
    ("4", "#a03030", ["Ground04"], "enemy", "bomber"),
    ("5", "#ff4000", ["Ground05"], "enemy", "trooper"),
    ("6", "#e04810", ["Ground06"], "enemy", "trooper"),
    ("7", "#c05020", ["Ground07"], "enemy", "trooper"),
    ("8", "#a05830", ["Ground08"], "enemy", "trooper"),
    ("9", "#ff6000", ["Ground09"], "enemy", "trooper"),
    ("0", "#e06810", ["Ground10"], "enemy", "trooper"),
    ("s", "#ff00ff", ["Sniper"], "enemy", "sniper"),
    ("n", "#e010e0", ["Sniper01"], "enemy", "sniper on a post"),
    ("m", "#c020c0", ["Sniper03"], "enemy", "grenade sniper (wall)"),
    ("k", "#a030a0", ["Sniper04"], "enemy", "heavy sniper"),
    ("t", "#ff8080", ["Machine01"], "enemy", "turret"),
    ("u", "#e07070", ["Machine02"], "enemy", "heavy turret"),
    ("g", "#c06060", ["Unmove01"], "enemy", "fixed gunner"),
    ("y", "#8080ff", ["Fly01"], "enemy", "flying carrier"),
    ("B", "#800000", ["BigBoss01"], "enemy", "the first boss (waits for its arena)"),
    ("b", "#c08040", ["Box"], "enemy", "crate"),
    ("r", "#808080", ["Rock"], "enemy", "rock"),
    ("c", "#ffd700", ["CoinManager"], "enemy", "coin"),
    ("E", "#00ff00", ["NextLevel"], "enemy", "the exit"),
    # decor.png
    ("v", "#2e6e3a", ["MapBush"], "decor", "bush"),
    ("f", "#3e8e4a", ["MapFern"], "decor", "fern"),
    ("p", "#4e5e6a", ["MapPipe"], "decor", "pipe"),
    ("i", "#3e4852", ["MapGirder"], "decor", "girder under a catwalk"),
    ("l", "#50a060", ["MapVine"], "decor", "vine hanging down"),
    ("z", "#e8c028", ["MapHazard"], "decor", "hazard stripe"),
    # checkpoint.png
    ("C", "#0080ff", ["CheckPointManager"], "checkpoint", "revive point"),
    ("A", "#0040c0", ["IamCheckFightBoss"], "checkpoint", "boss arena entry"),
    ("R", "#0060e0", ["BossFightCheckpoint"], "checkpoint", "revive point inside an arena"),
    ("+", "#00c0c0", ["CheckActiveTrue"], "checkpoint", "segment trigger: wakes the next segment"),
    ("-", "#00a0a0", ["CheckActiveFalse"], "checkpoint", "segment trigger: drops the last segment"),
]

# Map templates: name -> (tile id, solid?)
TILES = {
    "MapGroundTop": (ts.GROUND_TOP, True),
    "MapGroundTopLeft": (ts.GROUND_TOP_LEFT, True),
    "MapGroundTopRight": (ts.GROUND_TOP_RIGHT, True),
    "MapGroundFill": (ts.GROUND_FILL, True),
    "MapFillLeft": (ts.FILL_LEFT, True),
    "MapFillRight": (ts.FILL_RIGHT, True),
    "MapPlatformLeft": (ts.PLATFORM_LEFT, True),
    "MapPlatform": (ts.PLATFORM_MID, True),
    "MapPlatformRight": (ts.PLATFORM_RIGHT, True),
    "MapSteel": (ts.CRATE_WALL, True),
    "MapBush": (ts.BUSH, False),
    "MapFern": (ts.FERN, False),
    "MapPipe": (ts.PIPE, False),
    "MapGirder": (ts.GIRDER, False),
    "MapVine": (ts.VINE, False),
    "MapHazard": (ts.HAZARD, False),
}

# --- the outpost level --------------------------------------------------------------------------
# Laid out on a grid of layout characters (the table's keys), then split into the four images.
# '#' ground and '=' catwalk runs get their edge tiles from paint(); the other characters are
# placed as they stand. Pits have open sky above them, so a jump over one never meets a ceiling.
OUTPOST_WIDTH, OUTPOST_HEIGHT = 180, 14
GROUND_TOP = 2  # the top row of the ground; the hero walks at y = 3
OUTPOST_PITS = [(12, 2), (52, 3), (80, 3), (124, 3), (152, 3)]  # (first column, width)
# Revive points (checkpoint.png), by column: on the ground, one tile higher than a ground tile.
OUTPOST_CHECKPOINTS = [8, 44, 84, 128]


def outpost():
    grid = [["."] * OUTPOST_WIDTH for _ in range(OUTPOST_HEIGHT)]

    def put(x, y, ch):
        grid[y][x] = ch

    def run(x0, x1, y, ch):
        for x in range(x0, x1 + 1):
            put(x, y, ch)

    pit = set()
    for first, width in OUTPOST_PITS:
        pit.update(range(first, first + width))
    for x in range(OUTPOST_WIDTH):
        if x not in pit:
            for y in range(GROUND_TOP + 1):
                put(x, y, "#")
    walk = GROUND_TOP + 1

    def catwalk(x0, x1, y):
        run(x0, x1, y, "=")
        for x in (x0, x1):  # girders hold it, vines hang from them
            put(x, y - 1, "i")
            if y - 2 >= walk:
                put(x, y - 2, "l")

    def coins(x0, y, n=3):
        for k in range(n):
            put(x0 + 2 * k, y, "c")

    # The first stretch: a catwalk with coins, a sniper on a steel block, a trooper and a crate.
    catwalk(15, 20, 7)
    coins(16, 8)
    run(27, 28, walk, "S")
    run(27, 28, walk + 1, "S")
    put(28, walk + 2, "n")
    put(34, walk, "1")
    put(37, walk, "b")
    put(37, walk + 1, "b")
    coins(44, walk + 1)
    # Past the second pit: a sniper's catwalk, a rock, a trooper and a low hill.
    catwalk(58, 62, 7)
    put(60, 8, "s")
    put(66, walk, "r")
    put(68, walk + 1, "2")
    run(71, 74, walk, "#")
    coins(71, walk + 2)
    # Crates, coins over a catwalk and two troopers.
    put(88, walk, "b")
    put(90, walk, "b")
    catwalk(92, 97, 7)
    coins(93, 8)
    put(100, walk, "1")
    put(106, walk, "1")
    # A steel tower with a heavy sniper on top, a step up to it.
    put(113, walk, "S")
    for y in range(walk, walk + 3):
        run(114, 116, y, "S")
    put(115, walk + 3, "k")
    coins(118, walk + 1)
    # The last stretch: a sniper's catwalk, a bomber, two troopers, then the exit.
    catwalk(136, 141, 7)
    put(138, 8, "s")
    coins(143, walk + 1)
    put(148, walk, "3")
    put(160, walk + 1, "2")
    put(168, walk + 1, "1")
    for y in range(walk, walk + 3):
        put(172, y, "z")
    put(175, walk + 1, "E")
    # Scenery on the ground.
    for x, ch in ((3, "v"), (9, "f"), (23, "v"), (40, "f"), (48, "v"), (63, "f"), (76, "v"),
                  (86, "f"), (103, "v"), (110, "f"), (121, "v"), (133, "f"), (146, "v"),
                  (157, "f"), (164, "v"), (170, "f"), (178, "v")):
        if grid[walk][x] == "." and grid[GROUND_TOP][x] == "#":
            put(x, walk, ch)
    return ["".join(row) for row in reversed(grid)]  # top row first, as paint() reads


# The test maps: a flat arena of ground with a steel wall at each end; the checkpoints image
# holds one revive point near the start. A boss whose row is in TABLE joins the boss test map
# by adding its key here: the ground image places it over column BOSS_COLUMN.
TEST_WIDTH, TEST_HEIGHT = 60, 14
BOSS_TEST_KEYS = []
BOSS_COLUMN = 40


def paint(rows):
    """The four images as {image: {(x, y): key}}, y counted from the bottom row."""
    image_of = {key: image for key, _, _, image, _ in TABLE}
    height = len(rows)
    images = {"platform": {}, "enemy": {}, "decor": {}, "checkpoint": {}}
    solid = lambda x, y: 0 <= y < height and 0 <= x < len(rows[0]) and rows[height - 1 - y][x] in "#%"
    for r, row in enumerate(rows):
        y = height - 1 - r
        for x, ch in enumerate(row):
            if ch == ".":
                continue
            key = ch
            if ch == "#" or ch == "%":
                left, right = solid(x - 1, y), solid(x + 1, y)
                top = not solid(x, y + 1)
                if top:
                    key = "[" if not left else "]" if not right else "#"
                else:
                    key = "{" if not left else "}" if not right else "%"
            elif ch == "=":
                left = x > 0 and row[x - 1] == "="
                right = x + 1 < len(row) and row[x + 1] == "="
                key = "<" if not left else ">" if not right else "="
            if key not in image_of:
                raise SystemExit(f"layout: unknown character {ch!r} at column {x}, row {r}")
            images[image_of[key]][(x, y)] = key
    return images


def colour_bytes(hexstr):
    return tuple(int(hexstr[i:i + 2], 16) for i in (1, 3, 5)) + (255,)


def write_image(path, width, height, pixels):
    """pixels: {(x, y): key}, y from the bottom."""
    colour = {key: colour_bytes(c) for key, c, _, _, _ in TABLE}
    canvas = ts.Canvas(width, height)
    for (x, y), key in pixels.items():
        canvas.set(x, height - 1 - y, colour[key])
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(canvas.png())


def write_level(folder, rows, checkpoints):
    images = paint(rows)
    width, height = len(rows[0]), len(rows)
    for x in checkpoints:
        ground = max(y for (gx, y) in images["platform"] if gx == x)
        images["checkpoint"][(x, ground)] = "C"
    for name, pixels in images.items():
        write_image(os.path.join(folder, name + ".png"), width, height, pixels)


def test_map(folder):
    ground = {}
    for x in range(TEST_WIDTH):
        for y in range(3):
            ground[(x, y)] = "#" if y == 2 else "%"
    for y in range(3, TEST_HEIGHT):
        ground[(0, y)] = ground[(TEST_WIDTH - 1, y)] = "S"
    for k, key in enumerate(BOSS_TEST_KEYS):
        ground[(BOSS_COLUMN + 4 * k, 4)] = key
    write_image(os.path.join(folder, "boss_test.png"), TEST_WIDTH, TEST_HEIGHT, ground)
    write_image(os.path.join(folder, "boss_test_checkpoint.png"), TEST_WIDTH, TEST_HEIGHT,
                {(6, 2): "C"})


# --- sprites and templates ----------------------------------------------------------------------

def tile_sprites(out):
    sheet = ts.Canvas(ts.COLUMNS * ts.TILE, ts.ROWS * ts.TILE)
    ts.draw(sheet)
    os.makedirs(out, exist_ok=True)
    for name, (tile, _) in TILES.items():
        ox, oy = (tile % ts.COLUMNS) * ts.TILE, (tile // ts.COLUMNS) * ts.TILE
        sprite = ts.Canvas(SPRITE_PIXELS, SPRITE_PIXELS)
        for y in range(SPRITE_PIXELS):
            for x in range(SPRITE_PIXELS):
                sx, sy = x * ts.TILE // SPRITE_PIXELS, y * ts.TILE // SPRITE_PIXELS
                sprite.set(x, y, sheet.px[(oy + sy) * sheet.width + ox + sx])
        with open(os.path.join(out, name[3:] + ".png"), "wb") as f:
            f.write(sprite.png())


def template(name, tile_solid):
    sprite = {"type": "SpriteRenderer", "sprite": "Tiles/" + name[3:], "sortingLayer": "Ground"}
    if tile_solid:
        return {"name": name, "tag": "Ground", "layer": "Ground", "components": [
            {"type": "BoxCollider", "size": [1, 1]}, sprite]}
    # Scenery: the decor image places it half a tile down-left; the picture sits on its cell.
    sprite["sortingOrder"] = 1
    return {"name": name, "layer": "Background", "children": [
        {"name": "Picture", "position": [0.5, 0.5, 0], "components": [sprite]}]}


def write_templates(out):
    for name, (_, tile_solid) in TILES.items():
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(template(name, tile_solid), f, indent=2)
            f.write("\n")


def write_table(path):
    rows = [{"color": c + "ff", "prefab": t, "image": image, "what": what}
            for _, c, t, image, what in TABLE]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{\n "colours": [\n')
        f.write(",\n".join("  " + json.dumps(r) for r in rows))
        f.write("\n ]\n}\n")


def readme_table():
    lines = ["| image | colour (opaque) | places | what |", "|---|---|---|---|"]
    for _, c, t, image, what in TABLE:
        lines.append(f"| {image}.png | `{c}` | {', '.join(t)} | {what} |")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--readme", action="store_true", help="print the README's colour table")
    args = parser.parse_args()
    if args.readme:
        print(readme_table())
        return
    assets = os.path.join(ROOT, "assets")
    write_table(os.path.join(assets, "Maps", "ColourTable.json"))
    tile_sprites(os.path.join(assets, "sprites", "Tiles"))
    write_templates(os.path.join(assets, "templates"))
    write_level(os.path.join(assets, "levels", "colour", "outpost"), outpost(),
                OUTPOST_CHECKPOINTS)
    test_map(os.path.join(assets, "Maps", "Zone1", "Levels", "BossMap"))
    print("wrote the colour table, map tiles, the outpost level and the test maps")


if __name__ == "__main__":
    main()
