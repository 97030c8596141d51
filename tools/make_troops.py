#!/usr/bin/env python3
"""Draws the enemy army: the ten ground troops and the five snipers, on one soldier's rig.

Rewrites the looks of assets/skeletons/Ground01.json ... Ground10.json, Sniper.json,
Sniper01.json, Sniper02.json, Sniper03.json and Sniper04.json. What the game reads of them stays as it is: the
bones `root`, `body`, `head`, `arm` (and Ground04's `rang`, which its blade rides), the
animations with their lengths and events, the size of each body (its collider was made to it).
The motions are kept and legs are added to them: a stride while moving, tucked in a jump,
limp as the soldier falls. Run from the repository root:

    python3 tools/make_troops.py
"""

import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from json_layout import dumps  # noqa: E402
from make_heroes import ellipse, poly, rect, shade  # noqa: E402


def box(x0, y0, w, h, fill, top=None, outline=True, **kw):
    """A rectangle by its lower left corner (rect() takes its centre)."""
    return rect(x0 + w / 2, y0 + h / 2, w, h, fill, top, outline, **kw)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "skeletons")
SKIN = ["#e8b888", "#c89060", "#9a6a44", "#f0c8a0"]

# Troops face left: their front is -x. Per kind: uniform, headgear, weapon and a detail.
TROOPS = {
    "Ground01": dict(uniform="#5a6b3a", gear="helmet", weapon="knife", skin=0, extra="scarf"),
    "Ground02": dict(uniform="#6b4a3a", gear="cap", weapon="claws", skin=1, extra="pads"),
    "Ground03": dict(uniform="#7a2e2e", gear="goggles", weapon="bomb", skin=2, extra="tanks"),
    "Ground04": dict(uniform="#2e4f7a", gear="bandana", weapon="machete", skin=0, extra="belt"),
    "Ground05": dict(uniform="#3a4f6b", gear="helmet", weapon="machete", skin=3, extra="pads"),
    "Ground06": dict(uniform="#4a3a6b", gear="mask", weapon="claws", skin=1, extra="tanks"),
    "Ground07": dict(uniform="#6b3a55", gear="beret", weapon="sabre", skin=2, extra="scarf"),
    "Ground08": dict(uniform="#3a3a3a", gear="visor", weapon="spikes", skin=0, extra="armour"),
    "Ground09": dict(uniform="#2e6b5e", gear="cap", weapon="dagger", skin=3, extra="belt"),
    "Ground10": dict(uniform="#6b5e2e", gear="helmet", weapon="sabre", skin=1, extra="armour"),
}
SNIPERS = {
    "Sniper": dict(uniform="#4a5a78", gear="helmet", skin=0, extra="belt"),
    "Sniper01": dict(uniform="#4f6b3a", gear="helmet", skin=1, extra="scarf"),
    "Sniper02": dict(uniform="#35605a", gear="visor", skin=3, extra="armour"),
    "Sniper03": dict(uniform="#a08350", gear="cap", skin=2, extra="belt"),
    "Sniper04": dict(uniform="#7a2e2e", gear="beret", skin=3, extra="armour"),
}
STEEL, DARK_STEEL, LEATHER = "#9aa4ae", "#3a4048", "#5a3a22"

# Each body's size (its collider was made to it) and where its head and weapon arm sit.
SIZES = {
    "Ground01": dict(w=0.8, h=1.4, y=0, head=(0.56, 0.48), head_y=0.85, arm=(-0.28, 0.21)),
    "Ground02": dict(w=0.8, h=1.3, y=0, head=(0.56, 0.48), head_y=0.8, arm=(-0.28, 0.195)),
    "Ground03": dict(w=1, h=1, y=0, head=(0.7, 0.6), head_y=0.65, arm=(-0.35, 0.15)),
    "Ground04": dict(w=0.9, h=1.5, y=0, head=(0.63, 0.54), head_y=0.9, arm=(-0.315, 0.225)),
    "Ground05": dict(w=0.9, h=1.5, y=0, head=(0.63, 0.54), head_y=0.9, arm=(-0.315, 0.225)),
    "Ground06": dict(w=1, h=1.6, y=0, head=(0.7, 0.6), head_y=0.95, arm=(-0.35, 0.24)),
    "Ground07": dict(w=1, h=1.7, y=0, head=(0.7, 0.6), head_y=1, arm=(-0.35, 0.255)),
    "Ground08": dict(w=1.1, h=1.8, y=0, head=(0.77, 0.66), head_y=1.05, arm=(-0.385, 0.27)),
    "Ground09": dict(w=0.7, h=1.1, y=0, head=(0.49, 0.42), head_y=0.7, arm=(-0.245, 0.165)),
    "Ground10": dict(w=0.9, h=1.5, y=0, head=(0.63, 0.54), head_y=0.9, arm=(-0.315, 0.225)),
    "Sniper": dict(w=0.8, h=1, y=0.05, head=(0.55, 0.5), head_y=0.95, arm=(-0.1, 0.25)),
    "Sniper01": dict(w=0.8, h=1, y=0.05, head=(0.55, 0.5), head_y=0.95, arm=(-0.1, 0.25)),
    "Sniper02": dict(w=0.8, h=1, y=0.05, head=(0.55, 0.5), head_y=0.95, arm=(-0.1, 0.25)),
    "Sniper03": dict(w=0.8, h=1, y=0.05, head=(0.55, 0.5), head_y=0.95, arm=(-0.1, 0.35)),
    "Sniper04": dict(w=0.8, h=1, y=0.05, head=(0.55, 0.5), head_y=0.95, arm=(-0.1, 0.25)),
}
# Ground04's boomerang blade rides a bone of its own.
RANG = dict(bone={"name": "rang", "parent": "root", "x": -0.5, "y": 0.3},
            points=[(-0.35, 0), (0, 0.12), (0.35, 0), (0, 0.3)])


# A soldier drawn for the first time takes its motions and events from the rig it shares.
MOTIONS_FROM = {"Sniper02": "Sniper"}


def old_skeleton(name):
    path = os.path.join(OUT, name + ".json")
    if not os.path.exists(path):
        path = os.path.join(OUT, MOTIONS_FROM[name] + ".json")
    with open(path) as f:
        return json.load(f)


# --- parts ----------------------------------------------------------------------------------

def headgear(kind, hw, hh, color):
    """Drawn in the head's space, the face to the left."""
    top, base = hh * 0.5, hh * 0.05
    if kind == "helmet":
        return {"helmet": poly([(-hw * 0.62, base), (-hw * 0.56, top * 0.8), (-hw * 0.2, top * 1.18),
                                (hw * 0.3, top * 1.15), (hw * 0.6, top * 0.75), (hw * 0.66, base - 0.02)],
                               color, shade(color, 1.5)),
                "gearTrim": box(-hw * 0.66, base - 0.05, hw * 1.32, 0.07, shade(color, 0.7), outline=False)}
    if kind == "cap":
        return {"helmet": poly([(-hw * 0.5, base + 0.02), (-hw * 0.4, top * 1.05), (hw * 0.45, top * 1.05),
                                (hw * 0.55, base + 0.02)], color, shade(color, 1.5)),
                "gearTrim": poly([(-hw * 0.5, base + 0.02), (-hw * 0.95, base - 0.02), (-hw * 0.92, base + 0.06),
                                  (-hw * 0.45, base + 0.1)], shade(color, 0.7), outline=True)}
    if kind == "beret":
        return {"helmet": ellipse(hw * 0.1, top * 0.9, hw * 1.25, hh * 0.45, color, shade(color, 1.5)),
                "gearTrim": ellipse(-hw * 0.25, top * 0.95, 0.1, 0.1, "#e0c040", outline=False, segments=8)}
    if kind == "bandana":
        return {"helmet": poly([(-hw * 0.52, base + 0.04), (-hw * 0.46, top * 0.95), (hw * 0.5, top * 0.95),
                                (hw * 0.56, base + 0.04)], color, shade(color, 1.6)),
                "gearTrim": poly([(hw * 0.5, top * 0.5), (hw * 0.95, top * 0.2), (hw * 0.9, top * 0.65)],
                                 color, shade(color, 1.6))}
    if kind == "goggles":
        return {"helmet": poly([(-hw * 0.56, base), (-hw * 0.5, top * 1.0), (hw * 0.5, top * 1.05),
                                (hw * 0.6, base)], shade(color, 0.6), shade(color, 1.0)),
                "gearTrim": ellipse(-hw * 0.32, top * 0.55, hw * 0.42, hh * 0.26, "#f0c040", "#fff0a0",
                                    segments=12)}
    if kind == "mask":
        # A balaclava: the whole head wrapped, the eyes showing through a slit.
        return {"helmet": ellipse(0, hh * 0.02, hw * 1.04, hh * 1.04, shade(color, 0.5), shade(color, 0.85)),
                "gearTrim": box(-hw * 0.5, -hh * 0.02, hw * 0.62, hh * 0.2, "#e8b888", outline=False),
                "gearEye": ellipse(-hw * 0.3, hh * 0.08, hw * 0.12, hh * 0.14, "#1a1a1a", outline=False,
                                   segments=8)}
    if kind == "visor":
        return {"helmet": poly([(-hw * 0.62, -hh * 0.1), (-hw * 0.6, top * 1.0), (-hw * 0.1, top * 1.2),
                                (hw * 0.55, top * 0.9), (hw * 0.64, -hh * 0.25)], color, shade(color, 1.6)),
                "gearTrim": box(-hw * 0.64, 0.0, hw * 0.6, hh * 0.2, "#ff4030", "#ffb090", outline=False)}
    raise ValueError(kind)


def face(hw, hh, skin, covered):
    parts = {"head": ellipse(0, 0, hw, hh, skin, shade(skin, 1.15))}
    if not covered:
        parts["eye"] = ellipse(-hw * 0.28, hh * 0.02, hw * 0.16, hh * 0.2, "#1a1a1a", outline=False, segments=10)
        parts["brow"] = poly([(-hw * 0.42, hh * 0.18), (-hw * 0.1, hh * 0.12), (-hw * 0.1, hh * 0.2),
                              (-hw * 0.42, hh * 0.26)], "#2a1a10", outline=False)
        parts["mouth"] = box(-hw * 0.42, -hh * 0.26, hw * 0.22, 0.035, "#5a2a1a", outline=False)
    return parts


def melee_weapon(kind, color):
    """In the arm's space: the grip at the origin, the blade along -x."""
    hilt = {"weaponGrip": box(-0.05, -0.06, 0.16, 0.12, LEATHER, shade(LEATHER, 1.4))}
    if kind == "knife":
        blade = poly([(-0.06, -0.05), (-0.62, -0.04), (-0.74, 0.02), (-0.6, 0.06), (-0.06, 0.05)], STEEL,
                     "#e8eef2")
        guard = box(-0.1, -0.1, 0.06, 0.2, color, shade(color, 1.4))
    elif kind == "machete":
        blade = poly([(-0.06, -0.05), (-0.5, -0.06), (-0.8, -0.02), (-0.82, 0.07), (-0.06, 0.06)], STEEL,
                     "#e8eef2")
        guard = box(-0.1, -0.09, 0.06, 0.18, color, shade(color, 1.4))
    elif kind == "sabre":
        blade = poly([(-0.06, -0.04), (-0.45, -0.07), (-0.8, -0.02), (-0.86, 0.04), (-0.45, 0.0), (-0.06, 0.04)],
                     STEEL, "#f0f4f8")
        guard = poly([(-0.1, -0.12), (-0.04, -0.12), (-0.04, 0.1), (0.06, 0.14), (-0.1, 0.12)], "#d0a030",
                     "#ffe080")
    elif kind == "dagger":
        blade = poly([(-0.06, -0.04), (-0.5, -0.02), (-0.58, 0.01), (-0.5, 0.04), (-0.06, 0.04)], STEEL,
                     "#e8eef2")
        guard = box(-0.09, -0.08, 0.05, 0.16, color, shade(color, 1.4))
    elif kind == "claws":
        blade = poly([(-0.02, -0.07), (-0.66, -0.1), (-0.3, -0.02), (-0.7, 0.01), (-0.3, 0.04), (-0.66, 0.12),
                      (-0.02, 0.07)], STEEL, "#e8eef2")
        guard = box(-0.12, -0.1, 0.14, 0.2, color, shade(color, 1.4))
    elif kind == "spikes":
        blade = poly([(-0.04, -0.1), (-0.3, -0.14), (-0.22, -0.05), (-0.6, -0.04), (-0.62, 0.04), (-0.22, 0.05),
                      (-0.3, 0.14), (-0.04, 0.1)], DARK_STEEL, STEEL)
        guard = ellipse(-0.06, 0.0, 0.22, 0.22, color, shade(color, 1.4), segments=12)
    elif kind == "bomb":
        blade = ellipse(-0.3, 0.02, 0.38, 0.38, "#2a2a30", "#6a6a78", segments=16)
        guard = poly([(-0.34, 0.2), (-0.3, 0.3), (-0.22, 0.36), (-0.24, 0.26)], "#f0a030", "#ffe070")
    else:
        raise ValueError(kind)
    return {"weapon": blade, "weaponGuard": guard, **hilt}


def rifle(kind):
    """A sniper's long gun (or the grenadier's grenade), muzzle to the left."""
    if kind == "grenade":
        return {"weapon": ellipse(-0.35, 0.05, 0.28, 0.3, "#556b2f", "#8aa050", segments=14),
                "weaponGuard": box(-0.4, 0.18, 0.1, 0.07, "#3a3a3a", outline=False),
                "weaponGrip": poly([(-0.36, 0.22), (-0.24, 0.3), (-0.22, 0.26)], "#c0c0c0", outline=False)}
    length = 1.05 if kind == "rifle" else 1.32
    return {"weapon": poly([(0.12, -0.07), (-length + 0.3, -0.05), (-length, -0.03), (-length, 0.04),
                            (-length + 0.3, 0.05), (0.12, 0.1)], "#3a3a3e", "#70707a"),
            "weaponGuard": poly([(0.1, -0.08), (0.34, -0.14), (0.36, 0.06), (0.1, 0.1)], "#6a4a2a", "#9a7040"),
            "weaponGrip": box(-0.55, 0.1, 0.36, 0.08, "#1e1e22", "#55555e")}


# --- the rig --------------------------------------------------------------------------------

def soldier(name, look, weapon_parts, sniper):
    old = old_skeleton(name)  # its motions and events are kept
    size = SIZES[name]
    skin = SKIN[look["skin"]]
    uni = look["uniform"]
    w, h = size["w"], size["h"]
    if sniper:
        # The sniper's body stands on its legs: the torso from the hips up, the legs below.
        feet = -0.75
        hip = size["y"] - h / 2 + 0.05
    else:
        feet = -h / 2
        hip = -h / 2 + h * 0.42
    hw, hh = size["head"][0] * 1.05, size["head"][1] * 1.1
    head_y = size["head_y"]
    shoulder_y = head_y - hh * 0.62
    arm_x, arm_y = size["arm"]

    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 0}]
    bones.append({"name": "legF", "parent": "body", "x": -w * 0.16, "y": round(hip, 3)})
    bones.append({"name": "legB", "parent": "body", "x": w * 0.16, "y": round(hip, 3)})
    bones.append({"name": "head", "parent": "body", "y": head_y})
    bones.append({"name": "armB", "parent": "body", "x": round(w * 0.26, 3), "y": round(shoulder_y, 3)})
    bones.append({"name": "arm", "parent": "body", "x": arm_x, "y": arm_y})
    if name == "Ground04":
        bones.append(dict(RANG["bone"]))

    leg_len = hip - feet
    trouser = shade(uni, 0.75)
    boot = "#2a2420"

    def leg(color):
        lw = w * 0.3
        return poly([(-lw / 2, 0.04), (lw / 2, 0.04), (lw * 0.42, -leg_len + 0.12), (-lw * 0.42, -leg_len + 0.12)],
                    color, shade(color, 1.3))

    def boot_shape():
        bw = w * 0.36
        return poly([(bw * 0.4, -leg_len + 0.16), (bw * 0.45, -leg_len), (-bw * 0.95, -leg_len),
                     (-bw * 0.9, -leg_len + 0.08), (-bw * 0.4, -leg_len + 0.16)], boot, shade(boot, 1.8))

    top = shoulder_y + 0.06
    bottom = hip - 0.02
    chest = poly([(-w * 0.5, bottom), (w * 0.5, bottom), (w * 0.54, top - 0.08), (w * 0.36, top),
                  (-w * 0.36, top), (-w * 0.54, top - 0.08)], uni, shade(uni, 1.45))
    vest = poly([(-w * 0.46, bottom + 0.12), (w * 0.2, bottom + 0.12), (w * 0.22, top - 0.1),
                 (-w * 0.3, top - 0.06), (-w * 0.48, top - 0.2)], shade(uni, 0.72), shade(uni, 1.05))
    belt = box(-w * 0.52, bottom, w * 1.04, 0.1, "#2a2218", "#5a4a30")
    buckle = box(-w * 0.2, bottom + 0.015, 0.1, 0.07, "#d0b050", outline=False)

    extras = {}
    if look["extra"] == "scarf":
        extras["extra"] = poly([(-w * 0.36, top - 0.02), (w * 0.36, top - 0.02), (w * 0.3, top - 0.14),
                                (w * 0.5, top - 0.36), (w * 0.34, top - 0.4), (w * 0.12, top - 0.16),
                                (-w * 0.3, top - 0.14)], "#c83a2a", "#f07050")
    elif look["extra"] == "pads":
        extras["extra"] = ellipse(-w * 0.28, top - 0.06, w * 0.5, 0.2, shade(uni, 0.6), shade(uni, 1.0),
                                  segments=12)
    elif look["extra"] == "tanks":
        extras["extra"] = box(w * 0.38, bottom + 0.14, w * 0.28, (top - bottom) * 0.7, "#8a8a90", "#d0d0d8")
    elif look["extra"] == "armour":
        extras["extra"] = poly([(-w * 0.5, bottom + 0.14), (w * 0.1, bottom + 0.14), (w * 0.12, top - 0.06),
                                (-w * 0.5, top - 0.12)], DARK_STEEL, STEEL)
    elif look["extra"] == "belt":
        extras["extra"] = poly([(-w * 0.46, top - 0.06), (-w * 0.3, top - 0.02), (w * 0.46, bottom + 0.1),
                                (w * 0.3, bottom + 0.06)], "#4a3a22", "#7a6040")

    gear = headgear(look["gear"], hw, hh, shade(uni, 0.85))
    covered = look["gear"] in ("mask", "visor")  # no face drawn under them
    head_parts = face(hw, hh, skin, covered)

    sleeve = shade(uni, 1.1)

    def arm_shape(reach, color):
        aw = 0.15
        return poly([(aw, aw * 0.9), (-reach, aw * 0.7), (-reach, -aw * 0.7), (aw, -aw * 0.9)], color,
                    shade(color, 1.3))

    glove = "#3a2e24"
    # The front arm runs from the shoulder to the grip at the arm bone's origin: drawn in the
    # arm bone's space, the upper arm reaches back to the shoulder.
    reach_back = max(0.18, abs(arm_x) * 0.6)
    front_arm = poly([(reach_back, 0.1), (0.02, 0.08), (0.02, -0.08), (reach_back, -0.1)], sleeve,
                     shade(sleeve, 1.3))

    slots, skin_out = [], {}

    def add(slot, bone_name, attachment_name, shape):
        slots.append({"name": slot, "bone": bone_name, "attachment": attachment_name})
        skin_out[slot] = {attachment_name: shape}

    add("legB", "legB", "leg", leg(shade(trouser, 0.8)))
    add("bootB", "legB", "boot", boot_shape())
    add("armB", "armB", "arm", arm_shape(0.34, shade(sleeve, 0.8)))
    add("handB", "armB", "hand", ellipse(-0.36, 0, 0.14, 0.14, glove, shade(glove, 1.6), segments=10))
    add("legF", "legF", "leg", leg(trouser))
    add("bootF", "legF", "boot", boot_shape())
    add("body", "body", "torso", chest)
    add("vest", "body", "vest", vest)
    if "extra" in extras:
        add("extra", "body", "extra", extras["extra"])
    add("belt", "body", "belt", belt)
    add("buckle", "body", "buckle", buckle)
    for k, v in head_parts.items():
        add(k, "head", k, v)
    for k, v in gear.items():
        add(k, "head", k, v)
    for k, v in weapon_parts.items():
        add(k, "arm", k, v)
    add("sleeve", "arm", "sleeve", front_arm)
    add("hand", "arm", "hand", ellipse(0.0, 0.0, 0.16, 0.16, glove, shade(glove, 1.6), segments=10))
    if name == "Ground04":
        add("rang", "rang", "rang", poly(RANG["points"], "#d35400", "#ff9040"))

    # The old motions, with the legs and the back arm joined to them.
    anims = copy.deepcopy(old["animations"])
    every_slot = [s["name"] for s in slots]
    for aname, a in anims.items():
        bones_t = a.setdefault("bones", {})
        d = a["duration"]
        if aname in ("move",):
            bones_t["legF"] = {"rotate": [{"time": 0, "angle": 24}, {"time": d / 2, "angle": -24},
                                          {"time": d, "angle": 24}]}
            bones_t["legB"] = {"rotate": [{"time": 0, "angle": -24}, {"time": d / 2, "angle": 24},
                                          {"time": d, "angle": -24}]}
            bones_t["armB"] = {"rotate": [{"time": 0, "angle": -18}, {"time": d / 2, "angle": 18},
                                          {"time": d, "angle": -18}]}
        elif aname == "jump":
            bones_t["legF"] = {"rotate": [{"time": 0, "angle": 0}, {"time": d / 2, "angle": 35},
                                          {"time": d, "angle": 10}]}
            bones_t["legB"] = {"rotate": [{"time": 0, "angle": 0}, {"time": d / 2, "angle": -25},
                                          {"time": d, "angle": -10}]}
        elif aname in ("die", "dead"):
            bones_t["legF"] = {"rotate": [{"time": 0, "angle": 0}, {"time": d, "angle": 30}]}
            bones_t["legB"] = {"rotate": [{"time": 0, "angle": 0}, {"time": d, "angle": -20}]}
            bones_t["head"] = bones_t.get("head", {"rotate": [{"time": 0, "angle": 0}, {"time": d, "angle": -25}]})
        elif aname in ("idle",):
            bones_t.setdefault("armB", {"rotate": [{"time": 0, "angle": 0}, {"time": d / 2, "angle": 4},
                                                   {"time": d, "angle": 0}]})
        elif aname in ("attack", "attack2", "shoot"):
            bones_t["armB"] = {"rotate": [{"time": 0, "angle": 0}, {"time": d * 0.5, "angle": -25},
                                          {"time": d, "angle": 0}]}
        # A fading soldier fades whole.
        old_slots = a.get("slots", {})
        if old_slots:
            timeline = next(iter(old_slots.values()))
            a["slots"] = {s: copy.deepcopy(timeline) for s in every_slot}

    out = {"defaultMix": old.get("defaultMix", 0), "bones": bones, "slots": slots,
           "skins": {"default": skin_out}, "events": old.get("events", {}), "animations": anims}
    return out


def main():
    written = []
    for name, look in TROOPS.items():
        sk = soldier(name, look, melee_weapon(look["weapon"], shade(look["uniform"], 1.2)), sniper=False)
        written.append((name, sk))
    for name, look in SNIPERS.items():
        kind = {"Sniper03": "grenade", "Sniper04": "long"}.get(name, "rifle")
        sk = soldier(name, look, rifle(kind), sniper=True)
        written.append((name, sk))
    for name, sk in written:
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(dumps(sk))
    print("wrote", len(written), "soldiers")


if __name__ == "__main__":
    main()
