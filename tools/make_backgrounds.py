#!/usr/bin/env python3
"""Draws the three zones' parallax backgrounds and writes the gameplay background templates.

    python3 tools/make_backgrounds.py [--assets assets]

Each zone has three layers, drawn as strips of 960x360 (shown at about twice that on the 1280x720
screen, as backgrounds are soft anyway) under assets/sprites/BG/:
  Far   the sky, its light and the farthest country, opaque       (scrolls at 0.1 of the camera)
  Mid   the middle distance: hills, ruins, a fortress; clear above (0.3)
  Near  the nearest ridge, just behind the ground                  (0.6)
Farther layers are paler, closer to the sky's colour, and have no outlines, so the playfield stays
the one saturated, outlined depth. The strips repeat mirrored, so their edges always meet.

The templates BGStage01 ... BGStage09 (one per five levels) use their zone's layers, the later
ones of a zone tinted a little towards evening. `backdrop(zone)` composes a zone's layers for the
level-select screen's zone panels, so that a panel shows the country its levels are played in.
Standard library only; the same pictures on every run.
"""

import argparse
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from json_layout import dumps  # noqa: E402
from menu_art import (Picture, clamp, mix, radial, rgb, sd_circle, sd_polygon, sd_round_rect,  # noqa: E402
                      sd_subtract, sd_union, shade, vgrad)

W, H = 960, 360
SPEEDS = {"Far": 0.1, "Mid": 0.3, "Near": 0.6}
# The ground covers the lower 40 % of the screen: the layers are drawn for a lower horizon (as on
# the level-select panels) and lifted by this many pixels, so that hills and trees stand above it.
LIFT = 72

# Per zone the templates of its three groups of five levels, each with the tint of its layers.
TINTS = {1: ("#ffffff", "#fff6ea", "#ffe8d4"),
         2: ("#ffffff", "#ffece4", "#f4dcec"),
         3: ("#ffffff", "#eceeff", "#e0deff")}


def ridge(base, parts, seed):
    rnd = random.Random(seed)
    waves = [(rnd.uniform(0.6, 1.4) * f, rnd.uniform(0, 6.3), a) for f, a in parts]
    # Whole periods over the strip's width would need f tuned; mirrored strips meet anyway.
    return lambda x: base + sum(a * math.sin(x * f / 100 + ph) for f, ph, a in waves)


def peaks(base, n, height, seed, width=W):
    rnd = random.Random(seed)
    tops = [(i * width / (n - 1) + rnd.uniform(-30, 30), base - height * rnd.uniform(0.5, 1.0)) for i in range(n)]

    def f(x):
        best = base + 40
        for tx, ty in tops:
            best = min(best, ty + abs(x - tx) * 0.9)
        return best

    return f


def clouds(p, seed, colour, count=7, y=(30, 120)):
    rnd = random.Random(seed)
    for _ in range(count):
        cx, cy, s = rnd.uniform(30, W - 30), rnd.uniform(*y), rnd.uniform(0.7, 1.5)
        blobs = [sd_circle(cx + dx * s, cy + dy * s, r * s) for dx, dy, r in
                 ((0, 0, 16), (-18, 5, 11), (18, 4, 12), (8, -8, 12), (-8, -6, 10))]
        p.shape(sd_union(*blobs), colour, (cx - 40 * s, cy - 30 * s, cx + 40 * s, cy + 25 * s))


def tree(p, x, ground, h, leaf, trunk):
    p.shape(sd_round_rect(x - h * 0.06, ground - h * 0.45, x + h * 0.06, ground, 1), trunk,
            (x - h * 0.1, ground - h * 0.5, x + h * 0.1, ground))
    for k, (w, t) in enumerate(((0.42, 0.55), (0.34, 0.8), (0.24, 1.0))):
        top = ground - h * t
        base = ground - h * (t - 0.42)
        c = shade(leaf, 0.85 + 0.12 * k)
        p.shape(sd_polygon([(x, top), (x + h * w, base), (x - h * w, base)]), c, (x - h * w, top, x + h * w, base))


def round_tree(p, x, ground, h, leaf, trunk):
    """A broadleaf: a trunk and a crown of three blobs, lit from above."""
    p.shape(sd_round_rect(x - h * 0.05, ground - h * 0.5, x + h * 0.05, ground, 1), trunk,
            (x - h * 0.08, ground - h * 0.55, x + h * 0.08, ground))
    for dx, dy, r, k in ((-0.2, 0.62, 0.24, 0.9), (0.2, 0.6, 0.26, 0.95), (0, 0.8, 0.28, 1.05)):
        cx, cy, rr = x + dx * h, ground - dy * h, r * h
        p.shape(sd_circle(cx, cy, rr), shade(leaf, k), (cx - rr, cy - rr, cx + rr, cy + rr))


# --- zone 1: green hills in daylight ---------------------------------------------------------------


def green():
    far = Picture(W, H)
    sky_top, sky_low = rgb("#4aa8f0"), rgb("#cfefff")
    far.shape(lambda x, y: -1, vgrad(0, 250, sky_top, sky_low))
    far.shape(sd_circle(760, 70, 80), radial(760, 70, 80, rgb("#fff6c0", 0.8), rgb("#fff6c0", 0)), (680, 0, 840, 150))
    far.shape(sd_circle(760, 70, 26), rgb("#fff3a0"), (730, 40, 790, 100))
    clouds(far, 3, rgb("#ffffff", 0.85))
    far.heightfield(peaks(215, 8, 70, 11), mix(rgb("#8fb8c8"), sky_low, 0.35))
    far.heightfield(ridge(212, [(1.2, 16), (3.1, 6)], 1), rgb("#a9cdb9"))

    mid = Picture(W, H)
    hills = ridge(244, [(1.8, 18), (4.0, 7)], 2)
    mid.heightfield(hills, vgrad(200, 360, rgb("#78b564"), rgb("#5d9a4f")))
    rnd = random.Random(7)
    for _ in range(22):
        x = rnd.uniform(0, W)
        (tree if rnd.random() < 0.6 else round_tree)(mid, x, hills(x) + 6, rnd.uniform(30, 48),
                                                     rgb("#3f8a45"), rgb("#6b4a2e"))
    mid.texture((0, 200, W, H), 0.04, 10, scale=2)

    near = Picture(W, H)
    front = ridge(292, [(2.4, 14), (6.0, 5)], 4)
    for _ in range(12):
        x = rnd.uniform(0, W)
        round_tree(near, x, front(x) + 8, rnd.uniform(52, 74), rgb("#2f7a34"), rgb("#4a321e"))
    near.heightfield(front, vgrad(260, 360, rgb("#4e9a3a"), rgb("#2f6b2a")))
    near.heightfield(lambda x: front(x) + 10, vgrad(280, 360, rgb("#7a5634"), rgb("#4a321e")))
    near.texture((0, 260, W, H), 0.05, 11, scale=2)
    return far, mid, near


# --- zone 2: desert and ruins at dusk --------------------------------------------------------------


def column(p, x, g, h, c):
    p.shape(sd_round_rect(x - 6, g - h, x + 6, g, 1), c, (x - 8, g - h - 2, x + 8, g))
    p.shape(sd_round_rect(x - 9, g - h - 5, x + 9, g - h + 1, 1), shade(c, 0.88), (x - 10, g - h - 6, x + 10, g - h + 2))
    for k in range(3):  # flutes
        fx = x - 3 + 3 * k
        p.shape(sd_round_rect(fx - 0.5, g - h + 3, fx + 0.5, g - 2, 0.5), shade(c, 0.8), (fx - 1, g - h, fx + 1, g))


def arch(p, cx, g, w, h, c):
    outer = sd_round_rect(cx - w / 2, g - h, cx + w / 2, g, 2)
    hole = sd_union(sd_circle(cx, g - h * 0.55, w * 0.3), sd_round_rect(cx - w * 0.3, g - h * 0.55, cx + w * 0.3, g + 2, 0))
    p.shape(sd_subtract(outer, hole), c, (cx - w / 2, g - h, cx + w / 2, g))
    # the broken top
    p.shape(sd_polygon([(cx + w * 0.1, g - h - 1), (cx + w / 2 + 1, g - h - 1), (cx + w / 2 + 1, g - h + 9)]),
            (0, 0, 0, 0), (cx, g - h - 2, cx + w / 2 + 2, g - h + 10))


def pyramid(p, cx, base, w, h, c):
    p.shape(sd_polygon([(cx, base - h), (cx + w / 2, base), (cx - w / 2, base)]), c, (cx - w / 2, base - h, cx + w / 2, base))
    p.shape(sd_polygon([(cx, base - h), (cx + w / 2, base), (cx + 2, base)]), shade(c, 0.75), (cx, base - h, cx + w / 2, base))
    for k in range(1, 6):  # courses of stone
        y = base - h * k / 6
        half = w / 2 * (1 - k / 6)
        p.shape(sd_round_rect(cx - half, y - 0.5, cx + half, y + 0.5, 0), shade(c, 0.82), (cx - half, y - 1, cx + half, y + 1))


def palm(p, x, g, h, leaf, trunk):
    for k in range(24):  # the bent trunk, ringed
        t = k / 24
        cx, cy = x + math.sin(t * 1.4) * h * 0.18, g - t * h
        r = 3.4 - 1.2 * t
        p.shape(sd_circle(cx, cy, r), shade(trunk, 0.85 if k % 3 == 0 else 1.0), (cx - 5, cy - 5, cx + 5, cy + 5))
    tx, ty = x + math.sin(1.4) * h * 0.18, g - h
    for a in (-2.6, -2.0, -1.2, -0.5, 0.2, 0.7):
        ex, ey = tx + math.cos(a) * h * 0.42, ty + math.sin(a) * h * 0.2 + h * 0.16
        mx, my = (tx + ex) / 2, min(ty, ey) - h * 0.06
        p.shape(sd_polygon([(tx, ty), (mx, my - 3), (ex, ey), (mx, my + 3)]), leaf,
                (min(tx, ex) - 4, min(ty, my) - 6, max(tx, ex) + 4, max(ty, ey) + 6))


def desert():
    far = Picture(W, H)
    top, mid_c, low = rgb("#2b1d52"), rgb("#ff8a3d"), rgb("#ffd27a")
    far.shape(lambda x, y: -1, lambda x, y: mix(top, mid_c, clamp(y / 170)) if y < 170 else mix(mid_c, low, clamp((y - 170) / 80)))
    rnd = random.Random(5)
    for _ in range(40):  # the first stars at the top of the dusk sky
        x, y = rnd.uniform(0, W), rnd.uniform(0, 70)
        far.shape(sd_circle(x, y, 0.8), rgb("#fff2d8", rnd.uniform(0.3, 0.8)), (x - 2, y - 2, x + 2, y + 2))
    far.shape(sd_circle(460, 225, 120), radial(460, 225, 120, rgb("#ffd36b", 0.7), rgb("#ff9f43", 0)), (340, 100, 580, 350))
    far.shape(sd_circle(460, 225, 48), vgrad(175, 275, rgb("#fff0a8"), rgb("#ff9b42")), (410, 175, 510, 275))
    clouds(far, 5, rgb("#ffb38a", 0.45), 6, (40, 150))
    far_dunes = ridge(230, [(1.1, 10), (2.6, 4)], 5)
    far.heightfield(far_dunes, mix(rgb("#c78a68"), low, 0.25))
    for x, h in ((80, 46), (104, 34), (128, 50), (640, 38), (760, 56), (790, 30)):
        column(far, x, far_dunes(x) + 3, h, mix(rgb("#9e6a52"), low, 0.25))

    mid = Picture(W, H)
    base = ridge(262, [(1.3, 8), (3.4, 3)], 15)
    for cx, w, h, c in ((220, 140, 100, rgb("#b9743e")), (320, 90, 64, rgb("#a8673a")),
                        (690, 120, 82, rgb("#b06e3c"))):
        pyramid(mid, cx, base(cx) + 4, w, h, c)
    arch(mid, 500, base(500) + 2, 70, 70, rgb("#9a5f3c"))
    for x, h in ((440, 52), (560, 44), (870, 60)):
        column(mid, x, base(x) + 3, h, rgb("#a0623e"))
    mid.heightfield(base, vgrad(250, 360, rgb("#d89a5a"), rgb("#b8783e")))
    mid.texture((0, 150, W, H), 0.04, 16, scale=2)

    near = Picture(W, H)
    front = ridge(300, [(1.6, 16), (4.2, 5)], 6)
    for x in (60, 300, 330, 620, 880):
        palm(near, x, front(x) + 6, rnd.uniform(70, 90), rgb("#5f7a34"), rgb("#6a4426"))
    near.heightfield(front, vgrad(270, 360, rgb("#f0b46a"), rgb("#c98446")))
    for _ in range(30):  # wind ripples on the near dune
        x, y = rnd.uniform(0, W), rnd.uniform(0, 40)
        yy = front(x) + 8 + y
        near.shape(sd_round_rect(x - 10, yy - 0.6, x + 10, yy + 0.6, 0.6), rgb("#d99a56"), (x - 11, yy - 2, x + 11, yy + 2))
    near.texture((0, 270, W, H), 0.04, 12, scale=2)
    return far, mid, near


# --- zone 3: snow and a night fortress -----------------------------------------------------------


KEEP = ((0, 190, 46), (30, 62, 96), (120, 156, 120), (175, 200, 70))  # walls and towers: x0, x1, height
WATCHTOWER = ((0, 44, 40), (10, 34, 104))


def fortress(p, g, x0, colour, windows, towers=KEEP):
    for a, b, h in towers:
        p.shape(sd_round_rect(x0 + a, g - h, x0 + b, g, 1), colour, (x0 + a, g - h, x0 + b, g))
        for bx in range(int(x0 + a), int(x0 + b) - 4, 10):  # battlements
            p.shape(sd_round_rect(bx, g - h - 7, bx + 6, g - h + 1, 0.5), colour, (bx, g - h - 8, bx + 7, g - h + 1))
        p.shape(sd_round_rect(x0 + a, g - h, x0 + b, g - h + 2, 0.5), rgb("#dfe6ff", 0.8), (x0 + a, g - h - 1, x0 + b, g - h + 3))
    for wx, wy in windows:
        p.shape(sd_round_rect(x0 + wx, g - wy, x0 + wx + 5, g - wy + 8, 1), rgb("#ffd866"), (x0 + wx - 1, g - wy - 1, x0 + wx + 6, g - wy + 9))
        p.shape(sd_circle(x0 + wx + 2.5, g - wy + 4, 8), rgb("#ffd866", 0.12), (x0 + wx - 8, g - wy - 6, x0 + wx + 13, g - wy + 14))


def snow():
    far = Picture(W, H)
    top, low = rgb("#0b0d2b"), rgb("#3b3f92")
    far.shape(lambda x, y: -1, vgrad(0, 260, top, low))
    rnd = random.Random(9)
    for _ in range(150):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, 210), rnd.uniform(0.5, 1.4)
        far.shape(sd_circle(x, y, r), rgb("#ffffff", rnd.uniform(0.4, 1)), (x - 3, y - 3, x + 3, y + 3))
    far.shape(sd_circle(180, 70, 64), radial(180, 70, 64, rgb("#c9d6ff", 0.45), rgb("#c9d6ff", 0)), (110, 0, 250, 140))
    far.shape(sd_subtract(sd_circle(180, 70, 24), sd_circle(192, 62, 22)), rgb("#f2f4ff"), (150, 40, 210, 100))
    mount = peaks(250, 10, 120, 3)
    far.heightfield(mount, vgrad(130, 300, mix(rgb("#6f76c0"), low, 0.3), mix(rgb("#4a4f99"), low, 0.3)))
    far.heightfield(lambda x: mount(x) + 0.01,
                    lambda x, y: rgb("#d4dbff") if y < mount(x) + 12 else (0, 0, 0, 0))

    mid = Picture(W, H)
    hill = ridge(268, [(1.4, 10), (3.6, 4)], 18)
    fortress(mid, hill(420) + 4, 330, rgb("#2b2e5e"),
             ((40, 72), (52, 72), (132, 92), (144, 92), (132, 62), (90, 26), (20, 22), (180, 26)))
    # A watchtower on the far side of the strip, so the fortress's walls are never out of sight.
    fortress(mid, hill(800) + 4, 770, rgb("#30346a"), ((15, 90), (15, 60), (5, 26), (30, 26)), WATCHTOWER)
    for x in (60, 120, 220, 640, 700, 930):
        tree(mid, x, hill(x) + 5, rnd.uniform(34, 46), rgb("#2c4a6a"), rgb("#2a2440"))
    mid.heightfield(hill, vgrad(240, 360, rgb("#c8d2f4"), rgb("#8e9ad0")))

    near = Picture(W, H)
    front = ridge(300, [(1.4, 12), (3.8, 5)], 8)
    for _ in range(14):
        x = rnd.uniform(0, W)
        h = rnd.uniform(56, 80)
        tree(near, x, front(x) + 8, h, rgb("#1f3f4a"), rgb("#2a2230"))
        near.shape(sd_polygon([(x, front(x) + 8 - h), (x + h * 0.14, front(x) + 8 - h * 0.7), (x - h * 0.14, front(x) + 8 - h * 0.7)]),
                   rgb("#eef2ff"), (x - h * 0.2, front(x) - h, x + h * 0.2, front(x)))
    near.heightfield(front, vgrad(270, 360, rgb("#eef2ff"), rgb("#aab6e8")))
    for _ in range(90):  # falling snow
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(0.8, 1.8)
        near.shape(sd_circle(x, y, r), rgb("#ffffff", 0.7), (x - 3, y - 3, x + 3, y + 3))
    return far, mid, near


ZONES = {1: green, 2: desert, 3: snow}


def lifted(p, rows=LIFT):
    """The picture moved up by `rows`; below, the colour of its last row carries on, darkening."""
    out = Picture(p.w, p.h)
    last = (p.h - 1) * p.w
    mean = [sum(ch[last:last + p.w]) / p.w for ch in (p.r, p.g, p.b, p.a)]
    for y in range(p.h):
        b = y * p.w
        if y + rows < p.h:
            a = (y + rows) * p.w
            out.r[b:b + p.w] = p.r[a:a + p.w]
            out.g[b:b + p.w] = p.g[a:a + p.w]
            out.b[b:b + p.w] = p.b[a:a + p.w]
            out.a[b:b + p.w] = p.a[a:a + p.w]
            continue
        k = 1 - 0.35 * (y + rows - p.h + 1) / rows
        for ch, v in zip((out.r, out.g, out.b), mean):
            ch[b:b + p.w] = [v * k] * p.w
        out.a[b:b + p.w] = [mean[3]] * p.w
    return out


def layers(zone):
    """The zone's Far, Mid and Near layers, as shown in play."""
    return [lifted(p) for p in ZONES[zone]()]


def backdrop(zone, width=640):
    """The zone's three layers over one another, the strip's left `width` pixels."""
    out = Picture(width, H)
    for layer in ZONES[zone]():  # the panels show the lower horizon they were drawn for
        out.paste(crop(layer, width), 0, 0)
    return out


def crop(p, width):
    c = Picture(width, p.h)
    for y in range(p.h):
        a, b = y * p.w, y * width
        c.r[b:b + width] = p.r[a:a + width]
        c.g[b:b + width] = p.g[a:a + width]
        c.b[b:b + width] = p.b[a:a + width]
        c.a[b:b + width] = p.a[a:a + width]
    return c


def template(index, zone, tint):
    order = {"Far": 0, "Mid": 1, "Near": 2}
    layers = []
    for name, speed in SPEEDS.items():
        layers.append({"name": name, "components": [{"type": "BGScroller", "scrollSpeed": speed}],
                       "children": [{"name": f"{name} Sprite", "position": [0, 0, 0], "components": [
                           {"type": "SpriteRenderer", "sprite": f"BG/Zone{zone}{name}", "color": tint,
                            "sortingLayer": "Background", "sortingOrder": order[name]}]}]})
    return {"name": f"BGStage{index:02d}", "active": False, "children": layers}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(root, "assets"))
    args = parser.parse_args()
    sprites = os.path.join(args.assets, "sprites", "BG")
    templates = os.path.join(args.assets, "templates")
    os.makedirs(sprites, exist_ok=True)
    for zone in ZONES:
        for name, picture in zip(SPEEDS, layers(zone)):
            picture.save(os.path.join(sprites, f"Zone{zone}{name}.png"))
        for k, tint in enumerate(TINTS[zone]):
            index = (zone - 1) * 3 + k + 1
            with open(os.path.join(templates, f"BGStage{index:02d}.json"), "w", encoding="utf-8") as f:
                f.write(dumps(template(index, zone, tint)) + "\n")
        print(f"wrote zone {zone}: {sprites}/Zone{zone}{{Far,Mid,Near}}.png and its three BGStage templates")


if __name__ == "__main__":
    main()
