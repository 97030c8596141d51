#!/usr/bin/env python3
"""Draws the six heroes, their seven guns and the shop's icon and burst skeletons.

Writes assets/skeletons/Hero1.json ... Hero6.json (one look per hero on a shared rig),
GunIcons.json (the seven guns alone, for weapon buttons), UpgradeEffect.json and
UnlockHero.json (the shop's bursts). Run from the repository root:

    python3 tools/make_heroes.py
"""

import colorsys
import os

from json_layout import dumps

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "skeletons")
LINE = 0.05  # outline width, units, the same across a character


def hexc(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c * 255)))) for c in rgb)


def parse(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def shade(c, f):
    """The colour at f times its value (f < 1 darker, > 1 lighter, capped)."""
    h, s, v = colorsys.rgb_to_hsv(*parse(c))
    if f > 1:
        s = s * (1 - (f - 1) * 0.6)
    return hexc(colorsys.hsv_to_rgb(h, max(0, s), min(1, v * f)))


def dark(c):
    return shade(c, 0.25)


def shape(kind, fill, top=None, outline=True, **kw):
    a = {"type": kind, "fill": fill}
    if top:
        a["fillTop"] = top
    if outline:
        a["outline"] = dark(fill)
        a["outlineWidth"] = LINE
    a.update(kw)
    return a


def poly(points, fill, top=None, outline=True, **kw):
    return shape("polygon", fill, top, outline, points=[[round(x, 3), round(y, 3)] for x, y in points], **kw)


def rect(x, y, w, h, fill, top=None, outline=True, **kw):
    return shape("rect", fill, top, outline, x=x, y=y, width=w, height=h, **kw)


def ellipse(x, y, w, h, fill, top=None, outline=True, segments=20, **kw):
    return shape("ellipse", fill, top, outline, x=x, y=y, width=w, height=h, segments=segments, **kw)


# --- guns: drawn in the gun arm's space, the barrel along +x, the muzzle at x = 1.1 ----------

GUN_SLOTS = ["gunBack", "gun", "gunTop", "gunFront", "gunTip"]


def guns():
    steel, black, wood = "#4a5058", "#2a2e34", "#6a4a2a"
    g = {}
    # 1 machine gun: wooden stock, long receiver, top rail, curved magazine, muzzle brake
    g["gun01"] = {
        "gunBack": poly([(-0.3, -0.04), (0.06, -0.07), (0.06, 0.09), (-0.32, 0.12), (-0.34, 0.0)], wood, "#9a7040"),
        "gun": poly([(0.0, -0.07), (0.72, -0.06), (0.74, 0.0), (1.02, 0.0), (1.02, 0.07), (0.7, 0.09), (0.05, 0.12)],
                    steel, shade(steel, 1.6)),
        "gunTop": rect(0.36, 0.14, 0.34, 0.05, black, shade(black, 1.8)),
        "gunFront": poly([(0.3, -0.07), (0.44, -0.07), (0.46, -0.22), (0.36, -0.34), (0.26, -0.3), (0.33, -0.2)],
                         black, shade(black, 1.8)),
        "gunTip": rect(1.06, 0.035, 0.1, 0.1, black, shade(black, 1.6)),
    }
    # 2 flame thrower: red fuel tank below, ribbed pipe, pilot flame, flared nozzle
    g["gun02"] = {
        "gunBack": ellipse(0.32, -0.2, 0.52, 0.24, "#c03a1a", "#f08040"),
        "gun": poly([(0.0, -0.09), (0.84, -0.06), (0.84, 0.1), (0.0, 0.13)], "#8a8a92", "#d0d0d8"),
        "gunTop": ellipse(0.86, 0.16, 0.1, 0.14, "#ff8020", "#ffe060", segments=10),
        "gunFront": rect(0.2, -0.14, 0.1, 0.2, black, shade(black, 1.8)),
        "gunTip": poly([(0.84, -0.08), (1.12, -0.16), (1.12, 0.2), (0.84, 0.12)], "#f0a030", "#ffe070"),
    }
    # 3 sonic rifle: ringed blue barrel, fins, glowing coil, emitter dish
    g["gun03"] = {
        "gunBack": poly([(-0.24, -0.04), (0.05, -0.08), (0.05, 0.1), (-0.24, 0.08)], "#1a4a6a", "#2a7aa0"),
        "gun": poly([(0.0, -0.1), (0.92, -0.06), (0.92, 0.1), (0.0, 0.13)], "#2a7a9a", "#70d0f0"),
        "gunTop": poly([(0.2, 0.12), (0.5, 0.11), (0.42, 0.24), (0.26, 0.24)], "#1a4a6a", "#4aa0d0"),
        "gunFront": ellipse(0.58, 0.02, 0.28, 0.28, "#60f0ff", "#e0ffff", segments=16),
        "gunTip": poly([(0.9, -0.06), (1.12, -0.16), (1.12, 0.2), (0.9, 0.1)], "#40c0e0", "#c0ffff"),
    }
    # 4 shotgun: wooden stock and pump, twin barrels with a bead sight
    g["gun04"] = {
        "gunBack": poly([(-0.32, -0.06), (0.05, -0.05), (0.05, 0.09), (-0.34, 0.13)], "#7a5030", "#a87848"),
        "gun": poly([(0.0, -0.08), (1.08, -0.06), (1.08, 0.03), (0.0, 0.04)], "#3a3a40", "#6a6a74"),
        "gunTop": poly([(0.05, 0.04), (1.08, 0.03), (1.08, 0.12), (0.05, 0.13)], "#4a4a52", "#8a8a94"),
        "gunFront": rect(0.6, -0.1, 0.36, 0.12, "#8a5a30", "#c08a50"),
        "gunTip": ellipse(1.06, 0.16, 0.06, 0.06, "#e0e0e0", outline=False, segments=8),
    }
    # 5 grenade launcher: olive tube, revolving drum, flip sight, dark mouth
    g["gun05"] = {
        "gunBack": poly([(-0.22, -0.05), (0.05, -0.05), (0.05, 0.1), (-0.22, 0.12)], "#3a5a2a", "#5a8a40"),
        "gun": poly([(0.0, -0.1), (1.04, -0.1), (1.04, 0.2), (0.0, 0.18)], "#4a6a30", "#80b050"),
        "gunTop": poly([(0.16, 0.18), (0.24, 0.18), (0.22, 0.3), (0.16, 0.3)], black, shade(black, 1.8)),
        "gunFront": ellipse(0.34, -0.08, 0.38, 0.34, "#2e3a24", "#5a6a40", segments=16),
        "gunTip": ellipse(1.06, 0.05, 0.1, 0.3, "#10180c", "#3a4a2a", segments=14),
    }
    # 6 laser cannon: violet housing, capacitor fins, glowing cell, bright lens
    g["gun06"] = {
        "gunBack": poly([(-0.26, -0.05), (0.05, -0.08), (0.05, 0.1), (-0.26, 0.07)], "#4a1a5a", "#7a3a8a"),
        "gun": poly([(0.0, -0.09), (0.95, -0.05), (1.04, -0.02), (1.04, 0.06), (0.95, 0.09), (0.0, 0.12)],
                    "#8a2a8a", "#f070f0"),
        "gunTop": poly([(0.3, 0.11), (0.36, 0.22), (0.44, 0.11), (0.5, 0.22), (0.58, 0.1)], "#5a1a6a", "#b050c0"),
        "gunFront": rect(0.3, -0.12, 0.3, 0.08, "#ff80ff", "#ffe0ff"),
        "gunTip": ellipse(1.06, 0.02, 0.12, 0.16, "#ffd0ff", "#ffffff", segments=12),
    }
    # 7 energy launcher: heavy blue cannon, orb chamber, coils, twin prongs
    g["gun07"] = {
        "gunBack": rect(0.2, -0.18, 0.4, 0.14, "#102040", "#204070"),
        "gun": poly([(0.0, -0.12), (0.94, -0.12), (0.94, 0.18), (0.0, 0.18)], "#1a3a6a", "#40a0ff"),
        "gunTop": rect(0.5, 0.22, 0.5, 0.06, "#30e0ff", "#c0ffff"),
        "gunFront": ellipse(0.5, 0.03, 0.26, 0.26, "#80e0ff", "#ffffff", segments=16),
        "gunTip": poly([(0.94, 0.18), (1.14, 0.14), (1.14, 0.08), (0.98, 0.06), (0.98, -0.0), (1.14, -0.02),
                        (1.14, -0.08), (0.94, -0.12)], "#102040", "#3070c0"),
    }
    return g


# --- heroes ------------------------------------------------------------------------------------

HEROES = [
    # name, skin, hair, shirt, vest, pants, boots, headgear, extra
    dict(skin="#f0c090", hair="#5a3a1a", shirt="#5a7a34", vest="#3e5426", pants="#4a4a30", boots="#2a2418",
         hat="headband", hatColor="#d02a2a", width=0.72, extra="pouches"),
    dict(skin="#e0a878", hair="#2a1a10", shirt="#c8441a", vest="#3a3a40", pants="#2e2e34", boots="#1a1a1e",
         hat="helmet", hatColor="#f0b020", width=0.74, extra="tank"),
    dict(skin="#f4d0b0", hair="#e8e8f0", shirt="#2a6aa0", vest="#1a3050", pants="#233a55", boots="#121c2a",
         hat="phones", hatColor="#30d0e0", width=0.7, extra="visor"),
    dict(skin="#b07848", hair="#2a1a0e", shirt="#7a5030", vest="#4a2e18", pants="#3a3028", boots="#201810",
         hat="bald", hatColor="#2a1a0e", width=0.86, extra="beard"),
    dict(skin="#f2c4a0", hair="#6a2a1a", shirt="#8a3a8a", vest="#4e2050", pants="#3a2a48", boots="#1c1420",
         hat="beret", hatColor="#c03070", width=0.68, extra="ponytail"),
    dict(skin="#c8ccd4", hair="#40464e", shirt="#6a7280", vest="#3a4048", pants="#40464e", boots="#20242a",
         hat="cyborg", hatColor="#40f0ff", width=0.76, extra="antenna"),
]

SLOTS = [
    ("pack", "chest"), ("legBack", "legR"), ("bootBack", "legR"), ("legFront", "legL"), ("bootFront", "legL"),
    ("body", "chest"), ("vest", "chest"), ("belt", "hip"), ("hairBack", "head"), ("head", "head"),
    ("eye", "head"), ("pupil", "head"), ("mouth", "head"), ("face", "head"), ("hat", "head"),
    ("backArm", "arm"), ("backHand", "arm"), ("gunBack", "arm"), ("gun", "arm"), ("gunTop", "arm"),
    ("gunFront", "arm"), ("gunTip", "arm"),
    ("frontArm", "arm"), ("hand", "arm"), ("muzzle", "muzzle"),
]


def hero_skin(h):
    w = h["width"]
    hw = w / 2
    s = {}
    # Legs: bone at the hip, the sole at y = -1, the boot's toe forward.
    for slot, dx in (("legBack", -0.12), ("legFront", 0.1)):
        s[slot] = {"leg": poly([(dx - 0.15, 0.05), (dx + 0.15, 0.05), (dx + 0.13, -0.8), (dx - 0.13, -0.8)],
                               h["pants"], shade(h["pants"], 1.35))}
        boot = "boot" + slot[3:]
        s[boot] = {"boot": poly([(dx - 0.15, -0.74), (dx + 0.14, -0.74), (dx + 0.17, -0.84), (dx + 0.28, -0.88),
                                 (dx + 0.28, -1.0), (dx - 0.16, -1.0)], h["boots"], shade(h["boots"], 1.8))}
    s["body"] = {"torso": poly([(-hw, 0.0), (hw, 0.0), (hw + 0.04, 0.7), (hw - 0.1, 0.82), (-hw + 0.1, 0.82),
                                (-hw - 0.04, 0.7)], h["shirt"], shade(h["shirt"], 1.45))}
    s["vest"] = {"vest": poly([(-hw + 0.06, 0.08), (hw - 0.06, 0.08), (hw - 0.02, 0.62), (0.1, 0.7), (-0.1, 0.7),
                               (-hw + 0.02, 0.62)], h["vest"], shade(h["vest"], 1.5))}
    s["belt"] = {"belt": rect(0, 0.06, w + 0.04, 0.14, "#3a2a1a", "#6a4a2a")}
    # Head: the head bone sits on the neck; the head is drawn about (0, 0.3).
    s["head"] = {"head": ellipse(0.02, 0.3, 0.56, 0.6, h["skin"], shade(h["skin"], 1.15), segments=24)}
    s["eye"] = {"eye": ellipse(0.17, 0.35, 0.13, 0.12, "#ffffff", outline=True, segments=12)}
    s["pupil"] = {"pupil": ellipse(0.2, 0.35, 0.05, 0.07, "#1a1e24", outline=False, segments=10)}
    s["mouth"] = {"mouth": rect(0.19, 0.15, 0.1, 0.03, shade(h["skin"], 0.45), outline=False)}
    hat, hc = h["hat"], h["hatColor"]
    hair = h["hair"]
    if hat == "headband":
        s["hairBack"] = {"hair": poly([(-0.28, 0.2), (-0.2, 0.58), (0.1, 0.64), (0.28, 0.5), (0.2, 0.44), (-0.3, 0.3)],
                                      hair, shade(hair, 1.4))}
        s["hat"] = {"hat": poly([(-0.3, 0.38), (0.3, 0.42), (0.3, 0.52), (-0.3, 0.48), (-0.52, 0.36), (-0.46, 0.3)],
                                hc, shade(hc, 1.4))}
    elif hat == "helmet":
        s["hat"] = {"hat": poly([(-0.34, 0.32), (0.34, 0.32), (0.38, 0.4), (0.3, 0.6), (0.0, 0.72), (-0.3, 0.62)],
                                hc, shade(hc, 1.4))}
        s["face"] = {"face": poly([(0.06, 0.26), (0.3, 0.26), (0.32, 0.42), (0.06, 0.42)], "#302018", "#ff9040")}
    elif hat == "phones":
        s["hairBack"] = {"hair": poly([(-0.3, 0.2), (-0.26, 0.6), (0.0, 0.7), (0.3, 0.58), (0.32, 0.46), (-0.1, 0.52)],
                                      hair, shade(hair, 1.05))}
        s["hat"] = {"hat": ellipse(-0.06, 0.32, 0.2, 0.26, hc, shade(hc, 1.5), segments=14)}
        s["face"] = {"face": poly([(0.08, 0.3), (0.32, 0.32), (0.32, 0.4), (0.08, 0.4)], "#10384a", "#60f0ff")}
    elif hat == "bald":
        s["hat"] = {"hat": poly([(0.08, 0.42), (0.28, 0.44), (0.28, 0.48), (0.08, 0.47)], hair, outline=False)}
    elif hat == "beret":
        s["hairBack"] = {"hair": poly([(-0.3, 0.5), (-0.62, 0.3), (-0.66, 0.16), (-0.5, 0.22), (-0.26, 0.26)],
                                      hair, shade(hair, 1.5))}
        s["hat"] = {"hat": poly([(-0.34, 0.46), (0.3, 0.5), (0.22, 0.64), (-0.06, 0.7), (-0.36, 0.6)],
                                hc, shade(hc, 1.4))}
    elif hat == "cyborg":
        s["hat"] = {"hat": poly([(-0.1, 0.6), (-0.06, 0.6), (-0.02, 0.98), (-0.1, 0.98)], "#9aa0aa", outline=True)}
        s["face"] = {"face": poly([(0.0, 0.3), (0.34, 0.3), (0.34, 0.42), (0.0, 0.44)], "#103040", "#80ffff")}
        s["hairBack"] = {"hair": ellipse(-0.06, 1.0, 0.14, 0.14, "#40f0ff", "#e0ffff", segments=10)}
    extra = h["extra"]
    if extra == "tank":
        s["pack"] = {"pack": rect(-hw - 0.12, 0.42, 0.26, 0.66, "#b02a1a", "#f06040")}
    elif extra == "pouches":
        s["pack"] = {"pack": rect(-hw - 0.08, 0.4, 0.2, 0.42, "#5a4a2a", "#8a7a4a")}
    elif extra == "beard":
        s["face"] = {"face": poly([(-0.04, 0.26), (0.06, 0.24), (0.14, 0.2), (0.3, 0.22), (0.3, 0.1),
                                   (0.2, 0.0), (0.04, 0.0), (-0.06, 0.12)], h["hair"], shade(h["hair"], 1.6))}
        s.pop("mouth")
    elif extra == "visor":
        s["pack"] = {"pack": rect(-hw - 0.06, 0.5, 0.16, 0.5, "#1a3050", "#2a80c0")}
    elif extra == "ponytail":
        s["pack"] = {"pack": rect(-hw - 0.05, 0.45, 0.14, 0.3, "#4e2050", "#7a3a7a")}
    elif extra == "antenna":
        s["pack"] = {"pack": rect(-hw - 0.1, 0.46, 0.22, 0.56, "#3a4048", "#7a8490")}
    # Arms: both in the gun arm's space, the shoulder at its origin.
    sleeve = h["shirt"]
    s["backArm"] = {"arm": poly([(-0.12, -0.06), (0.06, -0.16), (0.56, -0.16), (0.58, -0.04), (0.1, 0.02),
                                 (-0.1, 0.08)], shade(sleeve, 0.72), shade(sleeve, 1.0))}
    s["backHand"] = {"hand": ellipse(0.58, -0.1, 0.15, 0.15, shade(h["skin"], 0.85), h["skin"], segments=12)}
    s["frontArm"] = {"arm": poly([(-0.14, -0.14), (0.12, -0.16), (0.3, -0.1), (0.3, 0.04), (0.08, 0.08), (-0.16, 0.12)],
                                 sleeve, shade(sleeve, 1.45))}
    s["hand"] = {"hand": ellipse(0.3, -0.04, 0.16, 0.16, h["skin"], shade(h["skin"], 1.2), segments=12)}
    s["muzzle"] = {"flash": poly([(0, 0), (0.22, -0.14), (0.5, -0.06), (0.62, 0), (0.5, 0.06), (0.22, 0.14)],
                                 "#ffb020", "#ffffff", outline=False)}
    return s


def rig(width):
    return [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": 1},
        {"name": "legL", "parent": "hip"},
        {"name": "legR", "parent": "hip"},
        {"name": "chest", "parent": "hip", "y": 0.1},
        {"name": "head", "parent": "chest", "y": 0.8},
        {"name": "arm", "parent": "chest", "x": 0.1, "y": 0.6},
        {"name": "muzzle", "parent": "arm", "x": 1.1},
    ]


def keys(kind, *frames, curve=None):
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


def hero_animations():
    gun_hide = {slot: {"attachment": [{"time": 0.3, "name": None}]}
                for slot in GUN_SLOTS + ["frontArm", "hand", "backArm", "backHand"]}
    return {
        "idle": {"duration": 1.6, "bones": {
            "chest": {"translate": keys("t", (0, 0, 0), (0.8, 0, -0.04), (1.6, 0, 0), curve="InOutQuad")},
            "head": {"rotate": keys("rotate", (0, 0), (0.8, 3), (1.6, 0), curve="InOutQuad")},
            "arm": {"rotate": keys("rotate", (0, 0), (0.8, -2), (1.6, 0), curve="InOutQuad")},
        }, "slots": {slot: {"color": [{"time": 0, "color": "#ffffff"}, {"time": 1.3, "color": "#ffffff"},
                                       {"time": 1.35, "color": "#ffffff00", "curve": "stepped"},
                                       {"time": 1.45, "color": "#ffffff"}]} for slot in ("eye", "pupil")}},
        "move": {"duration": 0.5, "bones": {
            "legL": {"rotate": keys("rotate", (0, 28), (0.25, -28), (0.5, 28))},
            "legR": {"rotate": keys("rotate", (0, -28), (0.25, 28), (0.5, -28))},
            "chest": {"translate": keys("t", (0, 0, 0), (0.125, 0, 0.05), (0.25, 0, 0), (0.375, 0, 0.05), (0.5, 0, 0)),
                      "rotate": keys("rotate", (0, -4), (0.25, -6), (0.5, -4))},
            "head": {"rotate": keys("rotate", (0, 2), (0.25, 4), (0.5, 2))},
        }},
        "jump_X3": {"duration": 0.6, "bones": {
            "hip": {"rotate": keys("rotate", (0, 0), (0.3, -15), (0.6, 0))},
            "legL": {"rotate": keys("rotate", (0, 0), (0.2, 35), (0.6, 10))},
            "legR": {"rotate": keys("rotate", (0, 0), (0.2, -25), (0.6, -5))},
        }},
        "landing": {"duration": 0.25, "bones": {
            "chest": {"translate": keys("t", (0, 0, -0.14), (0.12, 0, 0.02), (0.25, 0, 0), curve="OutQuad")},
            "legL": {"rotate": keys("rotate", (0, 14), (0.25, 0))},
            "legR": {"rotate": keys("rotate", (0, -10), (0.25, 0))},
        }},
        "fire": {"duration": 0.3, "bones": {
            "arm": {"rotate": keys("rotate", (0, 0), (0.04, 7), (0.3, 0), curve="OutQuad"),
                    "translate": keys("t", (0, 0, 0), (0.04, -0.08, 0), (0.3, 0, 0), curve="OutQuad")},
            "chest": {"rotate": keys("rotate", (0, 0), (0.05, 2), (0.3, 0))},
        }, "slots": {"muzzle": {"attachment": [{"time": 0, "name": "flash"}, {"time": 0.08, "name": None}]}},
            "events": [{"time": 0.02, "name": "shoot"}]},
        "dead": {"duration": 1.0, "bones": {
            "hip": {"rotate": keys("rotate", (0, 0), (0.1, -10), (0.6, 90), curve="OutQuad"),
                    "translate": keys("t", (0, 0, 0), (0.6, 0, -0.6))},
            "head": {"rotate": keys("rotate", (0, 0), (0.6, 20))},
        }, "slots": gun_hide},
        "victory2": {"duration": 1.0, "bones": {
            "arm": {"rotate": keys("rotate", (0, 0), (0.5, 60), (1.0, 0), curve="InOutQuad")},
            "chest": {"translate": keys("t", (0, 0, 0), (0.5, 0, 0.12), (1.0, 0, 0), curve="InOutQuad")},
            "head": {"rotate": keys("rotate", (0, 0), (0.5, 10), (1.0, 0))},
        }},
    }


def hero(h):
    skins = {"default": hero_skin(h)}
    for name, parts in guns().items():
        skins[name] = {slot: {"gun": a} for slot, a in parts.items()}
    slots = []
    for name, bone in SLOTS:
        default = skins["default"].get(name)
        attachment = next(iter(default)) if default else None
        if name in GUN_SLOTS:
            attachment = "gun"
        if name == "muzzle":
            attachment = None
        slot = {"name": name, "bone": bone}
        if attachment:
            slot["attachment"] = attachment
        slots.append(slot)
    return {"defaultMix": 0.1, "bones": rig(h["width"]), "slots": slots, "skins": skins,
            "events": {"shoot": {}}, "animations": hero_animations()}


def gun_icons():
    """The guns alone, centred on the root, for the weapon buttons."""
    skins = {"default": {}}
    for name, parts in guns().items():
        skins[name] = {slot: {"gun": a} for slot, a in parts.items()}
    return {"defaultMix": 0, "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": -0.42},
                                       {"name": "muzzle", "parent": "arm", "x": 1.1}],
            "slots": [{"name": s, "bone": "arm", "attachment": "gun"} for s in GUN_SLOTS],
            "skins": skins, "events": {},
            "animations": {"idle": {"duration": 2.0, "bones": {"arm": {
                "rotate": keys("rotate", (0, -4), (1.0, 4), (2.0, -4), curve="InOutQuad")}}}}}


def star(r_out, r_in, n=8):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / n
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def burst(name, anim, duration, colour):
    """A star burst with a ring: grows, turns and fades."""
    ring = ellipse(0, 0, 1.6, 1.6, colour, shade(colour, 1.6), segments=28)
    ring["fill"] = colour + "00"
    ring["fillTop"] = colour + "00"
    ring["outline"] = shade(colour, 1.4)
    ring["outlineWidth"] = 0.12
    return {"defaultMix": 0, "bones": [{"name": "root"}, {"name": "rays", "parent": "root"},
                                       {"name": "ring", "parent": "root"}],
            "slots": [{"name": "rays", "bone": "rays", "attachment": "rays"},
                      {"name": "ring", "bone": "ring", "attachment": "ring"},
                      {"name": "core", "bone": "root", "attachment": "core"}],
            "skins": {"default": {
                "rays": {"rays": poly(star(1.0, 0.35, 8), colour, "#ffffff", outline=False)},
                "ring": {"ring": ring},
                "core": {"core": ellipse(0, 0, 0.5, 0.5, "#ffffff", outline=False, segments=16)},
            }},
            "events": {},
            "animations": {anim: {"duration": duration, "bones": {
                "rays": {"scale": keys("t", (0, 0.2, 0.2), (duration * 0.4, 1.2, 1.2), (duration, 1.5, 1.5),
                                       curve="OutQuad"),
                         "rotate": keys("rotate", (0, 0), (duration, 60))},
                "ring": {"scale": keys("t", (0, 0.1, 0.1), (duration, 1.6, 1.6), curve="OutQuad")},
            }, "slots": {s: {"color": [{"time": 0, "color": "#ffffff"}, {"time": duration * 0.5, "color": "#ffffff"},
                                        {"time": duration, "color": "#ffffff00"}]} for s in ("rays", "ring", "core")}}}}


def write(name, doc):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(dumps(doc) + "\n")


def main():
    for i, h in enumerate(HEROES):
        write("Hero%d" % (i + 1), hero(h))
    write("GunIcons", gun_icons())
    write("UpgradeEffect", burst("UpgradeEffect", "upgrade", 0.6, "#ffc030"))
    write("UnlockHero", burst("UnlockHero", "unlock", 0.9, "#60e0ff"))


if __name__ == "__main__":
    main()
