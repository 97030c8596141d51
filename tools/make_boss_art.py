#!/usr/bin/env python3
"""Draws the bosses and their pieces as skeletons (assets/skeletons/*.json).

    python3 tools/make_boss_art.py [--only BigBoss01]

Each boss is a function below that builds a Rig (bones, slots with their shapes, animations)
and returns it; ART maps skeleton names to them. Every animation and event name the boss's
code plays or waits for is here (--check-assets proves it). Boss art faces left (toward −x)
at a positive horizontal scale; a boss's root sits on the floor under its middle.

House style: dark outlines at a quarter of the fill's value, three tones per surface (a base,
a gradient toward a lighter top, dark undersides), glowing parts in warm reds and oranges, and
every animation with a wind-up before its blow and a settle after it.
"""

import argparse
import colorsys
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from json_layout import dumps  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "skeletons")
LINE = 0.07  # outline width of the big bosses, units


# --- colours and shapes ------------------------------------------------------------------------

def hexc(rgb, alpha=None):
    s = "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c * 255)))) for c in rgb)
    if alpha is not None:
        s += "%02x" % max(0, min(255, int(round(alpha * 255))))
    return s


def parse(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def shade(c, f):
    """The colour at f times its value (f < 1 darker, > 1 lighter and a little paler)."""
    h, s, v = colorsys.rgb_to_hsv(*parse(c))
    if f > 1:
        s = s * (1 - (f - 1) * 0.5)
    return hexc(colorsys.hsv_to_rgb(h, max(0, s), min(1, v * f)))


def dark(c):
    return shade(c, 0.25)


def shape(kind, fill, top=None, outline=True, line=LINE, **kw):
    a = {"type": kind, "fill": fill}
    if top:
        a["fillTop"] = top
    if outline:
        a["outline"] = dark(fill[:7])
        a["outlineWidth"] = line
    a.update({k: (round(v, 3) if isinstance(v, float) else v) for k, v in kw.items()})
    return a


def poly(points, fill, top=None, outline=True, **kw):
    return shape("polygon", fill, top, outline, points=[[round(x, 3), round(y, 3)] for x, y in points], **kw)


def rect(x, y, w, h, fill, top=None, outline=True, **kw):
    return shape("rect", fill, top, outline, x=x, y=y, width=w, height=h, **kw)


def ellipse(x, y, w, h, fill, top=None, outline=True, segments=24, **kw):
    return shape("ellipse", fill, top, outline, x=x, y=y, width=w, height=h, segments=segments, **kw)


def arc_points(cx, cy, rx, ry, a0, a1, n):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / (n - 1))),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / (n - 1)))) for i in range(n)]


# --- the rig -------------------------------------------------------------------------------------

class Rig:
    def __init__(self):
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skin = {}
        self.events = {}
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

    def slot(self, name, bone, attachment, visible=True):
        """A slot drawn in the order added (later on top), showing `attachment`."""
        s = {"name": name, "bone": bone}
        if visible:
            s["attachment"] = name
        self.slots.append(s)
        self.skin[name] = {name: attachment}

    def event(self, name):
        self.events[name] = {}

    def anim(self, name, duration, bones=None, slots=None, events=None):
        a = {"duration": duration}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        if events:
            a["events"] = [{"time": t, "name": n} for t, n in events]
        self.animations[name] = a

    def json(self):
        return {"defaultMix": 0, "bones": self.bones, "slots": self.slots,
                "skins": {"default": self.skin}, "events": self.events,
                "animations": self.animations}


def keys(kind, frames, curve="InOutQuad"):
    """Timeline keys: rotate frames are (t, angle); translate and scale frames (t, x, y)."""
    out = []
    for f in frames:
        k = {"time": f[0]}
        if kind == "rotate":
            k["angle"] = f[1]
        else:
            k["x"], k["y"] = f[1], f[2]
        if curve:
            k["curve"] = curve
        out.append(k)
    return out


def rot(*frames, curve="InOutQuad"):
    return {"rotate": keys("rotate", frames, curve)}


def move(*frames, curve="InOutQuad"):
    return {"translate": keys("translate", frames, curve)}


def grow(*frames, curve="InOutQuad"):
    return {"scale": keys("scale", frames, curve)}


def merge(*tracks):
    out = {}
    for t in tracks:
        out.update(t)
    return out


def tint(*frames):
    """A slot colour timeline: (t, "#rrggbb[aa]")."""
    return {"color": [{"time": t, "color": c} for t, c in frames]}


def show(*frames):
    """A slot attachment timeline: (t, name or None)."""
    return {"attachment": [{"time": t, "name": n} for t, n in frames]}


# --- BigBoss01: the iron giant ---------------------------------------------------------------------

def big_boss01():
    """Zone 1's boss: a hulking riveted war machine in olive bronze, a furnace glowing in its
    chest and visor, twin exhaust stacks on its back, a belly cannon and two telescoping piston
    arms. The front (left) arm punches along the ground, the back arm swings high."""
    r = Rig()
    armour, steel, joint = "#76823e", "#5a626e", "#30353d"
    glow, ember, brass = "#ff5a2a", "#ffc04a", "#b8923a"
    r.bone("hips", y=2.0)
    r.bone("legB", "hips", 0.75, -0.15)
    r.bone("legF", "hips", -0.75, -0.15)
    r.bone("torso", "hips", 0, 0.3)
    r.bone("stack", "torso", 1.05, 2.3)
    r.bone("shoulderB", "torso", 1.05, 2.05)
    r.bone("upperB", "shoulderB")
    r.bone("foreB", "upperB", 0, -1.3)
    r.bone("cannon", "torso", -1.05, 0.35)
    r.bone("core", "torso", -0.35, 1.35)
    r.bone("head", "torso", -0.35, 2.6)
    r.bone("jaw", "head", -0.15, -0.25)
    r.bone("shoulderF", "torso", -1.05, 2.05)
    r.bone("upperF", "shoulderF")
    r.bone("foreF", "upperF", 0, -1.3)

    def arm(side, tone):
        sh, up, fo = "shoulder" + side, "upper" + side, "fore" + side
        r.slot("piston" + side, up, rect(0, -2.5, 0.32, 2.5, shade(steel, 1.2), shade(steel, 1.7)))
        r.slot("upperArm" + side, up, rect(0, -0.65, 0.78, 1.4, shade(tone, 0.9), shade(tone, 1.25)))
        r.slot("elbow" + side, up, ellipse(0, -1.3, 0.7, 0.6, joint, shade(joint, 1.8)))
        r.slot("foreArm" + side, fo, poly([(-0.5, -0.05), (0.5, -0.05), (0.58, -1.25), (-0.58, -1.25)],
                                          tone, shade(tone, 1.35)))
        r.slot("foreBand" + side, fo, rect(0, -0.75, 1.22, 0.2, brass, shade(brass, 1.4)))
        r.slot("fist" + side, fo, poly([(-0.62, -1.2), (0.62, -1.2), (0.72, -1.75), (0.5, -2.15),
                                        (-0.5, -2.15), (-0.72, -1.75)], shade(steel, 0.95), shade(steel, 1.5)))
        r.slot("knuckles" + side, fo, rect(0, -2.0, 1.1, 0.16, joint, None))
        r.slot("pauldron" + side, sh, poly(arc_points(0, 0.05, 0.78, 0.55, -10, 190, 12), tone, shade(tone, 1.45)))
        r.slot("pauldronRivet" + side, sh, ellipse(0, 0.28, 0.16, 0.16, brass, shade(brass, 1.5), line=0.04))

    # back arm and leg first (behind the body), darker
    arm("B", shade(armour, 0.78))
    r.slot("thighB", "legB", rect(0, -0.45, 0.9, 1.0, shade(steel, 0.8), shade(steel, 1.1)))
    r.slot("bootB", "legB", poly([(-0.85, -1.85), (0.65, -1.85), (0.6, -1.2), (0.2, -0.95), (-0.55, -1.0)],
                                 shade(armour, 0.72), shade(armour, 1.0)))
    r.slot("stackL", "stack", rect(-0.15, 0.6, 0.34, 1.2, steel, shade(steel, 1.6)))
    r.slot("stackR", "stack", rect(0.3, 0.45, 0.34, 0.9, steel, shade(steel, 1.6)))
    r.slot("stackTopL", "stack", rect(-0.15, 1.22, 0.44, 0.14, joint, None))
    r.slot("stackTopR", "stack", rect(0.3, 0.92, 0.44, 0.14, joint, None))
    r.slot("stackSmoke", "stack", ellipse(-0.15, 1.6, 0.5, 0.4, "#9aa0a855", "#d0d4d855", outline=False))
    r.slot("torso", "torso", poly([(-1.3, -0.4), (1.3, -0.4), (1.75, 1.1), (1.6, 2.3), (0.95, 2.65),
                                   (-0.95, 2.65), (-1.6, 2.3), (-1.75, 1.1)], armour, shade(armour, 1.35)))
    r.slot("torsoShade", "torso", poly([(-1.3, -0.4), (1.3, -0.4), (1.62, 0.6), (-1.62, 0.6)],
                                       shade(armour, 0.62), outline=False))
    r.slot("chestPlate", "torso", poly([(-1.45, 1.0), (0.2, 1.0), (0.45, 2.0), (0.1, 2.45), (-1.2, 2.45),
                                        (-1.55, 2.0)], shade(armour, 1.1), shade(armour, 1.55)))
    for i, (x, y) in enumerate([(-1.3, 2.25), (0.0, 2.3), (-1.35, 1.2), (0.15, 1.15), (1.2, 2.1), (1.35, 0.9)]):
        r.slot("rivet%d" % i, "torso", ellipse(x, y, 0.14, 0.14, brass, shade(brass, 1.6), line=0.035))
    for i in range(3):
        r.slot("vent%d" % i, "torso", rect(0.95, 1.75 - i * 0.28, 0.7, 0.13, joint, None, outline=False))
    r.slot("belt", "torso", rect(0, -0.2, 2.9, 0.42, joint, shade(joint, 1.7)))
    r.slot("buckle", "torso", rect(-0.55, -0.2, 0.5, 0.5, brass, shade(brass, 1.5)))
    r.slot("coreRing", "core", ellipse(0, 0, 1.0, 1.0, steel, shade(steel, 1.6)))
    r.slot("coreGlow", "core", ellipse(0, 0, 0.72, 0.72, glow, ember, outline=False))
    r.slot("coreHot", "core", ellipse(0.06, 0.08, 0.3, 0.3, "#fff2c0", outline=False))
    r.slot("cannonBarrel", "cannon", rect(-0.6, 0, 1.2, 0.5, steel, shade(steel, 1.7)))
    r.slot("cannonMuzzle", "cannon", rect(-1.2, 0, 0.24, 0.66, joint, shade(joint, 1.8)))
    r.slot("cannonBore", "cannon", ellipse(-1.3, 0, 0.12, 0.36, glow, ember, outline=False))
    r.slot("muzzleFlash", "cannon", poly([(-1.3, 0), (-1.9, 0.45), (-1.75, 0.12), (-2.5, 0), (-1.75, -0.12),
                                          (-1.9, -0.45)], "#ffd870", "#fff6d0", outline=False), visible=False)
    # front leg and the head in front of the torso
    r.slot("thighF", "legF", rect(0, -0.45, 0.95, 1.0, steel, shade(steel, 1.3)))
    r.slot("kneeF", "legF", ellipse(0, -0.95, 0.75, 0.55, joint, shade(joint, 1.8)))
    r.slot("bootF", "legF", poly([(-0.95, -1.85), (0.7, -1.85), (0.62, -1.2), (0.2, -0.95), (-0.6, -1.0)],
                                 armour, shade(armour, 1.35)))
    r.slot("toeF", "legF", poly([(-0.95, -1.85), (-0.45, -1.85), (-0.55, -1.5), (-0.85, -1.5)], brass,
                                shade(brass, 1.4), line=0.04))
    r.slot("neck", "head", rect(0.1, -0.45, 0.8, 0.4, joint, None))
    r.slot("helmet", "head", poly([(-0.75, -0.35), (0.65, -0.35), (0.75, 0.3), (0.45, 0.75), (-0.3, 0.82),
                                   (-0.78, 0.45)], armour, shade(armour, 1.5)))
    r.slot("crest", "head", poly([(-0.35, 0.78), (0.35, 0.76), (0.05, 1.15)], brass, shade(brass, 1.4)))
    r.slot("visor", "head", poly([(-0.8, 0.05), (0.05, 0.05), (0.1, 0.32), (-0.72, 0.34)], joint, None))
    r.slot("eyes", "head", poly([(-0.72, 0.12), (-0.05, 0.12), (-0.02, 0.25), (-0.66, 0.27)], glow, ember,
                                outline=False))
    r.slot("jaw", "jaw", poly([(-0.62, -0.25), (0.45, -0.25), (0.5, 0.12), (-0.6, 0.12)], shade(armour, 0.8),
                              shade(armour, 1.1)))
    r.slot("teeth", "jaw", rect(-0.15, -0.05, 0.8, 0.12, "#d8d0b8", None, line=0.03))
    arm("F", armour)

    glow_pulse = tint((0, "#ffffff"), (0.6, "#ffb0a0"), (1.2, "#ffffff"))
    r.anim("idle", 1.2, bones={
        "torso": move((0, 0, 0), (0.6, 0, -0.08), (1.2, 0, 0)),
        "head": rot((0, 0), (0.6, -3), (1.2, 0)),
        "jaw": rot((0, 0), (0.3, 4), (0.6, 0), (1.2, 0)),
        "upperF": rot((0, 0), (0.6, 4), (1.2, 0)),
        "upperB": rot((0, 0), (0.6, -3), (1.2, 0)),
        "stack": move((0, 0, 0), (0.6, 0, 0.04), (1.2, 0, 0)),
        "core": grow((0, 1, 1), (0.6, 1.08, 1.08), (1.2, 1, 1)),
    }, slots={"coreGlow": glow_pulse, "eyes": glow_pulse,
              "stackSmoke": tint((0, "#ffffff00"), (0.4, "#ffffffcc"), (1.2, "#ffffff00"))})
    r.event("shoot")
    r.anim("shoot", 1.0, bones={
        "torso": merge(rot((0, 0), (0.35, 6), (0.45, -4), (1.0, 0)), move((0, 0, 0), (0.35, 0.12, -0.06),
                                                                            (0.45, 0.2, 0), (1.0, 0, 0))),
        "cannon": move((0, 0, 0), (0.35, 0.15, 0), (0.45, 0.4, 0), (0.7, 0, 0), (1.0, 0, 0)),
        "head": rot((0, 0), (0.35, 6), (0.5, -5), (1.0, 0)),
        "jaw": rot((0, 0), (0.3, 12), (0.6, 0), (1.0, 0)),
        "upperF": rot((0, 0), (0.35, 18), (0.5, -6), (1.0, 0)),
        "upperB": rot((0, 0), (0.35, 10), (0.5, -4), (1.0, 0)),
    }, slots={
        "muzzleFlash": show((0.45, "muzzleFlash"), (0.58, None)),
        "coreGlow": tint((0, "#ffffff"), (0.35, "#ffff80"), (0.5, "#ffffff")),
        "cannonBore": tint((0, "#ffffff"), (0.3, "#ffff60"), (0.45, "#ffffff")),
    }, events=[(0.45, "shoot")])
    r.event("strike")
    # The front arm: wind back, then punch forward-down along the ground, the piston out.
    r.anim("stretch_arm", 1.25, bones={
        "upperF": rot((0, 0), (0.4, 35), (0.55, -52), (0.85, -52), (1.25, 0), curve="OutQuad"),
        "foreF": move((0, 0, 0), (0.45, 0, 0.2), (0.55, 0, -2.3), (0.85, 0, -2.3), (1.1, 0, 0), (1.25, 0, 0),
                      curve="OutQuad"),
        "torso": merge(rot((0, 0), (0.4, 8), (0.55, -8), (0.85, -6), (1.25, 0)),
                       move((0, 0, 0), (0.4, 0.2, 0), (0.55, -0.25, -0.1), (1.25, 0, 0))),
        "head": rot((0, 0), (0.4, 8), (0.6, -6), (1.25, 0)),
        "jaw": rot((0, 0), (0.5, 16), (0.9, 0)),
    }, slots={"eyes": tint((0, "#ffffff"), (0.4, "#ffff70"), (0.9, "#ffffff"))}, events=[(0.55, "strike")])
    r.event("strike2")
    # The back arm: raised high behind, then a long sweep forward above a standing hero's head.
    r.anim("stretch_arm2", 1.35, bones={
        "upperB": rot((0, 0), (0.45, 160), (0.62, -92), (0.95, -92), (1.35, 0), curve="OutQuad"),
        "foreB": move((0, 0, 0), (0.5, 0, 0.2), (0.62, 0, -2.3), (0.95, 0, -2.3), (1.2, 0, 0), (1.35, 0, 0),
                      curve="OutQuad"),
        "torso": rot((0, 0), (0.45, 10), (0.62, -9), (0.95, -6), (1.35, 0)),
        "upperF": rot((0, 0), (0.45, 15), (0.65, 25), (1.35, 0)),
        "head": rot((0, 0), (0.45, 10), (0.65, -8), (1.35, 0)),
        "jaw": rot((0, 0), (0.55, 18), (1.0, 0)),
    }, slots={"eyes": tint((0, "#ffffff"), (0.45, "#ffff70"), (1.0, "#ffffff"))}, events=[(0.62, "strike2")])
    grey = "#5a5a5a"
    r.anim("die", 1.8, bones={
        "torso": merge(rot((0, 0), (0.15, -4), (0.3, 4), (0.45, -4), (1.2, 14), (1.8, 16)),
                       move((0, 0, 0), (0.45, 0, 0), (1.2, 0.3, -1.0), (1.8, 0.35, -1.1))),
        "head": rot((0, 0), (0.45, 8), (1.2, 28), (1.8, 32)),
        "jaw": rot((0, 0), (0.5, 25), (1.8, 30)),
        "upperF": rot((0, 0), (0.45, 20), (1.2, 5), (1.8, 0)),
        "upperB": rot((0, 0), (0.45, -20), (1.2, 10), (1.8, 12)),
        "hips": move((0, 0, 0), (0.45, 0, 0), (1.2, 0, -0.7), (1.8, 0, -0.8)),
    }, slots={
        "coreGlow": tint((0, "#ffffff"), (0.2, "#ffff80"), (0.4, "#ffffff"), (1.4, "#40202000")),
        "coreHot": tint((0, "#ffffff"), (1.2, "#ffffff00")),
        "eyes": tint((0, "#ffffff"), (0.3, "#ffff90"), (1.4, "#40202000")),
        "torso": tint((0.4, "#ffffff"), (1.8, grey)),
        "helmet": tint((0.4, "#ffffff"), (1.8, grey)),
        "chestPlate": tint((0.4, "#ffffff"), (1.8, grey)),
        "stackSmoke": tint((0, "#ffffff00"), (0.5, "#ffffffff"), (1.8, "#ffffff66")),
    })
    return r


def iron_maiden():
    """BigBoss01's trap: a spiked iron cabinet that rises under the hero, gapes, and slams shut.
    Its root is at the hero's middle height; its base sits 0.9 below on the floor."""
    r = Rig()
    iron, rust, spike = "#5c5f66", "#7a4a32", "#d8dce4"
    r.bone("body", y=-0.9)
    r.bone("doorL", "body", -0.62, 0.1)
    r.bone("doorR", "body", 0.62, 0.1)
    r.slot("back", "body", poly([(-0.7, 0), (0.7, 0), (0.75, 2.2), (0.45, 2.75), (-0.45, 2.75), (-0.75, 2.2)],
                                shade(iron, 0.55), shade(iron, 0.8)))
    r.slot("inside", "body", poly([(-0.55, 0.15), (0.55, 0.15), (0.58, 2.1), (0.35, 2.55), (-0.35, 2.55),
                                   (-0.58, 2.1)], "#2a0e0e", "#5a1a14", outline=False))
    for i in range(5):
        y = 0.45 + i * 0.45
        r.slot("spike%d" % i, "body", poly([(-0.2, y - 0.1), (0.2, y - 0.1), (0, y + 0.18)], spike,
                                           "#ffffff", line=0.03))
    r.slot("glow", "body", ellipse(0, 1.35, 0.9, 1.8, "#ff402055", "#ff804033", outline=False))
    for side, sgn in (("L", -1), ("R", 1)):
        pts = [(0, 0), (sgn * -0.62, 0), (sgn * -0.67, 2.1), (sgn * -0.4, 2.62), (0, 2.62)]
        r.slot("door" + side, "door" + side, poly(pts, iron, shade(iron, 1.5)))
        r.slot("doorRust" + side, "door" + side, poly([(0, 0.05), (sgn * -0.6, 0.05), (sgn * -0.6, 0.5),
                                                        (0, 0.35)], rust, outline=False))
        for k in range(3):
            r.slot("doorSpike%s%d" % (side, k), "door" + side,
                   poly([(0, 0.6 + k * 0.6), (0, 0.9 + k * 0.6), (sgn * 0.3, 0.75 + k * 0.6)],
                        spike, "#ffffff", line=0.03))
        r.slot("doorBand" + side, "door" + side, rect(sgn * -0.31, 1.3, 0.62, 0.16, shade(iron, 0.7), None))
        r.slot("doorFace" + side, "door" + side, ellipse(sgn * -0.3, 2.05, 0.32, 0.36, shade(iron, 1.2),
                                                         shade(iron, 1.7), line=0.04))
    r.event("strike")
    r.anim("attack", 1.4, bones={
        "body": merge(grow((0, 1.0, 0.6), (0.15, 1.0, 1.05), (0.25, 1.0, 1.0), (1.4, 1.0, 1.0)),
                      move((0, 0, 0), (0.55, 0, 0), (0.6, 0, -0.08), (0.7, 0, 0), (1.0, 0, 0), (1.4, 0, -2.9))),
        "doorL": grow((0, 0.15, 1), (0.42, 0.1, 1), (0.55, 1, 1), (1.4, 1, 1), curve="OutQuad"),
        "doorR": grow((0, 0.15, 1), (0.42, 0.1, 1), (0.55, 1, 1), (1.4, 1, 1), curve="OutQuad"),
    }, slots={"glow": tint((0, "#ffffffff"), (0.5, "#ffffffff"), (0.6, "#ffffff00"))}, events=[(0.55, "strike")])
    r.anim("idle", 1.0, bones={"doorL": rot((0, 0), (1.0, 0)), "doorR": rot((0, 0), (1.0, 0))})
    return r


def boss_bomb():
    """The bomb of BigBoss01's rain: a finned iron shell with a sputtering fuse; it bursts into a
    fireball with a shock ring and fragments."""
    r = Rig()
    shell = "#3a3f48"
    r.bone("shell")
    r.bone("fuse", "shell", 0, 0.42)
    r.bone("blast")
    r.slot("finL", "shell", poly([(-0.12, 0.2), (-0.4, 0.6), (-0.25, 0.62), (0, 0.3)], "#8a2a2a", "#c04a3a", line=0.04))
    r.slot("finR", "shell", poly([(0.12, 0.2), (0.4, 0.6), (0.25, 0.62), (0, 0.3)], "#8a2a2a", "#c04a3a", line=0.04))
    r.slot("shell", "shell", ellipse(0, 0, 0.7, 0.78, shell, shade(shell, 2.0)))
    r.slot("band", "shell", rect(0, 0.05, 0.7, 0.12, "#c8a040", "#f0d070", line=0.03))
    r.slot("shine", "shell", ellipse(-0.14, 0.16, 0.16, 0.2, "#ffffff88", outline=False))
    r.slot("cap", "fuse", rect(0, -0.04, 0.22, 0.12, "#6a6f78", None, line=0.03))
    r.slot("spark", "fuse", poly([(0, 0.22), (0.07, 0.07), (0.2, 0.04), (0.07, -0.02), (0, -0.14), (-0.07, -0.02),
                                  (-0.2, 0.04), (-0.07, 0.07)], "#ffd050", "#fffbe0", outline=False))
    r.slot("fireOuter", "blast", ellipse(0, 0.2, 1.6, 1.4, "#ff6a20cc", "#ffb040cc", outline=False), visible=False)
    r.slot("fireInner", "blast", ellipse(0, 0.25, 0.9, 0.8, "#fff0a0", "#ffffff", outline=False), visible=False)
    ring = ellipse(0, 0, 2.2, 0.6, "#ffffff00", None, outline=True, line=0.08)
    ring["outline"] = "#ffe6a0"
    r.slot("ring", "blast", ring, visible=False)
    r.anim("idle", 0.4, bones={"shell": rot((0, -6), (0.2, 6), (0.4, -6)),
                               "fuse": grow((0, 1, 1), (0.1, 1.4, 1.4), (0.2, 0.8, 0.8), (0.3, 1.3, 1.3), (0.4, 1, 1))})
    r.anim("explode", 0.5, bones={"blast": grow((0, 0.3, 0.3), (0.12, 1.1, 1.1), (0.5, 1.5, 1.5), curve="OutQuad")},
           slots={"shell": show((0.02, None)), "finL": show((0.02, None)), "finR": show((0.02, None)),
                  "band": show((0.02, None)), "shine": show((0.02, None)), "cap": show((0.02, None)),
                  "spark": show((0.02, None)),
                  "fireOuter": merge(show((0.0, "fireOuter")), tint((0, "#ffffffff"), (0.5, "#ffffff00"))),
                  "fireInner": merge(show((0.0, "fireInner")), tint((0, "#ffffffff"), (0.3, "#ffffff00"))),
                  "ring": merge(show((0.0, "ring")), tint((0, "#ffffffff"), (0.45, "#ffffff00")))})
    return r


# --- BossManager: the fortress core -----------------------------------------------------------------

def boss_manager():
    """Zone 3's fortress core: an armoured reactor hull hovering on blue thrusters, a red-lit visor,
    a turret pod either side and antennae on top; under it, on a jointed stalk, the glowing
    magenta core in a spinning cage — the only place it can be hurt. Drawn in world units; its
    template's body undoes the boss's own large scale."""
    r = Rig()
    steel, darksteel, ice, warn, core = "#5c6680", "#2c3244", "#8fd8ff", "#ff3a4a", "#ff4ad8"
    r.bone("hull", y=4.3)
    r.bone("eye", "hull", -0.4, 0.15)
    r.bone("podF", "hull", -2.35, -0.35)
    r.bone("podB", "hull", 2.35, -0.25)
    r.bone("antennaF", "hull", -0.9, 1.55)
    r.bone("antennaB", "hull", 0.9, 1.55)
    r.bone("flameF", "hull", -1.2, -1.55)
    r.bone("flameB", "hull", 1.2, -1.55)
    r.bone("stalk", "hull", -0.25, -1.8)
    r.bone("joint", "stalk", 0, -0.85)
    r.bone("orb", "joint", 0, -0.85)
    r.bone("cage", "orb")
    flame = poly([(-0.3, 0), (0.3, 0), (0.12, -0.9), (0, -1.25), (-0.12, -0.9)], "#4aa8ff", "#d8f4ff", outline=False)
    r.slot("flameB", "flameB", dict(flame))
    r.slot("flameF", "flameF", dict(flame))
    r.slot("podB", "podB", poly([(-0.6, -0.6), (0.75, -0.5), (0.9, 0.45), (-0.55, 0.6)], shade(steel, 0.75),
                                shade(steel, 1.05)))
    r.slot("podBarrelB", "podB", rect(0.9, -0.05, 0.6, 0.3, darksteel, shade(darksteel, 1.8)))
    for side in ("F", "B"):
        r.slot("antenna" + side, "antenna" + side, rect(0, 0.5, 0.12, 1.0, darksteel, shade(darksteel, 2.0), line=0.04))
        r.slot("beacon" + side, "antenna" + side, ellipse(0, 1.05, 0.26, 0.26, warn, "#ffd0d0", line=0.04))
    r.slot("stalk", "stalk", rect(0, -0.4, 0.34, 0.9, darksteel, shade(darksteel, 1.8)))
    r.slot("joint", "joint", ellipse(0, 0, 0.5, 0.5, steel, shade(steel, 1.6)))
    r.slot("stalk2", "joint", rect(0, -0.4, 0.26, 0.75, darksteel, shade(darksteel, 1.8)))
    r.slot("orbGlow", "orb", ellipse(0, 0, 1.7, 1.7, "#ff4ad840", "#ffa0ee30", outline=False))
    r.slot("orb", "orb", ellipse(0, 0, 1.05, 1.05, core, "#ffd0f6"))
    r.slot("orbHot", "orb", ellipse(-0.12, 0.14, 0.42, 0.42, "#fff4fc", outline=False))
    for i in range(4):
        a = i * 90
        x, y = 0.62 * math.cos(math.radians(a)), 0.62 * math.sin(math.radians(a))
        r.slot("cage%d" % i, "cage", rect(x, y, 0.18, 0.44, steel, shade(steel, 1.6), line=0.04, rotation=a + 90))
    r.slot("cageRing", "cage", ellipse(0, 0, 1.35, 1.35, "#00000000", outline=True, line=0.08))
    r.skin["cageRing"]["cageRing"]["outline"] = shade(steel, 1.3)
    r.slot("hull", "hull", poly([(-2.0, -1.5), (2.0, -1.5), (2.55, -0.4), (2.3, 0.95), (1.4, 1.6), (-1.4, 1.6),
                                 (-2.3, 0.95), (-2.55, -0.4)], steel, shade(steel, 1.45)))
    r.slot("hullShade", "hull", poly([(-2.0, -1.5), (2.0, -1.5), (2.4, -0.75), (-2.4, -0.75)], shade(steel, 0.6),
                                     outline=False))
    r.slot("brow", "hull", poly([(-2.1, 0.55), (1.2, 0.55), (1.0, 0.95), (-1.9, 1.0)], shade(steel, 1.15),
                                shade(steel, 1.6)))
    r.slot("frost", "hull", poly([(-1.35, 1.6), (1.4, 1.6), (1.1, 1.75), (0.3, 1.7), (-0.4, 1.8), (-1.1, 1.72)],
                                 "#e8f6ff", "#ffffff", line=0.04))
    for i, (x, y) in enumerate([(-1.9, -1.0), (1.9, -1.0), (-1.2, 1.25), (1.2, 1.25), (0.0, -1.2)]):
        r.slot("bolt%d" % i, "hull", ellipse(x, y, 0.18, 0.18, shade(steel, 1.3), shade(steel, 1.9), line=0.035))
    for i in range(3):
        r.slot("grill%d" % i, "hull", rect(1.3, -0.1 - i * 0.28, 0.9, 0.12, darksteel, None, outline=False))
    r.slot("visor", "eye", poly([(-1.7, -0.35), (0.9, -0.35), (1.05, 0.3), (-1.55, 0.35)], darksteel,
                                shade(darksteel, 1.5)))
    r.slot("eyeGlow", "eye", poly([(-1.55, -0.18), (-0.35, -0.18), (-0.3, 0.16), (-1.45, 0.18)], warn, "#ffb0b0",
                                  outline=False))
    r.slot("eyeIce", "eye", poly([(0.0, -0.15), (0.75, -0.15), (0.85, 0.15), (0.05, 0.16)], ice, "#e8fbff",
                                 outline=False))
    r.slot("podF", "podF", poly([(-0.75, -0.55), (0.55, -0.65), (0.6, 0.6), (-0.85, 0.45)], steel, shade(steel, 1.4)))
    r.slot("podBarrelF", "podF", rect(-1.1, -0.05, 0.7, 0.34, darksteel, shade(darksteel, 1.8)))
    r.slot("podLight", "podF", ellipse(-0.1, 0.05, 0.3, 0.3, ice, "#ffffff", line=0.04))

    ring_spin = {"rotate": [{"time": 0, "angle": 0}, {"time": 0.8, "angle": 180}, {"time": 1.6, "angle": 360}]}
    r.anim("idle", 1.6, bones={
        "hull": move((0, 0, 0), (0.8, 0, 0.12), (1.6, 0, 0)),
        "joint": rot((0, 0), (0.8, 4), (1.6, 0)),
        "orb": grow((0, 1, 1), (0.8, 1.08, 1.08), (1.6, 1, 1)),
        "cage": ring_spin,
        "flameF": grow((0, 1, 1), (0.2, 1, 1.25), (0.4, 1, 0.9), (0.6, 1, 1.2), (0.8, 1, 1), (1.0, 1, 1.25),
                       (1.2, 1, 0.9), (1.4, 1, 1.2), (1.6, 1, 1)),
        "flameB": grow((0, 1, 1.2), (0.2, 1, 0.9), (0.4, 1, 1.25), (0.6, 1, 1), (0.8, 1, 1.2), (1.0, 1, 0.9),
                       (1.2, 1, 1.25), (1.4, 1, 1), (1.6, 1, 1.2)),
    }, slots={
        "beaconF": tint((0, "#ffffff"), (0.4, "#ffffff40"), (0.8, "#ffffff"), (1.2, "#ffffff40"), (1.6, "#ffffff")),
        "beaconB": tint((0, "#ffffff40"), (0.4, "#ffffff"), (0.8, "#ffffff40"), (1.2, "#ffffff"), (1.6, "#ffffff40")),
        "orbGlow": tint((0, "#ffffff"), (0.8, "#ffffff60"), (1.6, "#ffffff")),
        "eyeGlow": tint((0, "#ffffff"), (0.8, "#ffb0b0"), (1.6, "#ffffff")),
    })
    r.anim("attack", 0.8, bones={
        "hull": merge(move((0, 0, 0), (0.15, 0.1, 0.05), (0.25, -0.15, 0), (0.8, 0, 0)),
                      rot((0, 0), (0.15, -3), (0.3, 2), (0.8, 0))),
        "podF": move((0, 0, 0), (0.15, 0.15, 0), (0.25, 0.45, 0), (0.6, 0, 0), (0.8, 0, 0)),
        "podB": move((0, 0, 0), (0.15, -0.15, 0), (0.25, -0.4, 0), (0.6, 0, 0), (0.8, 0, 0)),
        "cage": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.8, "angle": 180}]},
    }, slots={"eyeGlow": tint((0, "#ffffff"), (0.15, "#ffff80"), (0.5, "#ffffff")),
              "podLight": tint((0, "#ffffff"), (0.2, "#ff8080"), (0.6, "#ffffff"))})
    r.anim("spin", 0.9, bones={
        "hull": move((0, 0, 0), (0.2, 0, 0.35), (0.9, 0, 0)),
        "cage": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.9, "angle": 720}]},
        "orb": grow((0, 1, 1), (0.12, 1.4, 1.4), (0.4, 0.9, 0.9), (0.9, 1, 1)),
    }, slots={"orb": tint((0, "#ffffff"), (0.1, "#ffffffff"), (0.12, "#ffe0ff"), (0.9, "#ffffff")),
              "orbGlow": tint((0, "#ffffff"), (0.12, "#ffffff"), (0.9, "#ffffff80")),
              "eyeGlow": tint((0, "#ffffff"), (0.2, "#ffff80"), (0.9, "#ffffff"))})
    grey = "#4a4a52"
    r.anim("die", 1.8, bones={
        "hull": merge(move((0, 0, 0), (0.3, 0.1, 0.1), (0.5, -0.1, 0), (1.5, 0.2, -2.6), (1.8, 0.25, -2.7)),
                      rot((0, 0), (0.2, 4), (0.4, -4), (1.5, 12), (1.8, 14))),
        "joint": rot((0, 0), (0.6, 30), (1.5, 80), (1.8, 85)),
        "antennaF": rot((0, 0), (1.5, 35)),
        "antennaB": rot((0, 0), (1.5, -25)),
        "flameF": grow((0, 1, 1), (0.5, 1, 0.2), (0.6, 0, 0)),
        "flameB": grow((0, 1, 1), (0.5, 1, 0.2), (0.6, 0, 0)),
    }, slots={
        "orb": tint((0, "#ffffff"), (0.3, "#ffffff"), (1.2, grey)),
        "orbGlow": tint((0, "#ffffff"), (0.8, "#ffffff00")),
        "orbHot": tint((0, "#ffffff"), (0.8, "#ffffff00")),
        "eyeGlow": tint((0, "#ffffff"), (0.2, "#ffffa0"), (1.0, "#30101000")),
        "eyeIce": tint((0, "#ffffff"), (1.0, "#30303000")),
        "beaconF": tint((0, "#ffffff"), (0.6, "#ffffff00")),
        "beaconB": tint((0, "#ffffff"), (0.6, "#ffffff00")),
        "hull": tint((0.3, "#ffffff"), (1.8, grey)),
        "brow": tint((0.3, "#ffffff"), (1.8, grey)),
    })
    return r


def boss_crusher():
    """The fortress core's crusher: a spiked iron weight rimed with ice that drops on the hero and
    shatters into shards on the floor."""
    r = Rig()
    iron, ice = "#4a5266", "#bfe8ff"
    r.bone("weight")
    r.bone("burst")
    r.slot("chain", "weight", rect(0, 0.95, 0.16, 0.7, "#2a3040", None, line=0.04))
    r.slot("body", "weight", poly([(-0.7, -0.55), (0.7, -0.55), (0.85, 0.25), (0.45, 0.65), (-0.45, 0.65),
                                   (-0.85, 0.25)], iron, shade(iron, 1.6)))
    for i in range(4):
        x = -0.55 + i * 0.37
        r.slot("spike%d" % i, "weight", poly([(x - 0.14, -0.55), (x + 0.14, -0.55), (x, -0.95)], "#d8dce4",
                                             "#ffffff", line=0.035))
    r.slot("rime", "weight", poly([(-0.45, 0.65), (0.45, 0.65), (0.3, 0.5), (0.0, 0.58), (-0.3, 0.48)], ice,
                                  "#ffffff", line=0.03))
    r.slot("glow", "weight", ellipse(0, 0.05, 0.5, 0.3, "#8fd8ff", "#e8fbff", outline=False))
    for i in range(5):
        a = math.radians(20 + i * 35)
        pts = [(0, 0), (0.1, 0.05), (0.55 * math.cos(a), 0.55 * math.sin(a)), (-0.05, 0.1)]
        r.slot("shard%d" % i, "burst", poly(pts, ice, "#ffffff", line=0.03), visible=False)
    wave = ellipse(0, -0.4, 2.6, 0.5, "#ffffff00", None, outline=True, line=0.08)
    wave["outline"] = "#d8f4ff"
    r.slot("wave", "burst", wave, visible=False)
    r.slot("puff", "burst", ellipse(0, -0.2, 1.6, 0.9, "#dfefffb0", "#ffffffb0", outline=False), visible=False)
    r.anim("idle", 0.6, bones={"weight": rot((0, -4), (0.3, 4), (0.6, -4))},
           slots={"glow": tint((0, "#ffffff"), (0.3, "#ffffff60"), (0.6, "#ffffff"))})
    hide = {n: show((0.02, None)) for n in ["chain", "body", "rime", "glow"] + ["spike%d" % i for i in range(4)]}
    burst = {"shard%d" % i: merge(show((0, "shard%d" % i)), tint((0, "#ffffffff"), (0.55, "#ffffff00")))
             for i in range(5)}
    burst["wave"] = merge(show((0, "wave")), tint((0, "#ffffffff"), (0.5, "#ffffff00")))
    burst["puff"] = merge(show((0, "puff")), tint((0, "#ffffffcc"), (0.6, "#ffffff00")))
    hide.update(burst)
    r.anim("explode", 0.6, bones={"burst": grow((0, 0.4, 0.4), (0.15, 1.2, 1.2), (0.6, 1.6, 1.6), curve="OutQuad")},
           slots=hide)
    return r


# --- Terminator: the war robot of the last level ----------------------------------------------------

def terminator():
    """The last boss: a tall war robot in gunmetal with a single red eye, a shoulder cannon, an arm
    cannon and a reactor in its chest. Its beams are slots of their own ("beamLow" along the
    floor, "beamHigh" above a standing hero's head), so that hit boxes can follow them. Drawn in
    art units; its template scales it by 1.2."""
    r = Rig()
    metal, dark, eye, reactor = "#58607a", "#262b38", "#ff2a3a", "#ffb03a"
    r.bone("hips", y=1.25)
    r.bone("legB", "hips", 0.28, -0.05)
    r.bone("shinB", "legB", 0, -0.6)
    r.bone("legF", "hips", -0.28, -0.05)
    r.bone("shinF", "legF", 0, -0.6)
    r.bone("torso", "hips", 0, 0.12)
    r.bone("armB", "torso", 0.5, 1.0)
    r.bone("core", "torso", -0.15, 0.62)
    r.bone("cannon", "torso", 0.3, 1.2)
    r.bone("head", "torso", -0.05, 1.32)
    r.bone("armF", "torso", -0.5, 1.0)
    r.bone("foreF", "armF", 0, -0.5)
    r.bone("beamLowBone", x=-0.95, y=0.35)
    r.bone("beamHighBone", x=-1.05, y=2.0)

    def leg(side, tone):
        r.slot("thigh" + side, "leg" + side, rect(0, -0.3, 0.36, 0.66, tone, shade(tone, 1.4), line=0.05))
        r.slot("knee" + side, "shin" + side, ellipse(0, 0, 0.3, 0.3, dark, shade(dark, 1.9), line=0.04))
        r.slot("shin" + side, "shin" + side, poly([(-0.2, -0.05), (0.18, -0.05), (0.16, -0.55), (-0.2, -0.55)],
                                                  tone, shade(tone, 1.3), line=0.05))
        r.slot("foot" + side, "shin" + side, poly([(-0.42, -0.7), (0.28, -0.7), (0.22, -0.52), (-0.3, -0.5)],
                                                  dark, shade(dark, 1.8), line=0.05))

    r.slot("armBUpper", "armB", rect(0, -0.3, 0.3, 0.64, shade(metal, 0.7), shade(metal, 1.0), line=0.05))
    r.slot("armBFist", "armB", ellipse(0, -0.68, 0.34, 0.32, dark, shade(dark, 1.8), line=0.05))
    leg("B", shade(metal, 0.75))
    r.slot("cannonBarrel", "cannon", rect(-0.45, 0.05, 0.9, 0.22, dark, shade(dark, 2.0), line=0.05))
    r.slot("cannonBody", "cannon", poly([(-0.1, -0.15), (0.4, -0.2), (0.45, 0.25), (-0.05, 0.3)], metal,
                                        shade(metal, 1.5), line=0.05))
    r.slot("cannonGlow", "cannon", ellipse(-0.92, 0.05, 0.16, 0.16, "#ff6a5a", "#ffe0d0", outline=False))
    r.slot("pelvis", "hips", poly([(-0.42, -0.18), (0.42, -0.18), (0.35, 0.2), (-0.35, 0.2)], dark,
                                  shade(dark, 1.8), line=0.05))
    r.slot("torso", "torso", poly([(-0.45, 0.0), (0.45, 0.0), (0.62, 0.8), (0.55, 1.2), (0.25, 1.35),
                                   (-0.25, 1.35), (-0.6, 1.2), (-0.62, 0.8)], metal, shade(metal, 1.45), line=0.05))
    r.slot("abs", "torso", poly([(-0.35, 0.05), (0.35, 0.05), (0.4, 0.35), (-0.4, 0.35)], shade(metal, 0.7),
                                outline=False))
    r.slot("chestPlate", "torso", poly([(-0.55, 0.85), (0.1, 0.85), (0.2, 1.2), (-0.45, 1.22)], shade(metal, 1.15),
                                       shade(metal, 1.6), line=0.04))
    r.slot("coreRing", "core", ellipse(0, 0, 0.44, 0.44, dark, shade(dark, 1.8), line=0.05))
    r.slot("coreGlow", "core", ellipse(0, 0, 0.3, 0.3, reactor, "#fff0c0", outline=False))
    r.slot("neck", "head", rect(0, -0.1, 0.22, 0.2, dark, None, line=0.04))
    r.slot("helmet", "head", poly([(-0.32, -0.05), (0.3, -0.05), (0.34, 0.3), (0.15, 0.48), (-0.2, 0.48),
                                   (-0.36, 0.28)], metal, shade(metal, 1.6), line=0.05))
    r.slot("visor", "head", poly([(-0.38, 0.12), (0.05, 0.12), (0.05, 0.3), (-0.34, 0.3)], dark, None, line=0.04))
    r.slot("eye", "head", ellipse(-0.22, 0.21, 0.16, 0.12, eye, "#ffd0d0", outline=False))
    r.slot("antenna", "head", rect(0.18, 0.68, 0.05, 0.42, dark, None, line=0.03))
    r.slot("antennaTip", "head", ellipse(0.18, 0.9, 0.1, 0.1, eye, "#ffd0d0", line=0.03))
    leg("F", metal)
    r.slot("shoulderF", "armF", ellipse(0, 0.05, 0.46, 0.4, metal, shade(metal, 1.6), line=0.05))
    r.slot("armFUpper", "armF", rect(0, -0.25, 0.28, 0.5, shade(metal, 0.9), shade(metal, 1.3), line=0.05))
    r.slot("armCannon", "foreF", poly([(-0.75, -0.05), (0.12, -0.12), (0.15, 0.18), (-0.75, 0.14)], dark,
                                      shade(dark, 2.0), line=0.05))
    r.slot("armMuzzle", "foreF", ellipse(-0.8, 0.04, 0.16, 0.2, "#ff6a5a", "#ffe0d0", outline=False))
    beam_low = rect(-4.15, 0, 8.3, 0.4, "#ff3a4acc", "#ffd0d8", outline=False)
    r.slot("beamLow", "beamLowBone", beam_low, visible=False)
    r.slot("beamLowCore", "beamLowBone", rect(-4.15, 0, 8.3, 0.14, "#fff4f4", outline=False), visible=False)
    r.slot("beamHigh", "beamHighBone", rect(-4.15, 0, 8.3, 0.45, "#ff3a4acc", "#ffd0d8", outline=False),
           visible=False)
    r.slot("beamHighCore", "beamHighBone", rect(-4.15, 0, 8.3, 0.16, "#fff4f4", outline=False), visible=False)

    pulse = tint((0, "#ffffff"), (0.6, "#ff9090"), (1.2, "#ffffff"))
    r.anim("idle", 1.2, bones={
        "torso": move((0, 0, 0), (0.6, 0, -0.04), (1.2, 0, 0)),
        "head": rot((0, 0), (0.6, -2), (1.2, 0)),
        "cannon": rot((0, 0), (0.6, 3), (1.2, 0)),
        "armF": rot((0, 0), (0.6, 3), (1.2, 0)),
        "armB": rot((0, 0), (0.6, -3), (1.2, 0)),
    }, slots={"eye": pulse, "coreGlow": pulse, "antennaTip": tint((0, "#ffffff"), (0.3, "#ffffff30"),
                                                                   (0.6, "#ffffff"), (1.2, "#ffffff"))})
    black = "#101018"
    r.anim("appear", 1.6, bones={
        "hips": move((0, 0, -0.55), (0.7, 0, -0.55), (1.1, 0, 0.06), (1.6, 0, 0), curve="OutQuad"),
        "torso": rot((0, 20), (0.7, 20), (1.2, -4), (1.6, 0)),
        "head": rot((0, 25), (0.8, 25), (1.2, -6), (1.6, 0)),
        "legF": rot((0, 45), (0.7, 45), (1.1, 0), (1.6, 0)),
        "shinF": rot((0, -80), (0.7, -80), (1.1, 0), (1.6, 0)),
        "legB": rot((0, 45), (0.7, 45), (1.1, 0), (1.6, 0)),
        "shinB": rot((0, -80), (0.7, -80), (1.1, 0), (1.6, 0)),
    }, slots={"eye": tint((0, black), (0.5, black), (0.6, "#ffffff"), (0.7, black), (0.8, "#ffffff")),
              "coreGlow": tint((0, black), (0.8, black), (1.1, "#ffffff")),
              "antennaTip": tint((0, black), (0.9, black), (1.0, "#ffffff"))})
    step = [(0, 20), (0.4, -20), (0.8, 20)]
    r.anim("move", 0.8, bones={
        "legF": rot(*step), "legB": rot(*[(t, -a) for t, a in step]),
        "shinF": rot((0, 0), (0.2, -25), (0.4, 0), (0.8, 0)),
        "shinB": rot((0, 0), (0.4, 0), (0.6, -25), (0.8, 0)),
        "hips": move((0, 0, 0), (0.2, 0, 0.06), (0.4, 0, 0), (0.6, 0, 0.06), (0.8, 0, 0)),
        "armF": rot((0, -8), (0.4, 8), (0.8, -8)), "armB": rot((0, 8), (0.4, -8), (0.8, 8)),
    }, slots={"eye": pulse})
    # Each beam shows a spark at the muzzle first, then sweeps out to its full length.
    grow_beam = grow((0, 0.02, 1), (0.4, 0.02, 1), (0.85, 1, 1), (0.95, 1, 1), (1.0, 1, 0.2))
    beam_show = lambda name, t0, t1: show((t0, name), (t1, None))
    r.anim("shoot1", 1.4, bones={
        "armF": rot((0, 0), (0.4, 25), (0.5, 32), (0.95, 32), (1.4, 0)),
        "foreF": rot((0, 0), (0.4, 8), (1.4, 0)),
        "torso": rot((0, 0), (0.4, 6), (0.55, -3), (1.4, 0)),
        "beamLowBone": grow_beam,
    }, slots={"armMuzzle": tint((0, "#ffffff"), (0.45, "#ffff80"), (1.0, "#ffffff")),
              "beamLow": merge(beam_show("beamLow", 0.4, 1.0), tint((0.4, "#ffffff"), (0.95, "#ffffffcc"))),
              "beamLowCore": beam_show("beamLowCore", 0.4, 1.0),
              "eye": tint((0, "#ffffff"), (0.45, "#ffff80"), (1.0, "#ffffff"))})
    r.anim("shoot2", 1.3, bones={
        "cannon": rot((0, 0), (0.4, 12), (0.5, -4), (0.95, -4), (1.3, 0)),
        "torso": rot((0, 0), (0.4, -5), (0.55, 4), (1.3, 0)),
        "beamHighBone": grow_beam,
    }, slots={"cannonGlow": tint((0, "#ffffff"), (0.45, "#ffff80"), (1.0, "#ffffff")),
              "beamHigh": beam_show("beamHigh", 0.4, 1.0), "beamHighCore": beam_show("beamHighCore", 0.4, 1.0)})
    r.event("shoot2")
    r.anim("shoot3", 1.3, bones={
        "torso": merge(rot((0, 0), (0.5, 8), (0.62, -6), (1.3, 0)), move((0, 0, 0), (0.5, 0.05, -0.08), (0.62, 0, 0.05),
                                                                           (1.3, 0, 0))),
        "core": grow((0, 1, 1), (0.55, 1.5, 1.5), (0.62, 0.8, 0.8), (1.3, 1, 1)),
        "armF": rot((0, 0), (0.5, 30), (0.62, -20), (1.3, 0)),
        "armB": rot((0, 0), (0.5, -30), (0.62, 20), (1.3, 0)),
    }, slots={"coreGlow": tint((0, "#ffffff"), (0.5, "#ffffa0"), (0.62, "#ffffff"), (1.3, "#ffffff"))},
        events=[(0.6, "shoot2")])
    grey = "#505058"
    r.anim("die", 2.0, bones={
        "hips": move((0, 0, 0), (0.3, 0.05, 0), (0.5, -0.05, 0), (1.1, 0, -0.55), (2.0, 0.1, -0.8)),
        "torso": rot((0, 0), (0.2, 6), (0.4, -6), (1.1, 12), (2.0, 70)),
        "head": rot((0, 0), (0.6, 20), (2.0, 35)),
        "legF": rot((0, 0), (1.1, 50), (2.0, 60)), "shinF": rot((0, 0), (1.1, -90), (2.0, -95)),
        "legB": rot((0, 0), (1.1, 45), (2.0, 55)), "shinB": rot((0, 0), (1.1, -85), (2.0, -90)),
        "armF": rot((0, 0), (1.2, 40), (2.0, 60)),
    }, slots={"eye": tint((0, "#ffffff"), (0.2, black), (0.3, "#ffffff"), (0.5, black), (0.6, "#ffffff"), (1.2, black)),
              "coreGlow": tint((0, "#ffffff"), (1.2, black)), "antennaTip": tint((0, "#ffffff"), (0.8, black)),
              "torso": tint((0.5, "#ffffff"), (2.0, grey)), "helmet": tint((0.5, "#ffffff"), (2.0, grey))})
    return r


def terminator_shield():
    """The Terminator's armour: a hexagonal energy shell that flashes up around it, shimmers and
    fades; its "shield" runs a little longer than the shell is shown."""
    r = Rig()
    r.bone("shell", y=1.7)
    pts = [(1.35 * math.cos(math.radians(a)), 1.75 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    shell = poly(pts, "#6ad0ff40", "#d0f4ff50", outline=True, line=0.08)
    shell["outline"] = "#a8e8ff"
    r.slot("shell", "shell", shell)
    inner = poly([(x * 0.7, y * 0.7) for x, y in pts], "#ffffff00", None, outline=True, line=0.05)
    inner["outline"] = "#e8fbff"
    r.slot("inner", "shell", inner)
    r.slot("glint", "shell", ellipse(-0.5, 0.9, 0.5, 0.25, "#ffffff90", outline=False))
    r.anim("idle", 1.0, bones={"shell": grow((0, 1, 1), (0.5, 1.03, 1.03), (1.0, 1, 1))})
    r.anim("shield", 1.0, bones={"shell": grow((0, 0.2, 0.2), (0.15, 1.1, 1.1), (0.25, 1, 1), (1.0, 1.05, 1.05),
                                               curve="OutQuad")},
           slots={"shell": tint((0, "#ffffffff"), (0.6, "#ffffffcc"), (1.0, "#ffffff00")),
                  "inner": tint((0, "#ffffff"), (0.3, "#ffffff40"), (0.5, "#ffffff"), (1.0, "#ffffff00")),
                  "glint": tint((0, "#ffffff00"), (0.2, "#ffffffff"), (1.0, "#ffffff00"))})
    return r


# --- SuperSoldier: the heavy trooper -----------------------------------------------------------------

def super_soldier():
    """Zone 3's heavy trooper: a hulking soldier in grey-green powered armour with an orange visor,
    a three-barrelled gatling for a right arm, a rocket pod that rises over its back shoulder, and
    a horned helmet. It faces left; its gatling's muzzle is the fire point."""
    r = Rig()
    armour, plate, gun, visor = "#56645a", "#77866f", "#3a3f46", "#ff8a2a"
    r.bone("hips", y=1.45)
    r.bone("legB", "hips", 0.3, -0.05)
    r.bone("shinB", "legB", 0, -0.7)
    r.bone("legF", "hips", -0.3, -0.05)
    r.bone("shinF", "legF", 0, -0.7)
    r.bone("torso", "hips", 0, 0.1)
    r.bone("pod", "torso", 0.55, 1.35)
    r.bone("armB", "torso", 0.62, 1.2)
    r.bone("head", "torso", -0.1, 1.6)
    r.bone("armF", "torso", -0.6, 1.2)
    r.bone("gun", "armF", -0.3, -1.1)
    r.bone("barrels", "gun", -0.6, 0)

    def leg(side, tone):
        r.slot("thigh" + side, "leg" + side, rect(0, -0.35, 0.48, 0.78, tone, shade(tone, 1.35), line=0.06))
        r.slot("kneePad" + side, "shin" + side, ellipse(-0.05, 0, 0.44, 0.36, plate, shade(plate, 1.5), line=0.05))
        r.slot("shin" + side, "shin" + side, rect(0, -0.35, 0.42, 0.62, tone, shade(tone, 1.3), line=0.06))
        r.slot("boot" + side, "shin" + side, poly([(-0.5, -0.75), (0.3, -0.75), (0.28, -0.52), (-0.36, -0.5)],
                                                  gun, shade(gun, 1.8), line=0.06))

    r.slot("podBody", "pod", poly([(-0.35, -0.3), (0.4, -0.3), (0.45, 0.45), (-0.3, 0.5)], shade(armour, 0.9),
                                  shade(armour, 1.3), line=0.05), visible=True)
    for i in range(3):
        r.slot("podTube%d" % i, "pod", ellipse(-0.34, 0.28 - i * 0.24, 0.18, 0.18, gun, "#ff6a3a", line=0.04))
    r.slot("armBUpper", "armB", rect(0, -0.38, 0.42, 0.8, shade(armour, 0.7), shade(armour, 1.0), line=0.06))
    r.slot("armBFist", "armB", ellipse(-0.02, -0.86, 0.46, 0.42, gun, shade(gun, 1.8), line=0.05))
    leg("B", shade(armour, 0.75))
    r.slot("belt", "hips", rect(0, 0.05, 1.05, 0.3, gun, shade(gun, 1.9), line=0.05))
    r.slot("torso", "torso", poly([(-0.6, 0.05), (0.6, 0.05), (0.82, 0.9), (0.75, 1.45), (0.35, 1.7), (-0.35, 1.7),
                                   (-0.8, 1.45), (-0.85, 0.9)], armour, shade(armour, 1.4), line=0.06))
    r.slot("chestPlate", "torso", poly([(-0.78, 0.85), (0.25, 0.85), (0.35, 1.45), (-0.7, 1.5)], plate,
                                       shade(plate, 1.45), line=0.05))
    r.slot("ammoBelt", "torso", poly([(-0.65, 0.4), (0.55, 1.25), (0.45, 1.38), (-0.72, 0.55)], "#b8923a",
                                     "#e8c060", line=0.04))
    r.slot("neck", "head", rect(0, -0.08, 0.36, 0.22, gun, None, line=0.04))
    r.slot("helmet", "head", poly([(-0.42, -0.05), (0.38, -0.05), (0.42, 0.38), (0.2, 0.6), (-0.25, 0.6),
                                   (-0.46, 0.35)], plate, shade(plate, 1.5), line=0.06))
    r.slot("hornF", "head", poly([(-0.3, 0.52), (-0.1, 0.58), (-0.45, 0.92)], "#d8d0b8", "#ffffff", line=0.04))
    r.slot("hornB", "head", poly([(0.12, 0.56), (0.3, 0.5), (0.42, 0.9)], "#c8c0a8", "#f0f0f0", line=0.04))
    r.slot("visor", "head", poly([(-0.48, 0.12), (0.05, 0.12), (0.05, 0.3), (-0.44, 0.32)], visor, "#ffe0b0",
                                 line=0.04))
    r.slot("jaw", "head", rect(-0.15, 0.02, 0.5, 0.14, gun, None, line=0.04))
    leg("F", armour)
    r.slot("shoulderF", "armF", ellipse(0, 0.05, 0.7, 0.55, plate, shade(plate, 1.5), line=0.06))
    r.slot("armFUpper", "armF", rect(-0.1, -0.55, 0.4, 1.1, armour, shade(armour, 1.3), line=0.06, rotation=12))
    r.slot("gunBody", "gun", poly([(-0.7, -0.25), (0.25, -0.3), (0.3, 0.25), (-0.7, 0.22)], gun, shade(gun, 1.9),
                                  line=0.05))
    r.slot("gunDrum", "gun", ellipse(0.05, -0.05, 0.5, 0.5, shade(gun, 1.3), shade(gun, 2.1), line=0.05))
    for i, y in enumerate((-0.11, 0.0, 0.11)):
        r.slot("barrel%d" % i, "barrels", rect(-0.4, y, 0.8, 0.08, "#6a7078", "#a0a8b0", line=0.03))
    r.slot("muzzleFlash", "barrels", poly([(-0.8, 0), (-1.2, 0.25), (-1.1, 0.06), (-1.5, 0), (-1.1, -0.06),
                                           (-1.2, -0.25)], "#ffd870", "#fff6d0", outline=False), visible=False)

    visor_pulse = tint((0, "#ffffff"), (0.6, "#ffc090"), (1.2, "#ffffff"))
    r.anim("idle", 1.2, bones={
        "torso": move((0, 0, 0), (0.6, 0, -0.05), (1.2, 0, 0)),
        "head": rot((0, 0), (0.6, -3), (1.2, 0)),
        "armF": rot((0, 0), (0.6, 3), (1.2, 0)), "armB": rot((0, 0), (0.6, -3), (1.2, 0)),
    }, slots={"visor": visor_pulse})
    step = [(0, 22), (0.4, -22), (0.8, 22)]
    r.anim("move", 0.8, bones={
        "legF": rot(*step), "legB": rot(*[(t, -a) for t, a in step]),
        "shinF": rot((0, 0), (0.2, -30), (0.4, 0), (0.8, 0)), "shinB": rot((0, 0), (0.4, 0), (0.6, -30), (0.8, 0)),
        "hips": move((0, 0, 0), (0.2, 0, 0.08), (0.4, 0, 0), (0.6, 0, 0.08), (0.8, 0, 0)),
        "armB": rot((0, 10), (0.4, -10), (0.8, 10)),
    }, slots={"visor": visor_pulse})
    r.anim("attack_galting", 0.3, bones={
        "gun": move((0, 0, 0), (0.05, 0.15, 0), (0.3, 0, 0)),
        "barrels": rot((0, 0), (0.3, 0)),
        "torso": rot((0, 0), (0.05, -3), (0.3, 0)),
    }, slots={"muzzleFlash": show((0.03, "muzzleFlash"), (0.1, None))})
    r.anim("attack_charge01", 0.6, bones={
        "hips": move((0, 0, 0), (0.4, 0.15, -0.25), (0.6, 0.05, -0.2)),
        "torso": rot((0, 0), (0.4, 22), (0.6, 26)),
        "armF": rot((0, 0), (0.4, 35), (0.6, 40)),
        "head": rot((0, 0), (0.4, -12), (0.6, -14)),
    }, slots={"visor": tint((0, "#ffffff"), (0.5, "#ffff60"))})
    r.anim("attack_charge02", 0.5, bones={
        "torso": rot((0, 26), (0.25, 30), (0.5, 26)),
        "armF": rot((0, 40), (0.5, 40)), "head": rot((0, -14), (0.5, -14)),
        "hips": move((0, 0.05, -0.2), (0.12, 0.05, -0.1), (0.25, 0.05, -0.2), (0.37, 0.05, -0.1), (0.5, 0.05, -0.2)),
        "legF": rot((0, 35), (0.25, -30), (0.5, 35)), "legB": rot((0, -30), (0.25, 35), (0.5, -30)),
    }, slots={"visor": tint((0, "#ffff60"), (0.5, "#ffff60"))})
    r.anim("attack_charge03", 0.9, bones={
        "torso": rot((0, 26), (0.1, -18), (0.4, -10), (0.9, 0)),
        "hips": move((0, 0.05, -0.2), (0.1, 0.35, 0), (0.4, 0.2, 0), (0.9, 0, 0)),
        "head": rot((0, -14), (0.1, 15), (0.9, 0)),
        "armF": rot((0, 40), (0.2, -20), (0.9, 0)),
    }, slots={"visor": tint((0, "#ffff60"), (0.2, "#ffffff"), (0.3, "#ff8080"), (0.9, "#ffffff"))})
    pod_up = [(0, 0, -0.5), (0.5, 0, 0.25)]
    r.anim("rocket_show", 0.5, bones={"pod": merge(move(*pod_up, curve="OutQuad"), rot((0, -30), (0.5, 15))),
                                      "torso": rot((0, 0), (0.5, -4))})
    r.anim("attack_rocket", 0.4, bones={
        "pod": merge(move((0, 0, 0.25), (0.08, 0.15, 0.2), (0.4, 0, 0.25)), rot((0, 15), (0.4, 15))),
        "torso": rot((0, -4), (0.08, 3), (0.4, -4)),
    }, slots={"podTube0": tint((0, "#ffffff"), (0.05, "#ffff80"), (0.3, "#ffffff"))})
    r.anim("rocket_hide", 0.5, bones={"pod": merge(move((0, 0, 0.25), (0.5, 0, 0)), rot((0, 15), (0.5, 0))),
                                      "torso": rot((0, -4), (0.5, 0))})
    r.anim("roar", 1.3, bones={
        "head": rot((0, 0), (0.3, -25), (0.9, -25), (1.3, 0)),
        "torso": merge(rot((0, 0), (0.3, -10), (0.9, -10), (1.3, 0)), move((0, 0, 0), (0.3, 0, 0.1), (1.3, 0, 0))),
        "armF": rot((0, 0), (0.3, -60), (0.9, -60), (1.3, 0)),
        "armB": rot((0, 0), (0.3, 60), (0.9, 60), (1.3, 0)),
    }, slots={"visor": tint((0, "#ffffff"), (0.3, "#ffff80"), (0.9, "#ffff80"), (1.3, "#ffffff"))})
    grey = "#505058"
    r.anim("die", 1.8, bones={
        "torso": rot((0, 0), (0.2, 8), (0.4, -6), (1.3, -70), (1.8, -80)),
        "hips": move((0, 0, 0), (0.4, 0, 0), (1.3, 0.5, -0.9), (1.8, 0.6, -1.0)),
        "head": rot((0, 0), (1.3, -20)),
        "legF": rot((0, 0), (1.3, -40)), "legB": rot((0, 0), (1.3, -30)),
        "armF": rot((0, 0), (1.3, -40)),
    }, slots={"visor": tint((0, "#ffffff"), (0.2, "#ffff80"), (1.0, "#20100000")),
              "torso": tint((0.4, "#ffffff"), (1.8, grey)), "helmet": tint((0.4, "#ffffff"), (1.8, grey))})
    return r


ART = {"BigBoss01": big_boss01, "IronMaiden": iron_maiden, "BossBomb": boss_bomb,
       "BossManager": boss_manager, "BossCrusher": boss_crusher,
       "Terminator": terminator, "TerminatorShield": terminator_shield, "SuperSoldier": super_soldier}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", choices=sorted(ART))
    args = parser.parse_args()
    for name, make in sorted(ART.items()):
        if args.only and name != args.only:
            continue
        path = os.path.join(OUT, name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            f.write(dumps(make().json()) + "\n")
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
