#!/usr/bin/env python3
"""Draws the skeletons of the title, loading and cut scenes as our own vector art.

    tools/make_scene_art.py          # writes assets/skeletons/Title*.json, Loading*.json, CutScene*.json

World units: the menu cameras are orthographic with size 5, so the screen is 17.8 x 10 units
(72 pixels a unit at 1280x720), centred on (0, 0). Far layers are paler and bluer and have no
outlines; the playfield (the hero, enemies, props) is saturated and outlined.
"""

import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "skeletons")

# Palette shared with the hero skeletons.
SKIN = "#f0c090"
SKIN_SHADE = "#d09a68"
OUTLINE = "#2a1c10"
VEST = "#506a30"
VEST_TOP = "#7a9a48"
PANTS = "#2a3a20"
BAND = "#c02020"
GUN = "#3a6ea8"
GUN_TOP = "#6aa0d8"
STEEL = "#5a6470"
ENEMY = "#4a5238"


def shade(color, f):
    """The colour at factor f of its value (outlines are ~0.25)."""
    c = color.lstrip("#")
    rgb = [int(c[i:i + 2], 16) for i in (0, 2, 4)]
    rest = c[6:]
    return "#" + "".join("%02x" % max(0, min(255, int(v * f))) for v in rgb) + rest


def mix(a, b, t):
    a, b = a.lstrip("#"), b.lstrip("#")
    va = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    vb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join("%02x" % int(x + (y - x) * t) for x, y in zip(va, vb))


def r3(v):
    return round(v, 3)


def rect(w, h, fill, x=0, y=0, rot=0, top=None, outline=None, ow=0.06):
    s = {"type": "rect", "width": r3(w), "height": r3(h), "fill": fill}
    if x or y:
        s["x"], s["y"] = r3(x), r3(y)
    if rot:
        s["rotation"] = rot
    if top:
        s["fillTop"] = top
    if outline:
        s["outline"], s["outlineWidth"] = outline, ow
    return s


def ellipse(w, h, fill, x=0, y=0, top=None, outline=None, ow=0.06, seg=28):
    s = rect(w, h, fill, x, y, 0, top, outline, ow)
    s["type"] = "ellipse"
    s["segments"] = seg
    return s


def poly(points, fill, top=None, outline=None, ow=0.06, x=0, y=0):
    s = {"type": "polygon", "points": [[r3(px + x), r3(py + y)] for px, py in points], "fill": fill}
    if top:
        s["fillTop"] = top
    if outline:
        s["outline"], s["outlineWidth"] = outline, ow
    return s


def rounded(w, h, r, fill, top=None, outline=None, ow=0.06, x=0, y=0, seg=5):
    pts = []
    for cx, cy, a0 in ((w / 2 - r, h / 2 - r, 0), (-w / 2 + r, h / 2 - r, 90),
                       (-w / 2 + r, -h / 2 + r, 180), (w / 2 - r, -h / 2 + r, 270)):
        for i in range(seg + 1):
            a = math.radians(a0 + 90 * i / seg)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, fill, top, outline, ow, x, y)


def star(radius, inner, fill, points=5, x=0, y=0, top=None, outline=None, ow=0.05):
    pts = []
    for i in range(points * 2):
        a = math.pi / 2 + i * math.pi / points
        rr = radius if i % 2 == 0 else inner
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    return poly(pts, fill, top, outline, ow, x, y)


class Skeleton:
    def __init__(self, name):
        self.name = name
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skin = {}
        self.animations = {}
        self._n = 0

    def bone(self, name, parent="root", x=0, y=0, rot=0, sx=1, sy=1):
        b = {"name": name, "parent": parent}
        for k, v, d in (("x", x, 0), ("y", y, 0), ("rotation", rot, 0), ("scaleX", sx, 1), ("scaleY", sy, 1)):
            if v != d:
                b[k] = r3(v)
        self.bones.append(b)
        return name

    def part(self, bone, shape, name=None, color=None, hidden=False):
        """A slot on `bone` showing `shape`, drawn above every slot added before it."""
        self._n += 1
        name = name or "%s_%d" % (bone, self._n)
        slot = {"name": name, "bone": bone}
        if not hidden:
            slot["attachment"] = name
        if color:
            slot["color"] = color
        self.slots.append(slot)
        self.skin[name] = {name: shape}
        return name

    def anim(self, name, duration, bones=None, slots=None, events=None):
        a = {"duration": duration}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        if events:
            a["events"] = events
        self.animations[name] = a

    def write(self):
        doc = {"defaultMix": 0.0, "bones": self.bones, "slots": self.slots,
               "skins": {"default": self.skin}, "animations": self.animations}
        with open(os.path.join(ROOT, self.name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


def keys(kind, frames, curve="InOutQuad"):
    """frames: [(time, a), ...] for rotate, [(time, x, y), ...] for translate and scale."""
    out = []
    for i, fr in enumerate(frames):
        k = {"time": r3(fr[0])}
        if kind == "rotate":
            k["angle"] = r3(fr[1])
        else:
            k["x"], k["y"] = r3(fr[1]), r3(fr[2])
        if curve and i < len(frames) - 1:
            k["curve"] = curve
        out.append(k)
    return out


def colors(frames):
    return {"color": [{"time": r3(t), "color": c} for t, c in frames]}


# --- shared scenery --------------------------------------------------------------------------

def sky(sk, bottom, top, w=19, h=10.6):
    sk.part("root", rect(w, h, bottom, top=top), "sky")


def ridge(sk, bone, y, height, color, top=None, seed=1, width=20, peaks=9, jag=0.35):
    rnd = random.Random(seed)
    pts = [(-width / 2, y - 6)]
    for i in range(peaks + 1):
        x = -width / 2 + width * i / peaks
        pts.append((x, y + height * (0.55 + 0.45 * rnd.random())))
        if i < peaks:
            pts.append((x + width / peaks / 2, y + height * (0.35 + jag * rnd.random())))
    pts.append((width / 2, y - 6))
    return sk.part(bone, poly(pts, color, top))


def hills(sk, bone, y, amp, color, top=None, seed=2, width=20, n=40, waves=3.0):
    rnd = random.Random(seed)
    phase = rnd.random() * 6
    pts = [(-width / 2, y - 6)]
    for i in range(n + 1):
        x = -width / 2 + width * i / n
        pts.append((x, y + amp * (0.5 + 0.5 * math.sin(phase + waves * 2 * math.pi * i / n)) +
                    amp * 0.25 * math.sin(phase * 3 + 11 * i / n)))
    pts.append((width / 2, y - 6))
    return sk.part(bone, poly(pts, color, top))


def cloud(sk, bone, x, y, s, color="#ffffffd8"):
    for dx, dy, w, h in ((0, 0, 2.2, 0.9), (-0.7, 0.25, 1.2, 0.9), (0.5, 0.35, 1.4, 1.1), (1.1, 0.05, 1.0, 0.6)):
        sk.part(bone, ellipse(w * s, h * s, color, x + dx * s, y + dy * s, seg=20))


def ground(sk, bone, top_y, grass="#6cbf3f", dirt="#7a4f2a", width=20, seed=3):
    rnd = random.Random(seed)
    sk.part(bone, rect(width, 6, dirt, 0, top_y - 3, top=mix(dirt, "#9a6a3a", 0.6)), "dirt")
    for i in range(70):
        x = rnd.uniform(-width / 2, width / 2)
        yy = rnd.uniform(top_y - 5.5, top_y - 0.5)
        sk.part(bone, ellipse(rnd.uniform(0.12, 0.3), rnd.uniform(0.08, 0.16), shade(dirt, 0.72), x, yy, seg=8))
    pts = [(-width / 2, top_y - 0.28)]
    n = 60
    for i in range(n + 1):
        x = -width / 2 + width * i / n
        pts.append((x, top_y + (0.12 if i % 2 else 0.0)))
    pts.append((width / 2, top_y - 0.28))
    pts.append((width / 2, top_y - 0.5))
    pts.append((-width / 2, top_y - 0.5))
    sk.part(bone, poly(pts, grass, top=mix(grass, "#b8f070", 0.5)), "grass")


def crate(sk, bone, x, y, s=1.0):
    wood, dark = "#a8743a", "#5a3a18"
    sk.part(bone, rect(s, s, wood, x, y, top=mix(wood, "#d8a060", 0.5), outline=dark, ow=0.06))
    sk.part(bone, rect(s * 0.86, s * 0.12, shade(wood, 0.75), x, y, rot=45, outline=dark, ow=0.03))
    sk.part(bone, rect(s, s * 0.1, shade(wood, 0.8), x, y + s * 0.42))
    sk.part(bone, rect(s, s * 0.1, shade(wood, 0.8), x, y - s * 0.42))


def hero(sk, parent, x, y, s=1.0, name="hero", facing=1, gun_raised=True):
    """The hero, as the game's hero skeletons draw it, with a bone for each limb."""
    hip = sk.bone(name + "_hip", parent, x, y, sx=s * facing, sy=s)
    legb = sk.bone(name + "_legB", hip, -0.08, 0)
    legf = sk.bone(name + "_legF", hip, 0.1, 0)
    chest = sk.bone(name + "_chest", hip, 0, 0.1)
    head = sk.bone(name + "_head", chest, 0, 1.05)
    armb = sk.bone(name + "_armB", chest, -0.15, 0.75)
    arm = sk.bone(name + "_arm", chest, 0.1, 0.72)
    leg = [(-0.14, 0.05), (0.14, 0.05), (0.12, -0.95), (-0.1, -0.95)]
    boot = [(-0.14, -0.9), (0.2, -0.9), (0.26, -1.02), (-0.14, -1.02)]
    for b in (legb,):
        sk.part(b, poly(leg, shade(PANTS, 0.8), outline=OUTLINE, ow=0.04))
        sk.part(b, poly(boot, "#201810", outline=OUTLINE, ow=0.03))
    sk.part(armb, rect(0.2, 0.6, shade(VEST, 0.75), 0, -0.25, outline=OUTLINE, ow=0.04))
    sk.part(legf, poly(leg, PANTS, top=mix(PANTS, "#4a6a38", 0.5), outline=OUTLINE, ow=0.04))
    sk.part(legf, poly(boot, "#2a2016", outline=OUTLINE, ow=0.03))
    sk.part(chest, rect(0.72, 0.92, VEST, 0, 0.45, top=VEST_TOP, outline=OUTLINE, ow=0.04))
    sk.part(chest, rect(0.74, 0.12, "#3a2a18", 0, 0.05, outline=OUTLINE, ow=0.03))
    sk.part(chest, rect(0.14, 0.9, "#6a5030", 0.05, 0.45, rot=-28))
    sk.part(head, ellipse(0.56, 0.62, SKIN, 0, 0.12, top=mix(SKIN, "#ffe0c0", 0.4), outline=OUTLINE, ow=0.04))
    sk.part(head, poly([(-0.28, 0.2), (0.28, 0.2), (0.25, 0.44), (-0.25, 0.44)], "#3a2410"))
    sk.part(head, rect(0.62, 0.13, BAND, 0, 0.26, outline=OUTLINE, ow=0.03))
    tail = sk.bone(name + "_tail", head, -0.3, 0.26)
    sk.part(tail, poly([(0, 0.05), (-0.45, 0.12), (-0.5, -0.02), (0, -0.06)], BAND, outline=OUTLINE, ow=0.03))
    sk.part(head, ellipse(0.07, 0.09, "#201008", 0.13, 0.13, seg=8))
    sk.part(arm, rect(0.5, 0.2, VEST, 0.2, 0, outline=OUTLINE, ow=0.04))
    gun = sk.bone(name + "_gun", arm, 0.45, 0.02)
    sk.part(gun, rect(1.0, 0.2, GUN, 0.25, 0, top=GUN_TOP, outline=shade(GUN, 0.3), ow=0.04))
    sk.part(gun, rect(0.3, 0.26, "#2a2a2a", -0.1, -0.12, rot=-15, outline="#101010", ow=0.03))
    sk.part(gun, rect(0.45, 0.08, "#202830", 0.92, 0.03))
    sk.part(arm, ellipse(0.2, 0.2, SKIN, 0.42, -0.02, outline=OUTLINE, ow=0.03, seg=10))
    flash = sk.bone(name + "_flash", gun, 1.25, 0.03)
    sk.part(flash, poly([(0, 0), (0.35, -0.2), (0.6, 0), (0.35, 0.2)], "#ffe060", top="#ffffff"),
            name + "_muzzle", color="#ffffff00")
    if not gun_raised:
        pass
    return {"hip": hip, "legB": legb, "legF": legf, "chest": chest, "head": head, "arm": arm,
            "armB": armb, "gun": gun, "tail": tail, "flash": flash}


def trooper(sk, parent, x, y, s=1.0, name="troop", facing=-1):
    """An enemy troop in olive with its helmet, as a playfield silhouette."""
    hip = sk.bone(name + "_hip", parent, x, y, sx=s * facing, sy=s)
    sk.part(hip, poly([(-0.3, 0), (0.3, 0), (0.32, -1), (0.08, -1), (0, -0.45), (-0.08, -1), (-0.32, -1)],
                      shade(ENEMY, 0.8), outline=shade(ENEMY, 0.25), ow=0.04))
    sk.part(hip, rect(0.72, 0.95, ENEMY, 0, 0.5, top=mix(ENEMY, "#8a9468", 0.5), outline=shade(ENEMY, 0.25), ow=0.04))
    sk.part(hip, ellipse(0.5, 0.52, "#c89a70", 0, 1.2, outline=OUTLINE, ow=0.03))
    sk.part(hip, poly([(-0.34, 1.25), (0.34, 1.25), (0.3, 1.45), (0, 1.58), (-0.3, 1.45)], "#3a4228",
                      top="#6a7448", outline=shade(ENEMY, 0.25), ow=0.04))
    sk.part(hip, rect(0.25, 0.08, "#ff3050", 0.12, 1.2))
    sk.part(hip, rect(1.0, 0.18, "#30302a", 0.45, 0.7, outline="#101010", ow=0.03))
    return hip


# --- the title -------------------------------------------------------------------------------

def title_backdrop():
    sk = Skeleton("TitleBackdrop")
    sky(sk, "#ffd9a0", "#3f7fc9")
    sun = sk.bone("sun", "root", 4.6, 2.3)
    sk.part(sun, ellipse(4.2, 4.2, "#fff4c840", seg=40), "sunGlow")
    sk.part(sun, ellipse(2.6, 2.6, "#fff2b0a0", seg=40))
    sk.part(sun, ellipse(1.9, 1.9, "#fff6d0", top="#ffffff", seg=40), "sunDisc")
    clouds = sk.bone("clouds", "root")
    cloud(sk, clouds, -6.5, 3.4, 1.0)
    cloud(sk, clouds, 1.0, 3.9, 0.8)
    cloud(sk, clouds, 7.5, 2.9, 0.9, "#ffffffc0")
    cloud(sk, clouds, -12.5, 2.7, 0.7, "#ffffffc0")
    far = sk.bone("far", "root")
    ridge(sk, far, -0.6, 3.2, "#9fbcc8", top="#c4d8e0", seed=5, width=24)
    # A watchtower on the far ridge: the enemy's line.
    tower = sk.bone("tower", far, 6.8, 1.6)
    sk.part(tower, rect(0.16, 2.2, "#7f98a4", -0.35, -0.3, rot=6))
    sk.part(tower, rect(0.16, 2.2, "#7f98a4", 0.35, -0.3, rot=-6))
    sk.part(tower, rect(1.1, 0.5, "#7f98a4", 0, 0.9))
    sk.part(tower, poly([(-0.7, 1.15), (0.7, 1.15), (0, 1.6)], "#7f98a4"))
    beacon = sk.bone("beacon", tower, 0, 0.9)
    sk.part(beacon, ellipse(0.2, 0.2, "#ff5060", seg=10), "beaconLight")
    mid = sk.bone("mid", "root")
    hills(sk, mid, -2.4, 1.7, "#5f9a6a", top="#7fb884", seed=8, width=24)
    # Pines on the middle hills.
    rnd = random.Random(4)
    for i in range(9):
        px = -9.5 + i * 2.3 + rnd.uniform(-0.5, 0.5)
        py = -1.7 + rnd.uniform(-0.3, 0.4)
        sc = rnd.uniform(0.7, 1.1)
        sk.part(mid, poly([(-0.45 * sc, 0), (0.45 * sc, 0), (0, 1.5 * sc)], "#3f7a52", top="#5a9a66", x=px, y=py))
        sk.part(mid, rect(0.12 * sc, 0.3 * sc, "#4a3a28", px, py - 0.12 * sc))
    near = sk.bone("near", "root")
    ground(sk, near, -2.55, width=24)
    # Props of the playfield, saturated and outlined.
    crate(sk, near, 5.2, -2.05, 1.0)
    crate(sk, near, 6.25, -2.15, 0.8)
    crate(sk, near, 5.7, -1.2, 0.7)
    for i, (bx, by) in enumerate(((-7.8, -2.35), (-7.2, -2.35), (-6.6, -2.35), (-7.5, -2.0), (-6.9, -2.0))):
        sk.part(near, ellipse(0.75, 0.42, "#b8a070", bx, by, top="#d8c490", outline="#4a3a20", ow=0.05, seg=16))
    flagpole = sk.bone("flagpole", near, 7.9, -2.55)
    sk.part(flagpole, rect(0.1, 3.6, "#8a8a90", 0, 1.8, top="#d0d0d8", outline="#303038", ow=0.03))
    flag = sk.bone("flag", flagpole, 0.05, 3.45)
    sk.part(flag, poly([(0, 0), (1.3, -0.1), (1.2, -0.45), (1.35, -0.8), (0, -0.7)], BAND, top="#e84040",
                       outline="#401010", ow=0.04))
    sk.part(flag, star(0.2, 0.09, "#ffd23f", x=0.55, y=-0.37))
    # Grass tufts in front.
    tufts = sk.bone("tufts", near)
    for tx in (-4.0, -1.2, 2.4, 3.6, 8.3, -8.6):
        for k in range(3):
            sk.part(tufts, poly([(tx + k * 0.12, -2.55), (tx + 0.06 + k * 0.12, -2.55),
                                 (tx + 0.02 + k * 0.12 + (k - 1) * 0.12, -2.1 - 0.1 * (k % 2))], "#4f9a2f"))
    # Shells and a helmet of an earlier fight, in front of the crates.
    for sx_ in (3.9, 4.15, 4.4):
        sk.part(near, rect(0.18, 0.08, "#d8a838", sx_, -2.6, rot=20 * (sx_ - 4.1), outline="#6a4a10", ow=0.02))
    sk.anim("idle", 8.0,
            bones={"clouds": {"translate": keys("translate", [(0, 0, 0), (8, 2.2, 0)], curve=None)},
                   "sun": {"scale": keys("scale", [(0, 1, 1), (4, 1.04, 1.04), (8, 1, 1)])},
                   "flag": {"rotate": keys("rotate", [(0, 0), (1, -6), (2, 2), (3, -5), (4, 0),
                                                      (5, -7), (6, 3), (7, -4), (8, 0)])}},
            slots={"sunGlow": colors([(0, "#ffffffff"), (4, "#ffffff80"), (8, "#ffffffff")]),
                   "beaconLight": colors([(0, "#ffffffff"), (0.5, "#ffffff30"), (1, "#ffffffff"),
                                          (1.5, "#ffffff30"), (2, "#ffffffff"), (2.5, "#ffffff30"),
                                          (3, "#ffffffff"), (3.5, "#ffffff30"), (4, "#ffffffff"),
                                          (4.5, "#ffffff30"), (5, "#ffffffff"), (5.5, "#ffffff30"),
                                          (6, "#ffffffff"), (6.5, "#ffffff30"), (7, "#ffffffff"),
                                          (7.5, "#ffffff30"), (8, "#ffffffff")])})
    sk.write()


def title_logo():
    """The plate behind the game's name: a slanted steel banner with two cartridges."""
    sk = Skeleton("TitleLogo")
    plate = sk.bone("plate")
    sk.part(plate, poly([(-5.6, -0.95), (5.4, -1.15), (5.9, 1.05), (-5.2, 1.25)], "#00000050", x=0.18, y=-0.22), "shadow")
    sk.part(plate, poly([(-5.6, -0.95), (5.4, -1.15), (5.9, 1.05), (-5.2, 1.25)], "#7a1010", top="#c02828",
                        outline="#2a0808", ow=0.09), "banner")
    sk.part(plate, poly([(-5.3, 0.95), (5.7, 0.8), (5.8, 0.98), (-5.25, 1.14)], "#ff8a70a0"), "bannerHi")
    sk.part(plate, poly([(-4.6, -1.0), (4.6, -1.18), (4.5, -1.75), (-4.5, -1.55)], "#2a3440", top="#4a5868",
                        outline="#0e1218", ow=0.07), "strip")
    for side in (-1, 1):
        c = sk.bone("shell%d" % (side + 1), plate, side * 6.35, 0.05, rot=-side * 12)
        sk.part(c, rect(0.55, 1.5, "#b8862a", 0, -0.2, top="#f0c050", outline="#4a3008", ow=0.06))
        sk.part(c, poly([(-0.275, 0.55), (0.275, 0.55), (0.2, 1.05), (0, 1.3), (-0.2, 1.05)], "#c07838",
                        top="#e8a060", outline="#4a2408", ow=0.06))
        sk.part(c, rect(0.62, 0.14, "#8a6018", 0, -0.9, outline="#4a3008", ow=0.04))
    shine = sk.bone("shine", plate, -7, 0)
    sk.part(shine, poly([(-0.25, -1.1), (0.15, -1.1), (0.55, 1.2), (0.15, 1.2)], "#ffffff50"), "shine")
    sk.anim("idle", 4.0,
            bones={"shine": {"translate": keys("translate", [(0, 0, 0), (2.5, 0, 0), (3.4, 13.5, 0), (4, 13.5, 0)],
                                               curve=None)},
                   "shell0": {"rotate": keys("rotate", [(0, 0), (2, -3), (4, 0)])},
                   "shell2": {"rotate": keys("rotate", [(0, 0), (2, 3), (4, 0)])}})
    sk.write()


# --- the loading screen ----------------------------------------------------------------------

def loading_door():
    """One half of the blast door; its seam (hazard stripes) is on its local +x edge."""
    sk = Skeleton("LoadingDoor")
    w, h = 8.9, 10.4
    sk.part("root", rect(w, h, "#39434f", top="#5a6878", outline="#151a20", ow=0.1), "slab")
    for i in range(3):
        y = -3.4 + i * 3.4
        sk.part("root", rounded(w - 1.6, 2.6, 0.3, "#465260", top="#5f6d7c", outline="#20262e", ow=0.06,
                                x=-0.5, y=y))
        sk.part("root", rect(w - 2.2, 0.08, "#7a8898", -0.5, y + 1.05))
        for rx in (-4.0, 3.0):
            for ry in (-1.0, 1.0):
                sk.part("root", ellipse(0.16, 0.16, "#8a98a8", rx, y + ry, outline="#20262e", ow=0.03, seg=10))
    stripe_x = w / 2 - 0.45
    sk.part("root", rect(0.9, h, "#e0b020", stripe_x, 0, outline="#3a2a08", ow=0.05), "hazard")
    for i in range(12):
        y = -h / 2 + i * 0.95
        sk.part("root", poly([(stripe_x - 0.45, y), (stripe_x - 0.45, y + 0.4), (stripe_x + 0.45, y + 0.85),
                              (stripe_x + 0.45, y + 0.45)], "#1a1a1a"))
    sk.part("root", rect(0.25, 2.2, "#20262e", stripe_x - 1.0, 0, outline="#0a0c10", ow=0.04), "handle")
    sk.anim("idle", 1.0)
    sk.write()


def loading_backdrop():
    sk = Skeleton("LoadingBackdrop")
    sky(sk, "#10161f", "#263449")
    rnd = random.Random(9)
    for i in range(28):
        sk.part("root", rect(19, 0.04, "#ffffff08", 0, -5 + i * 0.37))
    for i in range(14):
        a = i * math.tau / 14
        sk.part("root", poly([(0, 0), (9 * math.cos(a - 0.06), 9 * math.sin(a - 0.06)),
                              (9 * math.cos(a + 0.06), 9 * math.sin(a + 0.06))], "#ffd23f0c"))
    for i in range(40):
        sk.part("root", ellipse(0.05, 0.05, "#ffffff40", rnd.uniform(-9, 9), rnd.uniform(-5, 5), seg=6))
    sk.anim("idle", 1.0)
    sk.write()


def loading_emblem():
    """The spinning emblem: a gold medal with the crosshair and star of the game."""
    sk = Skeleton("LoadingEmblem")
    sk.part("root", ellipse(2.5, 2.5, "#00000060", 0.08, -0.1, seg=40), "shadow")
    sk.part("root", ellipse(2.4, 2.4, "#b07818", top="#ffd23f", outline="#4a3008", ow=0.08, seg=40), "rim")
    sk.part("root", ellipse(1.9, 1.9, "#c02828", top="#e85040", outline="#4a1010", ow=0.06, seg=40), "field")
    for a in range(4):
        ang = a * 90
        sk.part("root", rect(0.14, 0.5, "#ffd23f", 0.72 * math.cos(math.radians(ang)),
                             0.72 * math.sin(math.radians(ang)), rot=ang + 90, outline="#4a3008", ow=0.03))
    sk.part("root", star(0.62, 0.26, "#ffe070", top="#fff6c0", outline="#6a4a08", ow=0.05), "star")
    sk.part("root", ellipse(1.3, 1.3, "#00000000", outline="#ffd23f", ow=0.06, seg=40), "ring")
    sk.anim("idle", 1.0)
    sk.write()


# --- the opening cut scene -------------------------------------------------------------------

def letterbox(sk):
    sk.part("root", rect(19, 1.1, "#0a0a0a", 0, 4.55), "barTop")
    sk.part("root", rect(19, 1.1, "#0a0a0a", 0, -4.55), "barBottom")


def cut_scene_1():
    """The valley at dawn: the hero's village below, dropships come over the ridge."""
    sk = Skeleton("CutScene1")
    T = 4.0
    cam = sk.bone("cam")
    sky(sk, "#ffb070", "#40508a")
    sk.part(cam, ellipse(2.4, 2.4, "#ffe0a0c0", -4.5, 0.4, seg=36))
    far = sk.bone("far", cam)
    ridge(sk, far, -1.0, 2.8, "#8c8aa8", top="#b0a8c0", seed=12, width=24)
    mid = sk.bone("mid", cam)
    hills(sk, mid, -2.6, 1.3, "#4f7a5a", top="#6a9a70", seed=14, width=24)
    village = sk.bone("village", mid, 0, -2.0)
    rnd = random.Random(21)
    houses = []
    for i in range(7):
        hx = -6 + i * 2.0 + rnd.uniform(-0.3, 0.3)
        w = rnd.uniform(0.9, 1.3)
        hh = rnd.uniform(0.6, 0.9)
        wall = rnd.choice(["#e8d8b0", "#d8c8a0", "#f0e0c0"])
        sk.part(village, rect(w, hh, wall, hx, hh / 2 - 0.3, top=mix(wall, "#ffffff", 0.3), outline="#4a3a28", ow=0.04))
        sk.part(village, poly([(hx - w / 2 - 0.12, hh - 0.3), (hx + w / 2 + 0.12, hh - 0.3), (hx, hh + 0.25)],
                              "#a83a2a", top="#d05a3a", outline="#4a1a10", ow=0.04))
        sk.part(village, rect(0.2, 0.22, "#ffd870", hx - 0.15, hh / 2 - 0.25), "window%d" % i)
        houses.append(hx)
    near = sk.bone("near", cam)
    ground(sk, near, -3.3, grass="#4f9a32", dirt="#6a4424", width=24, seed=22)
    # Explosions on the village, each a flash, a fire ball and smoke.
    boom_slots = {}
    for k, (bx, t0) in enumerate(((houses[5], 1.4), (houses[2], 2.3), (houses[4], 3.0))):
        b = sk.bone("boom%d" % k, village, bx, 0.4)
        sk.part(b, ellipse(2.2, 2.2, "#ffe08080", seg=24), "boomGlow%d" % k)
        sk.part(b, ellipse(1.4, 1.3, "#ff7020", top="#ffd040", outline="#6a2008", ow=0.05, seg=20), "boomFire%d" % k)
        sk.part(b, ellipse(0.7, 0.7, "#fff8d0", 0, 0.1, seg=16), "boomCore%d" % k)
        smoke = sk.bone("smoke%d" % k, village, bx, 0.9)
        sk.part(smoke, ellipse(1.2, 1.0, "#40404890", seg=18), "smokeA%d" % k)
        sk.part(smoke, ellipse(0.9, 0.8, "#50505880", 0.4, 0.5, seg=18), "smokeB%d" % k)
        sk_anim = {"scale": keys("scale", [(0, 0.01, 0.01), (t0, 0.01, 0.01), (t0 + 0.15, 1.2, 1.2),
                                           (t0 + 0.6, 0.9, 0.9), (T, 0.5, 0.5)], curve="OutQuad")}
        boom_slots["boom%d" % k] = sk_anim
        boom_slots["smoke%d" % k] = {
            "scale": keys("scale", [(0, 0.01, 0.01), (t0 + 0.2, 0.01, 0.01), (T, 1.6, 2.0)], curve="OutQuad"),
            "translate": keys("translate", [(0, 0, 0), (t0 + 0.2, 0, 0), (T, 0.4, 1.6)], curve=None)}
    # Dropships from the right, over the ridge, magenta running lights.
    ships = {}
    for k, (sy_, delay, s) in enumerate(((2.2, 0.0, 1.0), (1.4, 0.5, 0.75), (2.9, 1.0, 0.6))):
        b = sk.bone("ship%d" % k, cam, 12, sy_, sx=-s, sy=s)
        hull = "#3a3f4a"
        sk.part(b, poly([(-1.6, 0), (-1.2, 0.45), (1.0, 0.5), (1.7, 0.1), (1.5, -0.35), (-1.3, -0.35)], hull,
                        top="#5a6270", outline="#12141a", ow=0.06))
        sk.part(b, poly([(0.3, 0.35), (1.1, 0.35), (1.4, 0.08), (0.5, 0.08)], "#8ad0ff", top="#d0f0ff",
                        outline="#12141a", ow=0.04))
        sk.part(b, rect(2.2, 0.16, "#20232a", -0.2, 0.6, outline="#0a0a0e", ow=0.03))
        rotor = sk.bone("rotor%d" % k, b, -0.2, 0.72)
        sk.part(rotor, rect(3.2, 0.06, "#20232a80"))
        sk.part(b, ellipse(0.16, 0.16, "#ff40c0", -1.5, -0.1, seg=8), "light%d" % k)
        sk.part(b, rect(0.5, 0.5, "#2a2e36", -0.3, -0.55, outline="#12141a", ow=0.04))
        ships["ship%d" % k] = {"translate": keys("translate", [(0, 0, 0), (delay, 0, 0), (T, -14 + delay * 3, -0.6)],
                                                 curve="OutQuad")}
        ships["rotor%d" % k] = {"scale": keys("scale", [(t / 10, 1 if i % 2 == 0 else 0.3, 1)
                                                        for i, t in enumerate(range(0, int(T * 10) + 1))], curve=None)}
    letterbox(sk)
    bones = {"cam": {"scale": keys("scale", [(0, 1, 1), (T, 1.07, 1.07)], curve=None),
                     "translate": keys("translate", [(0, 0, 0), (T, -0.3, 0.1)], curve=None)},
             "far": {"translate": keys("translate", [(0, 0, 0), (T, 0.3, 0)], curve=None)}}
    bones.update(boom_slots)
    bones.update(ships)
    flicker = {"window%d" % i: colors([(0, "#ffffffff"), (1.5 + i * 0.2, "#ffffffff"), (1.6 + i * 0.2, "#ffffff40"),
                                       (T, "#ffffff40")]) for i in range(7)}
    sk.anim("scene1", T, bones=bones, slots=flicker)
    sk.write()


def cut_scene_2():
    """In the trench: the hero takes up his rifle and cocks it; red sky behind."""
    sk = Skeleton("CutScene2")
    T = 3.6
    cam = sk.bone("cam")
    sky(sk, "#e05030", "#401828")
    far = sk.bone("far", cam)
    ridge(sk, far, -0.5, 2.0, "#6a3040", top="#8a4050", seed=31, width=24)
    for k, gx in enumerate((-5.5, 2.0, 6.5)):
        g = sk.bone("glow%d" % k, far, gx, 0.6)
        sk.part(g, ellipse(2.4, 1.2, "#ffa04060", seg=20), "glow%d" % k)
    # Sandbags of the trench in front.
    wall = sk.bone("wall", cam)
    for row in range(3):
        for i in range(11):
            bx = -9.5 + i * 1.8 + (0.9 if row % 2 else 0)
            by = -3.9 + row * 0.6
            sk.part(wall, ellipse(1.9, 0.75, "#a89060", bx, by, top="#d0b880", outline="#3a2c18", ow=0.05, seg=16))
    # The hero, close up from the waist, turning to the fight.
    h = hero(sk, cam, -1.2, -4.4, s=3.2, name="hero", facing=1)
    # A comrade's hand passes the rifle up from the left.
    letterbox(sk)
    bones = {
        "cam": {"scale": keys("scale", [(0, 1.0, 1.0), (T, 1.08, 1.08)], curve=None)},
        h["hip"]: {"translate": keys("translate", [(0, 0, -0.8), (0.5, 0, -0.8), (1.1, 0, 0), (T, 0, 0.05)],
                                     curve="OutBack")},
        h["head"]: {"rotate": keys("rotate", [(0, 8), (1.2, 8), (1.6, -6), (2.2, 0), (T, 0)])},
        h["arm"]: {"rotate": keys("rotate", [(0, -70), (0.9, -70), (1.5, 8), (1.8, 0), (2.3, 0), (2.45, 4),
                                             (2.6, 0), (T, 0)], curve="OutBack")},
        h["armB"]: {"rotate": keys("rotate", [(0, -20), (1.5, 60), (2.3, 60), (2.45, 40), (2.6, 60), (T, 60)])},
        h["gun"]: {"translate": keys("translate", [(0, 0, 0), (2.3, 0, 0), (2.42, -0.18, 0), (2.6, 0, 0), (T, 0, 0)])},
        h["tail"]: {"rotate": keys("rotate", [(i * 0.3, (12 if i % 2 else -6)) for i in range(13)])},
        h["chest"]: {"rotate": keys("rotate", [(0, -10), (1.1, 0), (T, 2)])},
    }
    slots = {"hero_muzzle": colors([(0, "#ffffff00"), (3.0, "#ffffff00"), (3.05, "#ffffffff"), (3.25, "#ffffff00")])}
    for k in range(3):
        slots["glow%d" % k] = colors([(0, "#ffffff60"), (0.6 + k * 0.4, "#ffffffff"), (1.5 + k * 0.3, "#ffffff60"),
                                      (T, "#ffffffc0")])
    sk.anim("scene2", T, bones=bones, slots=slots)
    sk.write()


def cut_scene_3():
    """Into the fight: the hero runs for the enemy line and leaps, firing."""
    sk = Skeleton("CutScene3")
    T = 3.6
    sky(sk, "#ffd9a0", "#4a88cc")
    far = sk.bone("far")
    ridge(sk, far, -0.8, 2.6, "#9fbcc8", top="#c4d8e0", seed=41, width=40)
    mid = sk.bone("mid")
    hills(sk, mid, -2.3, 1.4, "#5f9a6a", top="#7fb884", seed=42, width=40, n=60, waves=5)
    near = sk.bone("near")
    ground(sk, near, -3.0, width=60, seed=43)
    for i in range(8):
        crate(sk, near, -6 + i * 5.5, -2.6, 0.8)
    enemies = sk.bone("enemies", "root", 0, 0)
    for k, ex in enumerate((7.5, 9.5, 12.0)):
        trooper(sk, enemies, ex, -2.0, s=0.9, name="troop%d" % k)
    h = hero(sk, "root", -3.5, -1.9, s=1.0, name="runner")
    run = []
    step = 0.3
    n = int(T / step)
    leg_f = [(i * step, 35 if i % 2 == 0 else -35) for i in range(n + 1)]
    leg_b = [(i * step, -35 if i % 2 == 0 else 35) for i in range(n + 1)]
    bob = [(i * step / 2, 0, 0.08 if i % 2 else 0) for i in range(2 * n + 1)]
    letterbox(sk)
    bones = {
        "far": {"translate": keys("translate", [(0, 0, 0), (T, -2.0, 0)], curve=None)},
        "mid": {"translate": keys("translate", [(0, 0, 0), (T, -5.0, 0)], curve=None)},
        "near": {"translate": keys("translate", [(0, 0, 0), (T, -16.0, 0)], curve=None)},
        "enemies": {"translate": keys("translate", [(0, 0, 0), (T, -9.0, 0)], curve=None)},
        h["legF"]: {"rotate": keys("rotate", leg_f[:-3] + [(2.7, -20), (T, -20)])},
        h["legB"]: {"rotate": keys("rotate", leg_b[:-3] + [(2.7, 30), (T, 30)])},
        h["hip"]: {"translate": keys("translate", bob[:-7] + [(2.55, 0, 0), (2.75, 0.5, 1.6), (3.2, 1.0, 2.0),
                                                             (T, 1.4, 1.7)], curve=None)},
        h["arm"]: {"rotate": keys("rotate", [(0, -10), (2.6, -10), (2.8, -18), (T, -18)])},
        h["chest"]: {"rotate": keys("rotate", [(0, -8), (2.6, -8), (2.8, 0), (T, 0)])},
        h["tail"]: {"rotate": keys("rotate", [(i * 0.2, (14 if i % 2 else 2)) for i in range(19)])},
    }
    flashes = [(0, "#ffffff00")]
    for t0 in (2.9, 3.15, 3.4):
        flashes += [(t0, "#ffffff00"), (t0 + 0.03, "#ffffffff"), (t0 + 0.12, "#ffffff00")]
    sk.anim("animation", T, bones=bones, slots={"runner_muzzle": colors(flashes)})
    sk.write()


if __name__ == "__main__":
    title_backdrop()
    title_logo()
    loading_door()
    loading_backdrop()
    loading_emblem()
    cut_scene_1()
    cut_scene_2()
    cut_scene_3()
