#!/usr/bin/env python3
"""Draws the game's icon: a rounded badge with a dusk sky, a hill, and the hero's blue rifle
firing a shot with a bright muzzle flash. One list of shapes becomes both the SVG and the PNGs
(48, 128 and 256 pixels), so that they always agree.

    python3 tools/make_icons.py      # writes dist/icons/gunline.svg and gunline-{48,128,256}.png
"""

import os

from menu_art import (Picture, rgb, sd_circle, sd_polygon, sd_round_rect, vgrad)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dist", "icons")
S = 256  # the drawing's own units

# (kind, geometry, fill, outline colour, outline width); a fill is a colour or ("v", top, bottom).
SHAPES = [
    ("rrect", (8, 8, 248, 248, 52), ("v", "#ff9a3c", "#5a2a6a"), "#2a1030", 8),
    ("circle", (178, 92, 34), "#ffe08a", None, 0),
    ("poly", [(8, 200), (70, 160), (130, 176), (190, 150), (248, 172), (248, 250), (8, 250)],
     ("v", "#5a9a3a", "#2c5a20"), None, 0),
    # The shot: a streak and its bullet.
    ("poly", [(150, 104), (236, 84), (238, 94), (152, 116)], "#fff2b0", None, 0),
    ("circle", (236, 89, 9), "#ffffff", "#ffb020", 3),
    # The muzzle flash.
    ("poly", [(126, 112), (150, 84), (152, 104), (180, 96), (160, 118), (176, 138), (150, 128),
              (140, 150), (134, 126)], "#ffd040", "#c05010", 3),
    # The rifle: stock, body, barrel, magazine and grip, outlined dark.
    ("poly", [(30, 166), (64, 138), (84, 150), (56, 182)], ("v", "#8a5a30", "#5a3418"), "#20140a", 5),
    ("poly", [(60, 142), (120, 110), (132, 128), (74, 160)], ("v", "#6aa0d8", "#3a6ea8"), "#0e1c30", 5),
    ("poly", [(118, 112), (140, 100), (146, 112), (126, 124)], "#5a6470", "#0e1c30", 4),
    ("poly", [(86, 150), (100, 142), (112, 170), (98, 178)], "#3a4450", "#0e1c30", 4),
    ("poly", [(70, 156), (80, 152), (90, 176), (80, 180)], "#2a3038", "#0e1c30", 4),
]


def fill_svg(fill, defs, n):
    if isinstance(fill, tuple):
        gid = "g%d" % n
        defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                    '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, fill[1], fill[2]))
        return "url(#%s)" % gid
    return fill


def svg():
    defs, body = [], []
    for n, (kind, geo, fill, line, width) in enumerate(SHAPES):
        f = fill_svg(fill, defs, n)
        stroke = ' stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (line, width) if line else ""
        if kind == "rrect":
            x0, y0, x1, y1, r = geo
            body.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>'
                        % (x0, y0, x1 - x0, y1 - y0, r, f, stroke))
        elif kind == "circle":
            body.append('<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (geo[0], geo[1], geo[2], f, stroke))
        else:
            pts = " ".join("%g,%g" % p for p in geo)
            body.append('<polygon points="%s" fill="%s"%s/>' % (pts, f, stroke))
    # The hill and everything on it stay inside the badge.
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n'
            '<defs>%s<clipPath id="badge"><rect x="8" y="8" width="240" height="240" rx="52"/></clipPath></defs>\n'
            '%s\n<g clip-path="url(#badge)">\n%s\n</g>\n</svg>\n'
            % (S, S, S, S, "".join(defs), body[0], "\n".join(body[1:])))


def png(size):
    k = size / S
    p = Picture(size, size)
    badge = sd_round_rect(8 * k, 8 * k, 248 * k, 248 * k, 52 * k)
    for kind, geo, fill, line, width in SHAPES:
        if kind == "rrect":
            x0, y0, x1, y1, r = (v * k for v in geo)
            d, box = sd_round_rect(x0, y0, x1, y1, r), (x0, y0, x1, y1)
        elif kind == "circle":
            cx, cy, r = (v * k for v in geo)
            d, box = sd_circle(cx, cy, r), (cx - r, cy - r, cx + r, cy + r)
        else:
            pts = [(x * k, y * k) for x, y in geo]
            d = sd_polygon(pts)
            box = (min(x for x, _ in pts), min(y for _, y in pts), max(x for x, _ in pts), max(y for _, y in pts))
        clipped = d if kind == "rrect" else (lambda f: lambda x, y: max(f(x, y), badge(x, y)))(d)
        f = vgrad(box[1], box[3], rgb(fill[1]), rgb(fill[2])) if isinstance(fill, tuple) else rgb(fill)
        w = width * k
        if line and w > 0:
            grown = (lambda f, w: lambda x, y: f(x, y) - w / 2)(clipped, w)
            p.shape(grown, rgb(line), (box[0] - w, box[1] - w, box[2] + w, box[3] + w))
            inner = (lambda f, w: lambda x, y: f(x, y) + w / 2)(clipped, w)
            p.shape(inner, f, box)
        else:
            p.shape(clipped, f, box)
    return p


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "gunline.svg"), "w") as f:
        f.write(svg())
    for size in (48, 128, 256):
        png(size).save(os.path.join(OUT, "gunline-%d.png" % size))


if __name__ == "__main__":
    main()
