#!/usr/bin/env python3
"""Draws the pictures of the menu scene's level-select screen and its popups.

    python3 tools/make_level_select_art.py [--out assets/sprites/UI/LevelSelect]

The zones' backdrops (the gameplay backgrounds of tools/make_backgrounds.py), the world map,
zone emblems, level badges, panels, buttons and icons (locks, hearts, stars, the seven weapons). Standard library only; the same pictures on every
run. Sizes are the sizes they are shown at on the 1280x720 screen (the backdrops are drawn at
half size and shown doubled, as backgrounds are soft anyway).
"""

import argparse
import math
import os
import random

from make_backgrounds import backdrop
from menu_art import (Picture, clamp, hash01, panel, radial, rgb, sd_circle, sd_ellipse, sd_inset,
                      sd_polygon, sd_ring, sd_round_rect, sd_segment, sd_subtract, sd_union, shade,
                      star_points, vgrad)

WHITE = (1, 1, 1, 1)
GOLD = rgb("#ffc93c")
GOLD_DARK = rgb("#9a6a10")
NAVY = rgb("#1d2b53")
INK = rgb("#141b30")

ZONE_COLOURS = [rgb("#4caf50"), rgb("#f08a24"), rgb("#5b8def")]


# --- shapes shared by the map and the emblems --------------------------------------------------


def tree(p, x, ground, h, leaf, trunk):
    p.shape(sd_round_rect(x - h * 0.06, ground - h * 0.45, x + h * 0.06, ground, 1), trunk,
            (x - h * 0.1, ground - h * 0.5, x + h * 0.1, ground))
    for k, (w, t) in enumerate(((0.42, 0.55), (0.34, 0.8), (0.24, 1.0))):
        top = ground - h * t
        base = ground - h * (t - 0.42)
        c = shade(leaf, 0.85 + 0.12 * k)
        p.shape(sd_polygon([(x, top), (x + h * w, base), (x - h * w, base)]), c,
                (x - h * w, top, x + h * w, base))


# --- the world map -----------------------------------------------------------------------------

MAP_W, MAP_H = 456, 500
MAP_INNER = (16, 64, 440, 484)
# The zone buttons' centres on the map (y down), shared with the screen's layout.
MAP_NODES = [(118, 176), (336, 150), (228, 380)]


def blob(cx, cy, r, seed):
    rnd = random.Random(seed)
    parts = [sd_circle(cx, cy, r)]
    for k in range(7):
        a = k * math.tau / 7 + rnd.uniform(-0.3, 0.3)
        parts.append(sd_circle(cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.6, r * rnd.uniform(0.45, 0.6)))
    return sd_union(*parts)


def world_map():
    p = Picture(MAP_W, MAP_H)
    panel(p, 0, 0, MAP_W, MAP_H, 22, rgb("#27406e"), rgb("#0f1a33"), 4)
    x0, y0, x1, y1 = MAP_INNER
    sea = sd_round_rect(x0, y0, x1, y1, 14)
    p.shape(sea, vgrad(y0, y1, rgb("#2f86b8"), rgb("#1d5c8a")), MAP_INNER)
    for k in range(60):
        wx, wy = 20 + hash01(k, 1) * 410, 70 + hash01(k, 2) * 410
        p.shape(sd_segment(wx, wy, wx + 10, wy, 1.6), rgb("#8fd0f0", 0.45), (wx - 2, wy - 2, wx + 12, wy + 2))
    lands = [
        (blob(118, 176, 70, 1), rgb("#5fb356"), rgb("#e8d9a0")),
        (blob(336, 150, 66, 2), rgb("#e8b060"), rgb("#f5dfa8")),
        (blob(228, 380, 72, 3), rgb("#e7eeff"), rgb("#b6c4ec")),
        # Islets off the coasts, so the sea around the three zones is not bare.
        (blob(58, 330, 16, 5), rgb("#6fae5e"), rgb("#e8d9a0")),
        (blob(404, 300, 20, 6), rgb("#d9a85c"), rgb("#f5dfa8")),
        (blob(392, 446, 14, 7), rgb("#c9d4f2"), rgb("#b6c4ec")),
    ]
    for d, fill, shore in lands:
        p.shape(sd_inset(d, -5), shore, MAP_INNER)
        p.shape(d, fill, MAP_INNER)
    p.texture(MAP_INNER, 0.035, 21, mask=lambda x, y: -1, scale=2)
    # Zone details: trees, dunes and a pyramid, peaks.
    for tx, ty in ((80, 130), (150, 128), (70, 215), (165, 222), (100, 240)):
        tree(p, tx, ty, 26, rgb("#2f7d3a"), rgb("#6b4a2e"))
    p.shape(sd_polygon([(376, 104), (404, 140), (348, 140)]), rgb("#c27a3a"), (346, 100, 406, 142))
    p.shape(sd_polygon([(376, 104), (404, 140), (378, 140)]), rgb("#9a5e2c"), (374, 100, 406, 142))
    for cx, cy in ((292, 196), (380, 200)):
        p.shape(sd_ellipse(cx, cy, 22, 7), rgb("#d19a52"), (cx - 24, cy - 9, cx + 24, cy + 9))
    for mx, my, s in ((186, 350, 26), (270, 346, 22), (228, 432, 18), (222, 330, 16)):
        p.shape(sd_polygon([(mx, my - s), (mx + s, my + s * 0.6), (mx - s, my + s * 0.6)]), rgb("#7b86c8"),
                (mx - s, my - s, mx + s, my + s))
        p.shape(sd_polygon([(mx, my - s), (mx + s * 0.35, my - s * 0.45), (mx - s * 0.35, my - s * 0.45)]), WHITE,
                (mx - s, my - s, mx + s, my))
    for tx, ty in ((52, 330), (64, 326)):
        tree(p, tx, ty, 14, rgb("#2f7d3a"), rgb("#6b4a2e"))
    p.shape(sd_ellipse(404, 302, 12, 4), rgb("#c98a3e"), (390, 296, 418, 308))
    # The road between the zones: dots along gentle curves.
    road = [MAP_NODES[0], (230, 120), MAP_NODES[1], (330, 300), MAP_NODES[2]]
    for a, m, b in ((road[0], road[1], road[2]), (road[2], road[3], road[4])):
        for k in range(1, 18):
            t = k / 18
            x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * m[0] + t * t * b[0]
            y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * m[1] + t * t * b[1]
            p.shape(sd_circle(x, y, 3.2), rgb("#5a3a1a"), (x - 5, y - 5, x + 5, y + 5))
            p.shape(sd_circle(x, y - 0.6, 2.2), rgb("#fff1c8"), (x - 4, y - 4, x + 4, y + 4))
    # The header band the title sits on.
    p.shape(sd_round_rect(18, 12, MAP_W - 18, 54, 12), vgrad(12, 54, rgb("#3b5a94"), rgb("#22365f")), (16, 10, MAP_W - 16, 56))
    return p


# --- emblems, badges, icons ------------------------------------------------------------------


def zone_emblem(k):
    p = Picture(112, 112)
    c = ZONE_COLOURS[k]
    p.shape(sd_circle(56, 58, 54), rgb("#000000", 0.35), (0, 0, 112, 112))
    p.shape(sd_circle(56, 54, 52), vgrad(2, 106, shade(GOLD, 1.2), GOLD_DARK), (0, 0, 112, 112))
    p.shape(sd_circle(56, 54, 43), vgrad(10, 98, shade(c, 1.25), shade(c, 0.6)), (0, 0, 112, 112))
    if k == 0:
        tree(p, 56, 84, 52, rgb("#2e7d32"), rgb("#6d4c2f"))
    elif k == 1:
        p.shape(sd_circle(70, 40, 11), rgb("#fff0a0"), (55, 25, 85, 55))
        p.shape(sd_polygon([(50, 36), (82, 82), (18, 82)]), rgb("#ffe1a0"), (16, 34, 84, 84))
        p.shape(sd_polygon([(50, 36), (82, 82), (52, 82)]), rgb("#c98a3e"), (48, 34, 84, 84))
    else:
        p.shape(sd_polygon([(56, 28), (88, 82), (24, 82)]), rgb("#dfe6ff"), (22, 26, 90, 84))
        p.shape(sd_polygon([(56, 28), (88, 82), (58, 82)]), rgb("#9aa8e0"), (54, 26, 90, 84))
        p.shape(sd_polygon([(56, 28), (66, 46), (56, 42), (46, 46)]), WHITE, (44, 26, 68, 48))
    p.shape(sd_subtract(sd_circle(56, 54, 43), sd_circle(56, 60, 43)), rgb("#ffffff", 0.35), (10, 8, 102, 40))
    return p


def padlock(w, h, body=GOLD):
    p = Picture(w, h)
    s = w / 44
    p.shape(sd_ring(w / 2, 18 * s, 11 * s, 5 * s), lambda x, y: rgb("#c7cdd6") if y < 22 * s else (0, 0, 0, 0),
            (0, 0, w, 26 * s))
    p.shape(sd_segment(w / 2 - 11 * s, 18 * s, w / 2 - 11 * s, 26 * s, 5 * s), rgb("#aeb5c0"), (0, 10 * s, w, 30 * s))
    p.shape(sd_segment(w / 2 + 11 * s, 18 * s, w / 2 + 11 * s, 26 * s, 5 * s), rgb("#aeb5c0"), (0, 10 * s, w, 30 * s))
    p.shape(sd_round_rect(2 * s, 22 * s, w - 2 * s, h - 2 * s, 6 * s), shade(body, 0.45), (0, 20 * s, w, h))
    p.shape(sd_round_rect(4.5 * s, 24.5 * s, w - 4.5 * s, h - 4.5 * s, 4.5 * s), vgrad(24 * s, h, shade(body, 1.2), shade(body, 0.7)),
            (0, 20 * s, w, h))
    p.shape(sd_circle(w / 2, 34 * s, 4.5 * s), INK, (0, 20 * s, w, h))
    p.shape(sd_round_rect(w / 2 - 2 * s, 34 * s, w / 2 + 2 * s, 44 * s, 1.5 * s), INK, (0, 20 * s, w, h))
    return p


def level_badge(c):
    p = Picture(104, 104)
    p.shape(sd_round_rect(4, 10, 100, 102, 22), rgb("#000000", 0.35), (0, 0, 104, 104))
    p.shape(sd_round_rect(4, 4, 100, 98, 22), shade(c, 0.4), (0, 0, 104, 104))
    p.shape(sd_round_rect(7, 7, 97, 95, 19), shade(c, 0.7), (0, 0, 104, 104))
    p.shape(sd_round_rect(7, 7, 97, 86, 19), vgrad(7, 86, shade(c, 1.35), shade(c, 0.9)), (0, 0, 104, 104))
    p.shape(sd_subtract(sd_round_rect(9, 9, 95, 84, 17), sd_round_rect(9, 14, 95, 89, 17)), rgb("#ffffff", 0.45), (0, 0, 104, 30))
    return p


def level_locked():
    p = Picture(104, 104)
    stone = rgb("#59606e")
    p.shape(sd_round_rect(4, 10, 100, 102, 22), rgb("#000000", 0.3), (0, 0, 104, 104))
    p.shape(sd_round_rect(4, 4, 100, 98, 22), shade(stone, 0.45), (0, 0, 104, 104))
    p.shape(sd_round_rect(7, 7, 97, 95, 19), vgrad(7, 95, shade(stone, 1.1), shade(stone, 0.75)), (0, 0, 104, 104))
    p.texture((7, 7, 97, 95), 0.05, 31, mask=sd_round_rect(7, 7, 97, 95, 19), scale=2)
    lock = padlock(34, 40, rgb("#9aa3b2"))
    p.paste(lock, 35, 28)
    return p


def level_halo():
    p = Picture(156, 156)
    c = 78
    p.shape(sd_circle(c, c, 76), radial(c, c, 76, rgb("#fff3a0", 0.55), rgb("#ffc93c", 0)), (0, 0, 156, 156))
    for k in range(12):
        a = k * math.tau / 12
        tip = (c + math.cos(a) * 76, c + math.sin(a) * 76)
        l = (c + math.cos(a - 0.14) * 46, c + math.sin(a - 0.14) * 46)
        r = (c + math.cos(a + 0.14) * 46, c + math.sin(a + 0.14) * 46)
        p.shape(sd_polygon([l, tip, r]), rgb("#ffd84a", 0.85), (0, 0, 156, 156))
    p.shape(sd_ring(c, c, 56, 6), GOLD, (0, 0, 156, 156))
    return p


def hero_marker():
    """A pin that points up at the zone the hero has reached, with the hero's head in it."""
    p = Picture(68, 88)
    pin = sd_union(sd_circle(34, 56, 29), sd_polygon([(12, 42), (56, 42), (34, 4)]))
    p.shape(sd_inset(pin, -3), rgb("#000000", 0.3), (0, 0, 68, 88))
    p.shape(pin, rgb("#7a1010"), (0, 0, 68, 88))
    p.shape(sd_inset(pin, 3), vgrad(8, 85, rgb("#ff5a4a"), rgb("#b81c1c")), (0, 0, 68, 88))
    p.shape(sd_circle(34, 57, 20), rgb("#f7f7f7"), (0, 30, 68, 88))
    # The hero's head: skin, an olive helmet and a red headband.
    p.shape(sd_circle(34, 60, 12), rgb("#f0c090"), (10, 36, 58, 84))
    p.shape(sd_subtract(sd_circle(34, 57, 14), sd_round_rect(10, 56, 58, 84, 1)), rgb("#56702c"), (10, 36, 58, 66))
    p.shape(sd_round_rect(20, 54, 48, 58, 1.5), rgb("#d12f2f"), (18, 52, 50, 60))
    p.shape(sd_circle(29, 63, 1.8), INK, (20, 56, 40, 70))
    p.shape(sd_circle(39, 63, 1.8), INK, (30, 56, 48, 70))
    return p


def button(w, h, c):
    p = Picture(w, h)
    r = h * 0.32
    p.shape(sd_round_rect(2, 7, w - 2, h - 1, r), rgb("#000000", 0.35), (0, 0, w, h))
    p.shape(sd_round_rect(2, 2, w - 2, h - 6, r), shade(c, 0.42), (0, 0, w, h))
    p.shape(sd_round_rect(5, 5, w - 5, h - 9, r - 3), shade(c, 0.7), (0, 0, w, h))
    p.shape(sd_round_rect(5, 5, w - 5, h - 16, r - 3), vgrad(5, h - 16, shade(c, 1.3), shade(c, 0.95)), (0, 0, w, h))
    p.shape(sd_subtract(sd_round_rect(8, 7, w - 8, h * 0.55, r - 5), sd_round_rect(8, 12, w - 8, h * 0.55 + 5, r - 5)),
            rgb("#ffffff", 0.5), (0, 0, w, h * 0.6))
    return p


def round_button(d, c, icon):
    p = Picture(d, d)
    m = d / 2
    p.shape(sd_circle(m, m + 3, m - 2), rgb("#000000", 0.35), (0, 0, d, d))
    p.shape(sd_circle(m, m, m - 2), shade(c, 0.42), (0, 0, d, d))
    p.shape(sd_circle(m, m, m - 5), vgrad(5, d - 5, shade(c, 1.3), shade(c, 0.8)), (0, 0, d, d))
    p.shape(sd_subtract(sd_circle(m, m, m - 7), sd_circle(m, m + 5, m - 7)), rgb("#ffffff", 0.45), (0, 0, d, m))
    k = d / 88
    if icon == "prev" or icon == "next":
        sgn = -1 if icon == "prev" else 1
        pts = [(m + sgn * 16 * k, m), (m - sgn * 10 * k, m - 20 * k), (m - sgn * 10 * k, m + 20 * k)]
        p.shape(sd_inset(sd_polygon(pts), -2.5 * k), shade(c, 0.35), (0, 0, d, d))
        p.shape(sd_polygon(pts), WHITE, (0, 0, d, d))
    elif icon == "close":
        for a, b in (((-13, -13), (13, 13)), ((-13, 13), (13, -13))):
            p.shape(sd_segment(m + a[0] * k, m + a[1] * k, m + b[0] * k, m + b[1] * k, 11 * k), shade(c, 0.35), (0, 0, d, d))
            p.shape(sd_segment(m + a[0] * k, m + a[1] * k, m + b[0] * k, m + b[1] * k, 6.5 * k), WHITE, (0, 0, d, d))
    return p


def glow(w, h):
    p = Picture(w, h)
    p.shape(lambda x, y: -1, lambda x, y: rgb("#ffe27a", 0.75 * clamp(1 - math.hypot((x - w / 2) / (w / 2), (y - h / 2) / (h / 2))) ** 1.6))
    return p


def window(w, h, base=rgb("#223a6a")):
    p = Picture(w, h)
    p.shape(sd_round_rect(6, 14, w - 6, h - 2, 30), rgb("#000000", 0.4), (0, 0, w, h))
    panel(p, 6, 6, w - 6, h - 10, 28, base, rgb("#0c1630"), 4)
    p.shape(sd_round_rect(22, 22, w - 22, h - 26, 18), rgb("#0e1a36", 0.35), (0, 0, w, h))
    return p


def ribbon(w, h, c=rgb("#d23c3c")):
    p = Picture(w, h)
    tail = h * 0.5
    for sgn in (-1, 1):
        x_out = w / 2 + sgn * (w / 2 - 2)
        x_in = w / 2 + sgn * (w / 2 - tail - 6)
        pts = [(x_in, h * 0.28), (x_out, h * 0.28), (x_out - sgn * tail * 0.5, h * 0.62), (x_out, h * 0.96), (x_in, h * 0.96)]
        p.shape(sd_polygon(pts), shade(c, 0.6), (0, 0, w, h))
    p.shape(sd_round_rect(tail, 2, w - tail, h * 0.8, 6), shade(c, 0.45), (0, 0, w, h))
    p.shape(sd_round_rect(tail + 3, 5, w - tail - 3, h * 0.8 - 3, 4), vgrad(5, h * 0.8, shade(c, 1.25), shade(c, 0.85)), (0, 0, w, h))
    return p


def mission_row(w, h):
    p = Picture(w, h)
    p.shape(sd_round_rect(1, 1, w - 1, h - 1, h / 2 - 2), rgb("#0a1228", 0.55), (0, 0, w, h))
    p.shape(sd_subtract(sd_round_rect(1, 1, w - 1, h - 1, h / 2 - 2), sd_round_rect(3, 3, w - 3, h - 3, h / 2 - 4)),
            rgb("#7fa2e0", 0.35), (0, 0, w, h))
    return p


def star(d, filled):
    p = Picture(d, d)
    pts = star_points(d / 2, d / 2 + 1, d / 2 - 2, d / 4 - 1)
    if filled:
        p.shape(sd_inset(sd_polygon(pts), -1.5), GOLD_DARK, (0, 0, d, d))
        p.shape(sd_polygon(pts), vgrad(0, d, shade(GOLD, 1.3), rgb("#f29a0e")), (0, 0, d, d))
    else:
        p.shape(sd_inset(sd_polygon(pts), -1.5), rgb("#0a1022", 0.8), (0, 0, d, d))
        p.shape(sd_polygon(pts), rgb("#3a4566"), (0, 0, d, d))
    return p


def heart(w, h, filled):
    p = Picture(w, h)
    s = w / 46
    shape = sd_union(sd_circle(14 * s, 14 * s, 11 * s), sd_circle(32 * s, 14 * s, 11 * s),
                     sd_polygon([(4 * s, 19 * s), (42 * s, 19 * s), (23 * s, 40 * s)]))
    if filled:
        p.shape(sd_inset(shape, -2 * s), rgb("#5a0a14"), (0, 0, w, h))
        p.shape(shape, vgrad(3 * s, 40 * s, rgb("#ff6b7a"), rgb("#c4142c")), (0, 0, w, h))
        p.shape(sd_ellipse(14 * s, 11 * s, 5 * s, 3.5 * s), rgb("#ffffff", 0.6), (0, 0, w, h))
    else:
        p.shape(sd_inset(shape, -2 * s), rgb("#0a1022", 0.8), (0, 0, w, h))
        p.shape(shape, rgb("#3a4566"), (0, 0, w, h))
    return p


def dropdown_box(w, h):
    p = Picture(w, h)
    panel(p, 0, 0, w, h, 14, rgb("#2b4a80"), rgb("#0d1831"), 3)
    p.shape(sd_round_rect(w - h + 4, 6, w - 6, h - 6, 10), rgb("#13234a", 0.6), (0, 0, w, h))
    cx, cy = w - h / 2 - 1, h / 2 + 2
    p.shape(sd_polygon([(cx - 10, cy - 6), (cx + 10, cy - 6), (cx, cy + 7)]), GOLD, (0, 0, w, h))
    return p


def top_bar(w, h):
    p = Picture(w, h)
    p.shape(lambda x, y: -1, vgrad(0, h - 8, rgb("#101a36", 0.92), rgb("#1c2c55", 0.88)), (0, 0, w, h - 8))
    p.shape(sd_round_rect(-4, h - 10, w + 4, h - 6, 1), GOLD, (0, h - 12, w, h - 4))
    p.shape(sd_round_rect(-4, h - 6, w + 4, h, 1), rgb("#000000", 0.3), (0, h - 8, w, h))
    return p


def glass_panel(w, h):
    p = Picture(w, h)
    p.shape(sd_round_rect(3, 9, w - 3, h - 1, 26), rgb("#000000", 0.3), (0, 0, w, h))
    p.shape(sd_round_rect(3, 3, w - 3, h - 5, 26), rgb("#0b1430", 0.9), (0, 0, w, h))
    p.shape(sd_round_rect(6, 6, w - 6, h - 8, 23), vgrad(6, h, rgb("#22386b", 0.82), rgb("#111d3e", 0.82)), (0, 0, w, h))
    p.shape(sd_subtract(sd_round_rect(6, 6, w - 6, h - 8, 23), sd_round_rect(6, 9, w - 6, h - 5, 23)), rgb("#9cc0ff", 0.35),
            (0, 0, w, 40))
    p.shape(sd_round_rect(20, 16, w - 20, 66, 14), vgrad(16, 66, rgb("#34548f", 0.9), rgb("#22386a", 0.9)), (0, 0, w, 70))
    return p


def tag(w, h):
    p = Picture(w, h)
    pts = [(0, 4), (w - 22, 4), (w - 2, h / 2), (w - 22, h - 4), (0, h - 4), (14, h / 2)]
    p.shape(sd_polygon(pts), rgb("#7a4a08"), (0, 0, w, h))
    p.shape(sd_inset(sd_polygon(pts), 3), vgrad(4, h, shade(GOLD, 1.15), rgb("#e08e12")), (0, 0, w, h))
    return p


# --- the seven weapons (right-facing, 180x84) ------------------------------------------------------


def gun(k):
    p = Picture(180, 84)
    steel, dark = rgb("#8a96a8"), rgb("#2f3642")

    def part(x0, y0, x1, y1, c, r=3):
        p.shape(sd_round_rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, r + 2), shade(c, 0.35), (x0 - 4, y0 - 4, x1 + 4, y1 + 4))
        p.shape(sd_round_rect(x0, y0, x1, y1, r), vgrad(y0, y1, shade(c, 1.3), shade(c, 0.75)), (x0 - 2, y0 - 2, x1 + 2, y1 + 2))

    def poly(pts, c):
        d = sd_polygon(pts)
        xs, ys = [q[0] for q in pts], [q[1] for q in pts]
        bb = (min(xs) - 4, min(ys) - 4, max(xs) + 4, max(ys) + 4)
        p.shape(sd_inset(d, -2), shade(c, 0.35), bb)
        p.shape(d, vgrad(bb[1], bb[3], shade(c, 1.25), shade(c, 0.75)), bb)

    if k == 0:  # machine gun
        poly([(10, 34), (40, 30), (40, 46), (16, 56), (8, 52)], rgb("#4a5260"))
        part(38, 28, 120, 46, steel)
        part(118, 33, 168, 40, dark, 2)
        part(60, 44, 76, 70, rgb("#d08a2a"), 2)
        part(84, 44, 94, 58, dark, 2)
        part(70, 22, 100, 28, dark, 2)
    elif k == 1:  # flame thrower
        part(14, 30, 70, 58, rgb("#d33b2c"), 12)
        part(66, 36, 134, 50, steel)
        part(132, 32, 160, 54, dark, 4)
        p.shape(sd_union(sd_circle(168, 43, 9), sd_polygon([(160, 34), (178, 43), (160, 52)])), rgb("#ffb020", 0.95), (150, 28, 180, 58))
        p.shape(sd_circle(168, 43, 4), rgb("#fff2a0"), (160, 36, 176, 50))
        part(86, 48, 98, 68, dark, 2)
    elif k == 2:  # sonic rifle
        poly([(10, 36), (44, 32), (44, 48), (14, 58)], rgb("#2f6f73"))
        part(42, 30, 126, 48, rgb("#35a7a0"))
        part(72, 46, 84, 66, dark, 2)
        for i, r in enumerate((10, 15, 20)):
            p.shape(sd_subtract(sd_ring(128, 39, r, 3.5), sd_circle(112, 39, r + 4)), rgb("#7ff0e6", 1 - i * 0.25), (120, 10, 180, 70))
    elif k == 3:  # shotgun
        poly([(8, 40), (50, 34), (58, 46), (20, 60), (6, 56)], rgb("#8a5a2e"))
        part(50, 32, 170, 39, steel, 2)
        part(50, 40, 170, 46, shade(steel, 0.85), 2)
        part(96, 45, 130, 53, rgb("#8a5a2e"), 3)
        part(62, 44, 72, 62, dark, 2)
    elif k == 4:  # grenade launcher
        poly([(10, 38), (40, 34), (40, 50), (16, 60)], rgb("#4c5a34"))
        part(40, 30, 140, 52, rgb("#6b7d3e"), 6)
        p.shape(sd_circle(80, 44, 18), shade(rgb("#6b7d3e"), 0.35), (58, 22, 102, 66))
        p.shape(sd_circle(80, 44, 15), radial(74, 38, 22, rgb("#9bb05a"), rgb("#4c5a2a")), (60, 24, 100, 64))
        for a in range(6):
            cx, cy = 80 + math.cos(a * 1.047) * 9, 44 + math.sin(a * 1.047) * 9
            p.shape(sd_circle(cx, cy, 3), dark, (cx - 5, cy - 5, cx + 5, cy + 5))
        part(138, 30, 164, 52, dark, 4)
    elif k == 5:  # laser cannon
        part(18, 32, 130, 54, rgb("#dfe6f0"), 8)
        part(40, 26, 110, 34, rgb("#5b8def"), 3)
        part(128, 36, 150, 50, dark, 3)
        p.shape(sd_circle(158, 43, 14), rgb("#4fc3ff", 0.45), (140, 26, 176, 60))
        p.shape(sd_circle(156, 43, 7), rgb("#d8f6ff"), (146, 33, 166, 53))
        part(70, 52, 82, 70, dark, 2)
    else:  # energy launcher
        poly([(10, 40), (42, 32), (42, 52), (14, 58)], rgb("#5a2f86"))
        part(40, 30, 128, 54, rgb("#8a4fd0"), 9)
        part(60, 24, 100, 30, rgb("#ff4fd8"), 2)
        p.shape(sd_circle(148, 42, 22), rgb("#ff6ae8", 0.35), (124, 18, 172, 66))
        p.shape(sd_circle(148, 42, 13), radial(144, 38, 16, rgb("#ffffff"), rgb("#e040fb")), (132, 26, 164, 58))
        part(72, 52, 84, 70, dark, 2)
    return p


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "assets", "sprites", "UI", "LevelSelect"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)

    pictures = {
        # The zones' panels show the country their levels are played in (the gameplay backgrounds).
        "ZoneBG1": lambda: backdrop(1), "ZoneBG2": lambda: backdrop(2), "ZoneBG3": lambda: backdrop(3),
        "WorldMap": world_map, "LevelHalo": level_halo, "LevelLocked": level_locked, "HeroMarker": hero_marker,
        "Lock": lambda: padlock(44, 52), "LockSmall": lambda: padlock(22, 26), "LockBig": lambda: padlock(88, 104),
        "ButtonGreen": lambda: button(300, 88, rgb("#43b54a")), "ButtonOrange": lambda: button(230, 80, rgb("#f08a24")),
        "ButtonBlue": lambda: button(180, 72, rgb("#3d7be0")),
        "ButtonPrev": lambda: round_button(84, rgb("#3d7be0"), "prev"),
        "ButtonNext": lambda: round_button(84, rgb("#3d7be0"), "next"),
        "ButtonClose": lambda: round_button(68, rgb("#e0453d"), "close"),
        "Glow": lambda: glow(420, 170), "Window": lambda: window(860, 590), "SmallWindow": lambda: window(660, 330),
        "Ribbon": lambda: ribbon(520, 92), "MissionRow": lambda: mission_row(560, 62),
        "StarOn": lambda: star(46, True), "StarOff": lambda: star(46, False),
        "HeartOn": lambda: heart(46, 42, True), "HeartOff": lambda: heart(46, 42, False),
        "Dropdown": lambda: dropdown_box(240, 60), "TopBar": lambda: top_bar(1280, 96),
        "GlassPanel": lambda: glass_panel(748, 492), "Tag": lambda: tag(300, 60),
        "WeaponFrame": lambda: window(236, 150, rgb("#1b2e58")),
    }
    for k in range(len(ZONE_COLOURS)):
        pictures["Zone%d" % (k + 1)] = (lambda k=k: zone_emblem(k))
        pictures["ZoneLocked%d" % (k + 1)] = (lambda k=k: zone_emblem(k).desaturated(0.85, 0.6))
    for k in range(len(ZONE_COLOURS)):
        pictures["Level%d" % (k + 1)] = (lambda k=k: level_badge(ZONE_COLOURS[k]))
    for k in range(7):
        pictures["Gun%d" % (k + 1)] = (lambda k=k: gun(k))
    for name, make in pictures.items():
        make().save(os.path.join(args.out, name + ".png"))
        print("wrote", name)


if __name__ == "__main__":
    main()
