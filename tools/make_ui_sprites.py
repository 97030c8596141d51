#!/usr/bin/env python3
"""Draws the level screen's small pictures as PNGs under assets/sprites/:

    UI/Gun01 ... UI/Gun07   the weapon icons of the two weapon buttons (one per weapon number)
    UI/ButtonIdle           the on-screen controls' panel, at rest
    UI/ButtonLit            the same panel while its control is held or switched on
    FX/CoinFlash            the ring of light around the hero when it picks up a coin
    FX/WeakPlatform         the crumbling ledge: a cracked stone slab on two wooden beams
    FX/WeaponCase           a weapon pickup's supply case (its gun's icon is drawn over it)

    python3 tools/make_ui_sprites.py [--out assets/sprites]

Only the standard library is used. Shapes are drawn four times over in each direction and
averaged, which smooths their edges. The panels are grey so that each button's own colour
tints them; the icons keep their colours. The output is the same on every run.
"""

import argparse
import math
import os
import struct
import zlib

SS = 4  # samples per pixel along each axis


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def shade(c, f):
    """The colour at f of its value (outlines are the shape's colour at about a quarter)."""
    return (c[0] * f, c[1] * f, c[2] * f)


class Canvas:
    """RGBA, premultiplied while drawing; shapes are drawn at SS× and averaged on output."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.w, self.h = width * SS, height * SS
        self.px = [(0.0, 0.0, 0.0, 0.0)] * (self.w * self.h)

    def blend(self, x, y, rgb, a):
        if a <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        i = y * self.w + x
        r, g, b, da = self.px[i]
        k = 1 - a
        self.px[i] = (rgb[0] * a + r * k, rgb[1] * a + g * k, rgb[2] * a + b * k, a + da * k)

    def fill(self, inside, colour, box=None):
        """Fills the samples for which inside(u, v) holds; colour(u, v) gives (rgb, alpha).
        u, v are in output pixels, y down."""
        x0, y0, x1, y1 = box if box else (0, 0, self.width, self.height)
        for sy in range(max(0, int(y0 * SS)), min(self.h, int(math.ceil(y1 * SS)))):
            v = (sy + 0.5) / SS
            for sx in range(max(0, int(x0 * SS)), min(self.w, int(math.ceil(x1 * SS)))):
                u = (sx + 0.5) / SS
                if inside(u, v):
                    rgb, a = colour(u, v)
                    self.blend(sx, sy, rgb, a)

    def png(self):
        raw = bytearray()
        n = SS * SS
        for y in range(self.height):
            raw.append(0)
            for x in range(self.width):
                r = g = b = a = 0.0
                for sy in range(SS):
                    row = (y * SS + sy) * self.w + x * SS
                    for sx in range(SS):
                        pr, pg, pb, pa = self.px[row + sx]
                        r, g, b, a = r + pr, g + pg, b + pb, a + pa
                a /= n
                if a > 0:
                    r, g, b = r / n / a, g / n / a, b / n / a
                raw += bytes(int(max(0, min(1, c)) * 255 + 0.5) for c in (r, g, b, a))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# --- shapes ------------------------------------------------------------------------------------

def in_polygon(points):
    def inside(u, v):
        hit = False
        j = len(points) - 1
        for i in range(len(points)):
            (xi, yi), (xj, yj) = points[i], points[j]
            if (yi > v) != (yj > v) and u < (xj - xi) * (v - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def in_round_rect(x, y, w, h, r):
    def inside(u, v):
        cx = min(max(u, x + r), x + w - r)
        cy = min(max(v, y + r), y + h - r)
        return (u - cx) ** 2 + (v - cy) ** 2 <= r * r and x <= u <= x + w and y <= v <= y + h
    return inside


def in_circle(cx, cy, r):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1


def part(canvas, points, base, outline=0.09, width=1.6):
    """A polygon with a dark outline, a highlight on its upper edge and a shadow below."""
    box = bounds(points)
    top, bottom = box[1], box[3]
    dark = shade(base, 0.25)
    # Outline: the polygon grown by drawing it offset in eight directions, in the dark colour.
    for k in range(8):
        a = k * math.pi / 4
        dx, dy = math.cos(a) * width, math.sin(a) * width
        moved = [(px + dx, py + dy) for px, py in points]
        canvas.fill(in_polygon(moved), lambda u, v: (dark, 1.0), bounds(moved))

    def colour(u, v):
        t = (v - top) / max(1e-6, bottom - top)
        light = mix(shade(base, 1.25), shade(base, 0.7), t)
        return tuple(min(1, c) for c in light), 1.0

    canvas.fill(in_polygon(points), colour, box)


def rect_points(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def glow(canvas, cx, cy, r, rgb, strength=1.0):
    def colour(u, v):
        d = math.hypot(u - cx, v - cy) / r
        return rgb, max(0.0, 1 - d) ** 2 * strength
    canvas.fill(in_circle(cx, cy, r), colour, (cx - r, cy - r, cx + r, cy + r))


# --- weapon icons (128 × 64, muzzle to the right) --------------------------------------------

STEEL = (0.42, 0.47, 0.52)
DARK_STEEL = (0.27, 0.30, 0.34)
WOOD = (0.55, 0.34, 0.18)


def gun01(c):  # machine gun: long barrel, box magazine, stock, yellow band
    part(c, rect_points(14, 26, 26, 10), WOOD)
    part(c, rect_points(36, 22, 46, 14), STEEL)
    part(c, rect_points(80, 26, 38, 5), DARK_STEEL)
    part(c, [(50, 36), (62, 36), (60, 54), (50, 54)], DARK_STEEL)
    part(c, rect_points(66, 22, 6, 14), (0.95, 0.78, 0.2))
    part(c, [(38, 36), (46, 36), (42, 46), (36, 46)], DARK_STEEL)


def gun02(c):  # flame thrower: fuel tank, hose, nozzle, flame
    part(c, rect_points(12, 30, 34, 18), (0.78, 0.22, 0.16))
    part(c, rect_points(44, 26, 44, 12), STEEL)
    part(c, [(86, 24), (104, 27), (104, 37), (86, 40)], DARK_STEEL)
    glow(c, 112, 32, 14, (1.0, 0.6, 0.15))
    part(c, [(104, 28), (122, 26), (114, 32), (124, 38), (104, 36)], (1.0, 0.62, 0.12), width=0.8)


def gun03(c):  # sonic rifle: body with a dish of rings at the muzzle
    part(c, rect_points(16, 28, 22, 10), DARK_STEEL)
    part(c, rect_points(36, 24, 50, 14), (0.25, 0.55, 0.65))
    part(c, [(86, 22), (98, 16), (98, 48), (86, 40)], STEEL)
    for i, r in enumerate((8, 13, 18)):
        glow(c, 104 + i * 4, 32, r * 0.45 + 3, (0.4, 0.95, 1.0), 0.9)
    part(c, [(46, 38), (56, 38), (52, 50), (44, 50)], DARK_STEEL)


def gun04(c):  # shotgun: heavy double barrel, pump, wooden stock
    part(c, [(8, 30), (34, 26), (34, 38), (12, 42)], WOOD)
    part(c, rect_points(32, 24, 26, 14), STEEL)
    part(c, rect_points(56, 24, 62, 6), DARK_STEEL)
    part(c, rect_points(56, 31, 62, 6), DARK_STEEL)
    part(c, rect_points(64, 36, 26, 7), WOOD)


def gun05(c):  # grenade launcher: revolving drum, wide short barrel, green body
    part(c, rect_points(14, 28, 20, 10), DARK_STEEL)
    part(c, rect_points(32, 22, 30, 18), (0.35, 0.5, 0.25))
    part(c, [(44 + 12 * math.cos(a * math.pi / 6), 40 + 12 * math.sin(a * math.pi / 6)) for a in range(12)],
         STEEL)
    part(c, rect_points(60, 20, 50, 16), (0.3, 0.42, 0.22))
    part(c, rect_points(106, 18, 10, 20), DARK_STEEL)


def gun06(c):  # laser cannon: sleek body, red lens, a beam leaving it
    part(c, [(14, 34), (30, 24), (90, 22), (100, 30), (90, 40), (30, 40)], (0.82, 0.84, 0.88))
    part(c, rect_points(44, 40, 10, 10), DARK_STEEL)
    glow(c, 104, 31, 12, (1.0, 0.25, 0.35))
    part(c, [(100, 25), (108, 28), (108, 34), (100, 37)], (1.0, 0.3, 0.4), width=0.8)
    c.fill(lambda u, v: 108 <= u <= 126 and 29.5 <= v <= 32.5, lambda u, v: ((1, 0.75, 0.8), 0.9))


def gun07(c):  # energy launcher: bulky tube with a glowing orb at its mouth
    part(c, rect_points(12, 30, 20, 10), DARK_STEEL)
    part(c, [(30, 20), (92, 18), (98, 24), (98, 42), (92, 46), (30, 44)], (0.35, 0.3, 0.55))
    part(c, rect_points(40, 44, 10, 8), DARK_STEEL)
    glow(c, 104, 32, 18, (0.75, 0.45, 1.0))
    part(c, [(104 + 8 * math.cos(a * math.pi / 8), 32 + 8 * math.sin(a * math.pi / 8)) for a in range(16)],
         (0.85, 0.6, 1.0), width=1.0)


GUNS = [gun01, gun02, gun03, gun04, gun05, gun06, gun07]


# --- panels and effects ----------------------------------------------------------------------

def panel(lit):
    """96 × 96 rounded panel: a darker 3 px border, an inner gradient; lit adds a bright rim."""
    c = Canvas(96, 96)
    border = (0.35, 0.35, 0.38)
    c.fill(in_round_rect(1, 1, 94, 94, 16), lambda u, v: (border, 1.0))
    top, bottom = ((1.0, 1.0, 1.0), (0.72, 0.72, 0.76)) if lit else ((0.86, 0.86, 0.88), (0.55, 0.55, 0.6))
    c.fill(in_round_rect(4, 4, 88, 88, 13), lambda u, v: (mix(top, bottom, (v - 4) / 88), 1.0))
    # A soft sheen across the upper third.
    c.fill(in_round_rect(8, 7, 80, 26, 10), lambda u, v: ((1, 1, 1), 0.28 * (1 - (v - 7) / 26)))
    if lit:
        ring = in_round_rect(4, 4, 88, 88, 13)
        inner = in_round_rect(8, 8, 80, 80, 10)
        c.fill(lambda u, v: ring(u, v) and not inner(u, v), lambda u, v: ((1, 1, 0.85), 0.85))
    return c


def coin_flash():
    """64 × 64 ring of gold light with a white core, fading to nothing at its edge."""
    c = Canvas(64, 64)

    def colour(u, v):
        d = math.hypot(u - 32, v - 32) / 30
        ring = math.exp(-((d - 0.7) / 0.16) ** 2)
        core = max(0.0, 1 - d / 0.45) ** 2 * 0.6
        a = min(1.0, ring + core)
        return mix((1.0, 0.8, 0.25), (1.0, 1.0, 0.9), core / max(a, 1e-6)), a

    c.fill(in_circle(32, 32, 31), colour)
    return c


def weak_platform():
    """240 × 40 (2.4 × 0.4 units, the ledge's collider): a cracked stone slab over wooden beams.
    Drawn light, so that the fade of the ledge reads; its own colours, not tinted."""
    c = Canvas(240, 40)
    stone = (0.66, 0.62, 0.56)
    edge = shade(stone, 0.3)
    c.fill(in_round_rect(0.5, 0.5, 239, 39, 7), lambda u, v: (edge, 1.0))
    # The slab: a gradient from a lit top to a shaded underside.
    c.fill(in_round_rect(3, 3, 234, 34, 5),
           lambda u, v: (mix(shade(stone, 1.3), shade(stone, 0.78), (v - 3) / 34), 1.0))
    # A grassy lip along the top edge.
    c.fill(in_round_rect(3, 3, 234, 7, 3), lambda u, v: (mix((0.55, 0.8, 0.3), (0.33, 0.58, 0.2), (v - 3) / 7), 1.0))
    # Block seams and the cracks that tell the ledge will give way.
    for x in (60, 120, 180):
        c.fill(lambda u, v, x=x: abs(u - x) < 1.2 and 10 <= v <= 36, lambda u, v: (shade(stone, 0.45), 1.0))
    cracks = [[(30, 11), (36, 20), (33, 27), (40, 36)], [(96, 11), (90, 22), (97, 30)],
              [(148, 14), (156, 22), (151, 36)], [(206, 11), (212, 19), (207, 28), (214, 34)]]
    for crack in cracks:
        for (x0, y0), (x1, y1) in zip(crack, crack[1:]):
            def on(u, v, x0=x0, y0=y0, x1=x1, y1=y1):
                dx, dy = x1 - x0, y1 - y0
                t = max(0.0, min(1.0, ((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy)))
                return math.hypot(u - x0 - t * dx, v - y0 - t * dy) < 1.1
            c.fill(on, lambda u, v: (shade(stone, 0.35), 1.0), (min(x0, x1) - 2, min(y0, y1) - 2, max(x0, x1) + 2, max(y0, y1) + 2))
    # A few pebbles of texture.
    for x, y in ((16, 24), (74, 16), (110, 28), (134, 18), (170, 29), (226, 22)):
        c.fill(in_circle(x, y, 1.6), lambda u, v: (shade(stone, 0.62), 1.0))
        c.fill(in_circle(x - 0.6, y - 0.6, 0.7), lambda u, v: (shade(stone, 1.35), 0.8))
    return c


def weapon_case():
    """90 × 60 (0.9 × 0.6 units, the pickup's collider): an olive supply case with steel corners,
    a dark window for the gun's icon, a hazard band along its foot and a bright rim."""
    c = Canvas(90, 60)
    olive, steel = (0.34, 0.42, 0.22), (0.62, 0.66, 0.70)
    c.fill(in_round_rect(1, 1, 88, 58, 7), lambda u, v: (shade(olive, 0.3), 1.0))
    c.fill(in_round_rect(3, 3, 84, 54, 6), lambda u, v: (mix(shade(olive, 1.35), shade(olive, 0.8), (v - 3) / 54), 1.0))
    c.fill(in_round_rect(9, 8, 72, 34, 5), lambda u, v: (shade(olive, 0.35), 1.0))
    c.fill(in_round_rect(11, 10, 68, 30, 4), lambda u, v: (mix((0.16, 0.2, 0.14), (0.08, 0.1, 0.07), (v - 10) / 30), 1.0))
    for x0 in range(4, 86, 10):
        c.fill(in_polygon([(x0, 58), (x0 + 5, 46), (x0 + 10, 46), (x0 + 5, 58)]), lambda u, v: ((0.95, 0.78, 0.15), 1.0),
               (x0 - 1, 45, x0 + 11, 59))
    c.fill(lambda u, v: 45 <= v <= 47 and 3 <= u <= 87, lambda u, v: (shade(olive, 0.3), 1.0))
    for cx, cy in ((7, 7), (83, 7), (7, 53), (83, 53)):
        c.fill(in_circle(cx, cy, 4.5), lambda u, v: (shade(steel, 0.35), 1.0))
        c.fill(in_circle(cx, cy, 3.4), lambda u, v, cy=cy: (mix(shade(steel, 1.3), steel, (v - cy + 3.4) / 6.8), 1.0))
    c.fill(in_round_rect(5, 4, 80, 4, 2), lambda u, v: ((1, 1, 1), 0.3))
    return c


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "assets", "sprites"))
    out = parser.parse_args().out
    pictures = {}
    for i, draw in enumerate(GUNS, start=1):
        c = Canvas(128, 64)
        draw(c)
        pictures["UI/Gun%02d" % i] = c
    pictures["UI/ButtonIdle"] = panel(False)
    pictures["UI/ButtonLit"] = panel(True)
    pictures["FX/CoinFlash"] = coin_flash()
    pictures["FX/WeakPlatform"] = weak_platform()
    pictures["FX/WeaponCase"] = weapon_case()
    for name, canvas in pictures.items():
        path = os.path.join(out, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
        print(path)


if __name__ == "__main__":
    main()
