"""A small anti-aliased painter for the menus' pictures, standard library only.

Shapes are given by signed distance (negative inside), so every edge is smoothed over one
pixel; fills may be flat colours or functions of the pixel (gradients, texture). Pictures are
RGBA with straight alpha, painted "over", and written as PNG with zlib.
"""

import math
import struct
import zlib


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def rgb(hexstr, a=1.0):
    h = hexstr.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


def shade(c, k):
    """The colour at k times its value (k < 1 darker, > 1 lighter towards white)."""
    if k <= 1:
        return (c[0] * k, c[1] * k, c[2] * k, c[3])
    t = clamp(k - 1)
    return (c[0] + (1 - c[0]) * t, c[1] + (1 - c[1]) * t, c[2] + (1 - c[2]) * t, c[3])


def hash01(x, y, seed=0):
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


# --- distances -------------------------------------------------------------------------------


def sd_round_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        ox, oy = max(qx, 0), max(qy, 0)
        return math.hypot(ox, oy) + min(max(qx, qy), 0) - r

    return d


def sd_circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def sd_ellipse(cx, cy, rx, ry):
    # Good enough near the edge for smoothing.
    def d(x, y):
        dx, dy = (x - cx) / rx, (y - cy) / ry
        k = math.hypot(dx, dy)
        if k == 0:
            return -min(rx, ry)
        g = math.hypot(dx / rx, dy / ry)
        return (k - 1) * k / max(g, 1e-6)

    return d


def sd_segment(ax, ay, bx, by, w):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = clamp((px * vx + py * vy) / max(vx * vx + vy * vy, 1e-9))
        return math.hypot(px - vx * t, py - vy * t) - w / 2

    return d


def sd_polygon(pts):
    n = len(pts)

    def d(x, y):
        best = 1e9
        inside = False
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            vx, vy = xj - xi, yj - yi
            px, py = x - xi, y - yi
            t = clamp((px * vx + py * vy) / max(vx * vx + vy * vy, 1e-9))
            dd = (px - vx * t) ** 2 + (py - vy * t) ** 2
            if dd < best:
                best = dd
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        s = math.sqrt(best)
        return -s if inside else s

    return d


def sd_ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - w / 2


def sd_union(*ds):
    return lambda x, y: min(f(x, y) for f in ds)


def sd_subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def sd_inset(d, k):
    return lambda x, y: d(x, y) + k


# --- fills -------------------------------------------------------------------------------------


def vgrad(y0, y1, top, bottom):
    """Top colour at y0 to bottom colour at y1 (y grows downwards)."""

    def f(x, y):
        return mix(top, bottom, clamp((y - y0) / max(y1 - y0, 1e-6)))

    return f


def radial(cx, cy, r, inner, outer):
    def f(x, y):
        return mix(inner, outer, clamp(math.hypot(x - cx, y - cy) / r))

    return f


class Picture:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        n = w * h
        self.r = [fill[0]] * n
        self.g = [fill[1]] * n
        self.b = [fill[2]] * n
        self.a = [fill[3]] * n

    def blend(self, i, c, cov):
        a = c[3] * cov
        if a <= 0:
            return
        da = self.a[i]
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        k = da * (1 - a)
        self.r[i] = (c[0] * a + self.r[i] * k) / oa
        self.g[i] = (c[1] * a + self.g[i] * k) / oa
        self.b[i] = (c[2] * a + self.b[i] * k) / oa
        self.a[i] = oa

    def shape(self, d, fill, bbox=None, soft=1.0):
        """Paints where d < 0; `fill` a colour or f(x, y) -> colour; `soft` widens the edge."""
        if bbox is None:
            bbox = (0, 0, self.w, self.h)
        x0, y0, x1, y1 = (int(max(0, math.floor(bbox[0] - 2))), int(max(0, math.floor(bbox[1] - 2))),
                          int(min(self.w, math.ceil(bbox[2] + 2))), int(min(self.h, math.ceil(bbox[3] + 2))))
        flat = not callable(fill)
        inv = 1.0 / soft
        for y in range(y0, y1):
            py = y + 0.5
            row = y * self.w
            for x in range(x0, x1):
                px = x + 0.5
                dist = d(px, py)
                cov = 0.5 - dist * inv
                if cov <= 0:
                    continue
                if cov > 1:
                    cov = 1
                self.blend(row + x, fill if flat else fill(px, py), cov)

    def heightfield(self, top, fill, x0=0, x1=None, bottom=None):
        """Fills below the curve y = top(x) (per column, smoothed over one pixel)."""
        x1 = self.w if x1 is None else x1
        bottom = self.h if bottom is None else bottom
        flat = not callable(fill)
        for x in range(max(0, x0), min(self.w, x1)):
            px = x + 0.5
            t = top(px)
            ys = max(0, int(math.floor(t)))
            for y in range(ys, min(self.h, int(bottom))):
                cov = clamp(y + 1 - t)
                if cov <= 0:
                    continue
                self.blend(y * self.w + x, fill if flat else fill(px, y + 0.5), cov)

    def texture(self, bbox, amount, seed, mask=None, scale=1):
        """Darkens and lightens pixels a little at random (where the picture is not clear)."""
        x0, y0, x1, y1 = (int(v) for v in bbox)
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                i = y * self.w + x
                if self.a[i] <= 0 or (mask and mask(x + 0.5, y + 0.5) >= 0):
                    continue
                n = (hash01(x // scale, y // scale, seed) - 0.5) * 2 * amount
                self.r[i] = clamp(self.r[i] + n)
                self.g[i] = clamp(self.g[i] + n)
                self.b[i] = clamp(self.b[i] + n)

    def paste(self, other, ox, oy):
        for y in range(other.h):
            ty = y + oy
            if not 0 <= ty < self.h:
                continue
            for x in range(other.w):
                tx = x + ox
                if not 0 <= tx < self.w:
                    continue
                j = y * other.w + x
                if other.a[j] > 0:
                    self.blend(ty * self.w + tx, (other.r[j], other.g[j], other.b[j], other.a[j]), 1)

    def desaturated(self, amount, darken=1.0):
        p = Picture(self.w, self.h)
        for i in range(self.w * self.h):
            l = 0.3 * self.r[i] + 0.59 * self.g[i] + 0.11 * self.b[i]
            p.r[i] = (self.r[i] + (l - self.r[i]) * amount) * darken
            p.g[i] = (self.g[i] + (l - self.g[i]) * amount) * darken
            p.b[i] = (self.b[i] + (l - self.b[i]) * amount) * darken
            p.a[i] = self.a[i]
        return p

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                i = y * self.w + x
                raw += bytes((int(clamp(self.r[i]) * 255 + 0.5), int(clamp(self.g[i]) * 255 + 0.5),
                              int(clamp(self.b[i]) * 255 + 0.5), int(clamp(self.a[i]) * 255 + 0.5)))

        def chunk(tag, data):
            c = tag + data
            return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


# --- house pieces ----------------------------------------------------------------------------


def panel(p, x0, y0, x1, y1, r, base, border=None, bw=3, gloss=True):
    """A rounded panel: a darker border, a subtle inner gradient and a highlight on its top edge."""
    border = border or shade(base, 0.45)
    p.shape(sd_round_rect(x0, y0, x1, y1, r), border, (x0, y0, x1, y1))
    top, bottom = shade(base, 1.18), shade(base, 0.8)
    p.shape(sd_round_rect(x0 + bw, y0 + bw, x1 - bw, y1 - bw, max(r - bw, 1)), vgrad(y0, y1, top, bottom),
            (x0, y0, x1, y1))
    if gloss:
        hl = shade(base, 1.45)
        hl = (hl[0], hl[1], hl[2], 0.55)
        d = sd_subtract(sd_round_rect(x0 + bw, y0 + bw, x1 - bw, y1 - bw, max(r - bw, 1)),
                        sd_round_rect(x0 + bw, y0 + bw + 3, x1 - bw, y1 - bw + 3, max(r - bw, 1)))
        p.shape(d, hl, (x0, y0, x1, y0 + r + bw + 4))


def star_points(cx, cy, ro, ri, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(n * 2):
        a = rot + i * math.pi / n
        rr = ro if i % 2 == 0 else ri
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return pts
