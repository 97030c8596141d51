"""Shared drawing helpers of the boss art tools: shapes in the house style (dark outline of the
shape's own colour, gradient fills), a small skeleton builder and animation key helpers.

    from boss_art import Skeleton, poly, rect, ellipse, shade
"""

import colorsys
import math
import os

from json_layout import dumps

SKELETONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "skeletons")
LINE = 0.07  # outline width of boss parts, units


def hexc(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c * 255)))) for c in rgb)


def parse(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def shade(c, f):
    """The colour at f times its value (f < 1 darker, > 1 lighter and a little paler)."""
    h, s, v = colorsys.rgb_to_hsv(*parse(c[:7]))
    if f > 1:
        s = s * (1 - (f - 1) * 0.6)
    return hexc(colorsys.hsv_to_rgb(h, max(0, s), min(1, v * f)))


def dark(c):
    return shade(c, 0.25)


def _shape(kind, fill, top, outline, width, kw):
    a = {"type": kind, "fill": fill}
    if top:
        a["fillTop"] = top
    if outline:
        a["outline"] = dark(fill)
        a["outlineWidth"] = width
    a.update(kw)
    return a


def poly(points, fill, top=None, outline=True, width=LINE, **kw):
    return _shape("polygon", fill, top, outline, width, dict(points=[[round(x, 3), round(y, 3)] for x, y in points], **kw))


def rect(x, y, w, h, fill, top=None, outline=True, width=LINE, **kw):
    return _shape("rect", fill, top, outline, width, dict(x=round(x, 3), y=round(y, 3), width=w, height=h, **kw))


def ellipse(x, y, w, h, fill, top=None, outline=True, width=LINE, segments=24, **kw):
    return _shape("ellipse", fill, top, outline, width,
                  dict(x=round(x, 3), y=round(y, 3), width=w, height=h, segments=segments, **kw))


def glow(x, y, r, colour, alpha="60"):
    """A soft halo: an outline-free ellipse at low alpha."""
    return ellipse(x, y, r, r, colour + alpha, colour + alpha, outline=False, segments=20)


def star(r_out, r_in, n=8, x=0.0, y=0.0, turn=0.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / n + turn
        pts.append((x + r * math.cos(a), y + r * math.sin(a)))
    return pts


def arc(cx, cy, rx, ry, a0, a1, n=10):
    """Points along an ellipse from angle a0 to a1 (degrees)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rotated(points, deg, ox=0.0, oy=0.0):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c) for x, y in points]


# --- animation keys ------------------------------------------------------------------------------

def rot(*frames, curve=None):
    """Rotate keys from (time, angle) pairs."""
    return [dict({"time": t, "angle": a}, **({"curve": curve} if curve else {})) for t, a in frames]


def move(*frames, curve=None):
    """Translate keys from (time, x, y) triples."""
    return [dict({"time": t, "x": x, "y": y}, **({"curve": curve} if curve else {})) for t, x, y in frames]


def scale(*frames, curve=None):
    return [dict({"time": t, "x": x, "y": y}, **({"curve": curve} if curve else {})) for t, x, y in frames]


def colour(*frames, curve=None):
    return [dict({"time": t, "color": c}, **({"curve": curve} if curve else {})) for t, c in frames]


def show(*frames):
    """Attachment keys from (time, name or None) pairs."""
    return [{"time": t, "name": n} for t, n in frames]


def blink(period, at, length=0.08, dim="#ffffff40"):
    """A light that dims briefly at `at` within a loop of `period`."""
    return colour((0, "#ffffff"), (at, "#ffffff"), (at + length / 2, dim), (at + length, "#ffffff"),
                  (period, "#ffffff"))


class Skeleton:
    """Bones, slots (drawing order back to front) and animations of one skeleton file."""

    def __init__(self, mix=0.08):
        self.mix = mix
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skin = {}
        self.events = set()
        self.animations = {}

    def bone(self, name, parent="root", x=0.0, y=0.0, rotation=0.0):
        b = {"name": name, "parent": parent}
        if x:
            b["x"] = round(x, 3)
        if y:
            b["y"] = round(y, 3)
        if rotation:
            b["rotation"] = rotation
        self.bones.append(b)
        return name

    def slot(self, name, bone, shapes, hidden=False, extra=None):
        """A slot showing `shapes` (one shape or a dict of attachment name → shape); the first
        attachment shows at setup unless `hidden`."""
        if not isinstance(shapes, dict) or "type" in shapes:
            shapes = {name: shapes}
        s = {"name": name, "bone": bone}
        if not hidden:
            s["attachment"] = next(iter(shapes))
        self.slots.append(s)
        self.skin[name] = dict(shapes)
        if extra:
            self.skin[name].update(extra)

    def anim(self, name, duration, bones=None, slots=None, events=()):
        a = {"duration": duration}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        if events:
            a["events"] = [{"time": round(t, 3), "name": n} for t, n in events]
            self.events.update(n for _, n in events)
        self.animations[name] = a

    def doc(self):
        return {"defaultMix": self.mix, "bones": self.bones, "slots": self.slots, "skins": {"default": self.skin},
                "events": {e: {} for e in sorted(self.events)}, "animations": self.animations}

    def write(self, name):
        with open(os.path.join(SKELETONS, name + ".json"), "w") as f:
            f.write(dumps(self.doc()) + "\n")
