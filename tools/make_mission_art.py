#!/usr/bin/env python3
"""Draws the missions' screen pieces as PNGs under assets/sprites/UI/:

    python3 tools/make_mission_art.py [--out assets/sprites/UI]

  MissionHudPanel    the HUD's panel of the level's three missions (400 x 120)
  MissionHudIcon     the target before each of its rows (20 x 20)
  MissionSlot        a mission row of the completion popup (600 x 56)
  MissionMarkSocket  the empty ring at the start of a row (40 x 40)
  MissionMarkDone    the check mark that grows into it when the mission is complete (40 x 40)
  MissionStarSocket  a star's empty place below the rows (96 x 96; the middle one 106 x 106)
  MissionStar        the star that grows into it (96 x 96; the middle one 106 x 106)
  MissionCoin        the coin beside a row's reward (26 x 26)
  ComboBadge         the HUD's kill-streak badge (170 x 60)

Each picture is drawn at the size it is shown at 1280 x 720, so nothing is stretched. Shapes
are signed-distance fields, so their edges are smooth at any size. Only the standard library
is used; the PNG is written with zlib. The output is the same on every run.
"""

import argparse
import math
import os
import struct
import zlib

# --- colours ---------------------------------------------------------------------------------


def hex_rgba(s, a=1.0):
    s = s.lstrip("#")
    return (int(s[0:2], 16) / 255, int(s[2:4], 16) / 255, int(s[4:6], 16) / 255, a)


def mix(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


# --- distance fields (pixels; negative inside) ----------------------------------------------


def sd_round_rect(x, y, cx, cy, hw, hh, r):
    qx = abs(x - cx) - (hw - r)
    qy = abs(y - cy) - (hh - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_segment(x, y, ax, ay, bx, by):
    px, py = x - ax, y - ay
    dx, dy = bx - ax, by - ay
    h = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - dx * h, py - dy * h)


def sd_polygon(x, y, pts):
    d = min(sd_segment(x, y, *pts[i], *pts[(i + 1) % len(pts)]) for i in range(len(pts)))
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return -d if inside else d


def star_points(cx, cy, outer, inner, n=5):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# --- canvas ------------------------------------------------------------------------------------


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * w for _ in range(h)]

    def layer(self, sdf, paint, grow=0.0):
        """Composites `paint(x, y)` over the picture where `sdf` (grown by `grow`) is inside."""
        for j in range(self.h):
            row = self.px[j]
            y = j + 0.5
            for i in range(self.w):
                x = i + 0.5
                cover = max(0.0, min(1.0, 0.5 - (sdf(x, y) - grow)))
                if cover <= 0:
                    continue
                r, g, b, a = paint(x, y)
                a *= cover
                dr, dg, db, da = row[i]
                oa = a + da * (1 - a)
                if oa <= 0:
                    continue
                row[i] = (
                    (r * a + dr * da * (1 - a)) / oa,
                    (g * a + dg * da * (1 - a)) / oa,
                    (b * a + db * da * (1 - a)) / oa,
                    oa,
                )

    def png(self, path):
        raw = bytearray()
        for row in self.px:
            raw.append(0)
            for r, g, b, a in row:
                raw += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in (r, g, b, a))

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
            f.write(chunk(b"IEND", b""))


def vertical(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, (y - y0) / max(1.0, y1 - y0))


def solid(c):
    return lambda x, y: c


# --- panels ------------------------------------------------------------------------------------


def panel(w, h, radius, top, bottom, border, highlight, border_width=2.5):
    """A rounded panel: darker border, inner gradient, a light line under its top edge."""
    c = Canvas(w, h)
    cx, cy, hw, hh = w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5
    outer = lambda x, y: sd_round_rect(x, y, cx, cy, hw, hh, radius)
    inner = lambda x, y: sd_round_rect(x, y, cx, cy, hw - border_width, hh - border_width,
                                       radius - border_width)
    c.layer(outer, solid(border))
    c.layer(inner, vertical(top, bottom, border_width, h - border_width))
    # The highlight: a thin band just inside the top edge, fading out to the sides.
    band = lambda x, y: max(inner(x, y), abs(y - (border_width + 2.5)) - 1.0)
    c.layer(band, lambda x, y: (*highlight[:3], highlight[3] * (1 - abs(x - cx) / hw) ** 0.5))
    return c


def hud_panel():
    return panel(400, 120, 12, hex_rgba("#24344f", 0.82), hex_rgba("#142033", 0.86),
                 hex_rgba("#0b1220", 0.95), hex_rgba("#7fa6d9", 0.55))


def slot_row():
    return panel(600, 56, 14, hex_rgba("#2f4263"), hex_rgba("#1d2b44"), hex_rgba("#0c1424"),
                 hex_rgba("#9cc0ef", 0.5))


def combo_badge():
    c = Canvas(170, 60)
    cx, cy = 85, 30
    outer = lambda x, y: sd_round_rect(x, y, cx, cy, 84, 29, 29)
    inner = lambda x, y: sd_round_rect(x, y, cx, cy, 81, 26, 26)
    c.layer(outer, solid(hex_rgba("#4a1206")))
    c.layer(inner, vertical(hex_rgba("#ff9a2e"), hex_rgba("#d2351a"), 4, 56))
    # Glossy upper half.
    gloss = lambda x, y: max(sd_round_rect(x, y, cx, 17, 74, 10, 10), inner(x, y))
    c.layer(gloss, vertical(hex_rgba("#fff3c0", 0.55), hex_rgba("#ffd080", 0.05), 7, 27))
    # Speed streaks at the left end.
    for k, (y0, ln) in enumerate(((21, 12), (30, 17), (39, 10))):
        seg = lambda x, y, y0=y0, ln=ln: sd_segment(x, y, 12, y0, 12 + ln, y0) - 1.6
        c.layer(seg, solid(hex_rgba("#fff1c4", 0.8)))
    return c


# --- marks -----------------------------------------------------------------------------------


def ring_socket(size):
    c = Canvas(size, size)
    m = size / 2
    c.layer(lambda x, y: sd_circle(x, y, m, m, m - 1), solid(hex_rgba("#0a111e", 0.9)))
    c.layer(lambda x, y: sd_circle(x, y, m, m, m - 3.5), vertical(hex_rgba("#0f1828"), hex_rgba("#223350"), 3, size - 3))
    ring = lambda x, y: abs(sd_circle(x, y, m, m, m - 8)) - 1.2
    c.layer(ring, solid(hex_rgba("#3d5479", 0.9)))
    return c


def check_mark(size):
    c = Canvas(size, size)
    m = size / 2
    c.layer(lambda x, y: sd_circle(x, y, m, m, m - 1), solid(hex_rgba("#103a17")))
    c.layer(lambda x, y: sd_circle(x, y, m, m, m - 3.5),
            vertical(hex_rgba("#7be36a"), hex_rgba("#21902f"), 3, size - 3))
    # Highlight crescent on the upper left.
    hl = lambda x, y: max(sd_circle(x, y, m - 3, m - 4, m - 9), -sd_circle(x, y, m + 1, m + 1, m - 7))
    c.layer(hl, solid(hex_rgba("#e8ffd8", 0.45)))
    pts = ((size * 0.28, size * 0.52), (size * 0.44, size * 0.68), (size * 0.74, size * 0.34))
    tick = lambda x, y: min(sd_segment(x, y, *pts[0], *pts[1]), sd_segment(x, y, *pts[1], *pts[2]))
    c.layer(lambda x, y: tick(x + 0.0, y - 1.5) - size * 0.085, solid(hex_rgba("#0d3313", 0.7)))
    c.layer(lambda x, y: tick(x, y) - size * 0.085, solid(hex_rgba("#103a17")))
    c.layer(lambda x, y: tick(x, y) - size * 0.06, solid(hex_rgba("#ffffff")))
    return c


def star(size, socket):
    c = Canvas(size, size)
    m = size / 2
    cy = m + size * 0.03
    outer = star_points(m, cy, size * 0.47, size * 0.21)
    shape = lambda x, y: sd_polygon(x, y, outer)
    if socket:
        c.layer(shape, solid(hex_rgba("#070c16", 0.85)), grow=0.5)
        c.layer(shape, vertical(hex_rgba("#162239"), hex_rgba("#2a3c5d"), 0, size), grow=-3.0)
        c.layer(lambda x, y: abs(shape(x, y) + 6.5) - 1.0, solid(hex_rgba("#3b5277", 0.8)))
        return c
    c.layer(shape, solid(hex_rgba("#5a3608")), grow=0.5)
    c.layer(shape, vertical(hex_rgba("#ffe27a"), hex_rgba("#f0a020"), size * 0.1, size * 0.9), grow=-3.0)
    # Facets: each arm's right half in shadow, so the star reads as raised.
    tips = star_points(m, cy, size * 0.47 - 4, size * 0.21 - 2)
    for k in range(0, 10, 2):
        tip, nxt = tips[k], tips[(k + 1) % 10]
        tri = [(m, cy), tip, nxt]
        c.layer(lambda x, y, tri=tri: sd_polygon(x, y, tri), solid(hex_rgba("#c9780f", 0.35)))
    # A shine on the upper left.
    c.layer(lambda x, y: max(sd_circle(x, y, m - size * 0.12, cy - size * 0.12, size * 0.1), shape(x, y) + 3),
            solid(hex_rgba("#fffbe0", 0.75)))
    return c


def coin(size):
    c = Canvas(size, size)
    m = size / 2
    c.layer(lambda x, y: sd_circle(x, y, m, m, m - 0.5), solid(hex_rgba("#6b4205")))
    c.layer(lambda x, y: sd_circle(x, y, m, m, m - 2.2), vertical(hex_rgba("#ffe680"), hex_rgba("#e39a16"), 2, size - 2))
    c.layer(lambda x, y: abs(sd_circle(x, y, m, m, m - 5.5)) - 0.8, solid(hex_rgba("#b8730c", 0.9)))
    bar = lambda x, y: sd_round_rect(x, y, m, m, size * 0.09, size * 0.22, size * 0.08)
    c.layer(bar, solid(hex_rgba("#b8730c")))
    c.layer(lambda x, y: sd_circle(x, y, m - size * 0.18, m - size * 0.2, size * 0.08), solid(hex_rgba("#fffbe0", 0.8)))
    return c


def hud_icon(size):
    c = Canvas(size, size)
    m = size / 2
    c.layer(lambda x, y: abs(sd_circle(x, y, m, m, m - 3)) - 2.2, solid(hex_rgba("#3b1e04")))
    c.layer(lambda x, y: abs(sd_circle(x, y, m, m, m - 3)) - 1.2, solid(hex_rgba("#ffb53a")))
    c.layer(lambda x, y: sd_circle(x, y, m, m, 3.2), solid(hex_rgba("#3b1e04")))
    c.layer(lambda x, y: sd_circle(x, y, m, m, 2.2), solid(hex_rgba("#ffd36a")))
    return c


PIECES = {
    "MissionHudPanel": hud_panel,
    "MissionHudIcon": lambda: hud_icon(20),
    "MissionSlot": slot_row,
    "MissionMarkSocket": lambda: ring_socket(40),
    "MissionMarkDone": lambda: check_mark(40),
    "MissionStarSocket": lambda: star(96, True),
    "MissionStar": lambda: star(96, False),
    "MissionStarLarge": lambda: star(106, False),
    "MissionStarSocketLarge": lambda: star(106, True),
    "MissionCoin": lambda: coin(26),
    "ComboBadge": combo_badge,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "assets", "sprites", "UI"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, draw in PIECES.items():
        draw().png(os.path.join(args.out, name + ".png"))


if __name__ == "__main__":
    main()
