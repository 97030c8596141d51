#!/usr/bin/env python3
"""Draws the king slime, the armoured gunner Mr. O and the sand king, with their shots and splashes.

Writes assets/skeletons/KingSlime.json, SlimeBlob.json, SlimeSplash.json, MrO.json, MrOShell.json
and Sandking.json. Every boss faces left (toward -x) at a positive scale, as the bosses expect.
Run from the repository root:

    python3 tools/make_boss3_art.py

The animation and event names are the ones the boss behaviours play and listen for; the asset
check (`gunline --check-assets`) proves that each is here.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from json_layout import dumps  # noqa: E402
from make_heroes import ellipse, keys, poly, rect, shade  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "skeletons")
WHITE, CLEAR = "#ffffff", "#ffffff00"


def rot(bone_keys):
    return {"rotate": keys("rotate", *bone_keys, curve="InOutQuad")}


def move(bone_keys, curve="InOutQuad"):
    return {"translate": keys("t", *bone_keys, curve=curve)}


def scl(bone_keys, curve="InOutQuad"):
    return {"scale": keys("t", *bone_keys, curve=curve)}


def merge(*timelines):
    out = {}
    for t in timelines:
        out.update(t)
    return out


def colour_keys(*frames):
    """[(time, colour), ...] with an optional third "stepped"."""
    out = []
    for f in frames:
        k = {"time": f[0], "color": f[1]}
        if len(f) > 2:
            k["curve"] = f[2]
        out.append(k)
    return out


def show(*frames):
    """Attachment keys: [(time, name or None), ...]."""
    return {"attachment": [{"time": t, "name": n} for t, n in frames]}


def blob(cx, cy, rx, ry, n=28, wobble=0.0, seed=0, flat=None):
    """An ellipse outline as points; `flat` clips the bottom to that y (a body resting on it)."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + wobble * math.sin(3 * a + seed) * math.cos(2 * a - seed)
        x, y = cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)
        if flat is not None:
            y = max(y, flat)
        pts.append((x, y))
    return pts


def star(cx, cy, r_out, r_in, n=5, turn=90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn) + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ring(cx, cy, size, colour, width):
    """An open ring: an ellipse drawn by its outline alone."""
    return {"type": "ellipse", "x": cx, "y": cy, "width": size, "height": size, "segments": 24,
            "fill": CLEAR, "outline": colour, "outlineWidth": width}


def skeleton(bones, slots, skin, animations, events=(), mix=0.1):
    slot_list = []
    for name, bone in slots:
        slot = {"name": name, "bone": bone}
        if name in skin:
            slot["attachment"] = next(iter(skin[name]))
        slot_list.append(slot)
    return {"defaultMix": mix, "bones": bones, "slots": slot_list, "skins": {"default": skin},
            "events": {e: {} for e in events}, "animations": animations}


def blink(slots, at, length=0.08):
    """Eyes shut for a moment at `at` s."""
    return {s: show((0, s), (at, s + "Shut"), (at + length, s)) for s in slots}


# --- KingSlime ---------------------------------------------------------------------------------
# A crowned dome of acid-green jelly, 4.4 wide and 3.4 tall, resting on y = -1.7 (the bottom of
# its collider); bubbles and a dark core float inside, an angry face looks left.

SLIME = "#4cbf2e"
SLIME_TOP = "#b6f45a"
GOLD, GOLD_TOP = "#d8a020", "#fff08a"


def king_slime():
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "y": -1.7},
        {"name": "jelly", "parent": "body", "y": 1.6},
        {"name": "face", "parent": "jelly", "x": -0.7, "y": 0.1},
        {"name": "mouth", "parent": "face", "x": 0.05, "y": -0.55},
        {"name": "crown", "parent": "jelly", "x": 0.15, "y": 1.55, "rotation": 8},
        {"name": "bubbleA", "parent": "jelly", "x": 0.8, "y": -0.3},
        {"name": "bubbleB", "parent": "jelly", "x": 0.3, "y": 0.6},
        {"name": "dripF", "parent": "body", "x": -1.5, "y": 0.3},
        {"name": "dripB", "parent": "body", "x": 1.6, "y": 0.4},
    ]
    slots = [("shadow", "root"), ("dripB", "dripB"), ("jelly", "jelly"), ("core", "jelly"),
             ("bubbleA", "bubbleA"), ("bubbleB", "bubbleB"), ("sheen", "jelly"), ("dripF", "dripF"),
             ("eyes", "face"), ("pupils", "face"), ("brows", "face"), ("mouth", "mouth"),
             ("fangs", "mouth"), ("crown", "crown"), ("jewels", "crown"), ("glow", "jelly")]
    dome = [(x, y) for x, y in blob(0, -0.1, 2.25, 1.75, n=36, wobble=0.035, seed=1.3, flat=-1.6)]
    skin = {
        "shadow": {"shadow": ellipse(0, -1.72, 4.6, 0.45, "#00000055", outline=False, segments=24)},
        "jelly": {"jelly": poly(dome, SLIME, SLIME_TOP)},
        "core": {"core": poly(blob(0.35, -0.45, 1.2, 0.8, n=20, wobble=0.08, seed=2), shade(SLIME, 0.6),
                              shade(SLIME, 0.8), outline=False)},
        "bubbleA": {"bubble": ellipse(0, 0, 0.34, 0.34, "#d8ffb0aa", WHITE + "cc", outline=False, segments=14)},
        "bubbleB": {"bubble": ellipse(0, 0, 0.22, 0.22, "#d8ffb0aa", WHITE + "cc", outline=False, segments=12)},
        "sheen": {"sheen": poly([(-1.7, 0.5), (-1.3, 1.15), (-0.6, 1.5), (-0.7, 1.3), (-1.25, 0.95), (-1.5, 0.45)],
                                "#ffffffaa", "#ffffffdd", outline=False)},
        "dripF": {"drip": poly([(-0.16, 0.2), (0.16, 0.2), (0.12, -0.15), (0.0, -0.42), (-0.12, -0.15)],
                               SLIME, SLIME_TOP)},
        "dripB": {"drip": poly([(-0.14, 0.2), (0.14, 0.2), (0.1, -0.1), (0.0, -0.34), (-0.1, -0.1)],
                               shade(SLIME, 0.8), SLIME)},
        "eyes": {"eyes": poly([(-0.78, 0.22), (-0.2, 0.02), (-0.22, 0.36), (-0.62, 0.5)], WHITE, "#fff6d0"),
                 "eyesShut": poly([(-0.8, 0.22), (-0.18, 0.06), (-0.2, 0.16), (-0.78, 0.3)], shade(SLIME, 0.45),
                                  outline=False)},
        "pupils": {"pupils": ellipse(-0.42, 0.24, 0.2, 0.22, "#d01818", "#ff7040", segments=12),
                   "pupilsShut": ellipse(-0.42, 0.24, 0.01, 0.01, CLEAR, outline=False, segments=6)},
        "brows": {"brows": poly([(-0.95, 0.55), (-0.1, 0.28), (-0.06, 0.44), (-0.85, 0.72)], "#1e4a10",
                                "#2e6a18")},
        "mouth": {"mouth": poly([(-0.75, 0.1), (0.5, 0.12), (0.35, -0.25), (-0.1, -0.38), (-0.6, -0.2)],
                                "#3a0a22", "#801a40")},
        "fangs": {"fangs": poly([(-0.55, 0.1), (-0.45, -0.14), (-0.35, 0.1), (0.1, 0.11), (0.2, -0.12),
                                 (0.3, 0.12)], "#f4f0dc", WHITE)},
        "crown": {"crown": poly([(-0.75, 0.0), (0.75, 0.0), (0.8, 0.55), (0.45, 0.3), (0.22, 0.78), (0.0, 0.36),
                                 (-0.22, 0.82), (-0.45, 0.3), (-0.82, 0.58)], GOLD, GOLD_TOP)},
        "jewels": {"jewels": poly(star(0.0, 0.14, 0.16, 0.07, 4), "#e02a8a", "#ff9ad0")},
        "glow": {"glow": ellipse(0, 0.2, 4.2, 3.4, "#c8ff6000", outline=False, segments=28)},
    }
    drips = {"dripF": move([(0, 0, 0), (0.6, 0, -0.08), (1.2, 0, 0)]),
             "dripB": move([(0, 0, 0), (0.6, 0, -0.06), (1.2, 0, 0)])}
    breathe = {"jelly": scl([(0, 1, 1), (0.6, 1.04, 0.95), (1.2, 1, 1)]),
               "crown": rot([(0, 0), (0.6, -4), (1.2, 0)]),
               "bubbleA": move([(0, 0, 0), (1.2, -0.1, 0.35)]),
               "bubbleB": move([(0, 0, 0), (1.2, 0.12, 0.25)])}
    anims = {
        "idle": {"duration": 1.2, "bones": merge(breathe, drips), "slots": blink(["eyes", "pupils"], 0.9)},
        "yawn": {"duration": 2.2, "bones": {
            "jelly": scl([(0, 1, 1), (0.5, 0.95, 1.12), (1.4, 0.93, 1.15), (1.8, 1.06, 0.92), (2.2, 1, 1)]),
            "mouth": scl([(0, 1, 1), (0.5, 1.2, 2.4), (1.4, 1.25, 2.6), (1.8, 1, 1), (2.2, 1, 1)]),
            "face": rot([(0, 0), (0.5, -6), (1.4, -8), (1.8, 0)]),
            "crown": rot([(0, 0), (0.5, 10), (1.4, 14), (1.9, -6), (2.2, 0)])},
            "slots": {"eyes": show((0, "eyes"), (0.3, "eyesShut"), (1.6, "eyes")),
                      "pupils": show((0, "pupils"), (0.3, "pupilsShut"), (1.6, "pupils"))}},
        "attack": {"duration": 1.2, "bones": {
            "jelly": scl([(0, 1, 1), (0.35, 1.14, 0.82), (0.5, 0.88, 1.2), (0.7, 1.05, 0.95), (1.2, 1, 1)]),
            "face": move([(0, 0, 0), (0.35, 0.1, -0.2), (0.5, -0.2, 0.25), (1.2, 0, 0)]),
            "mouth": scl([(0, 1, 1), (0.35, 0.9, 0.6), (0.5, 1.3, 2.2), (0.8, 1.1, 1.3), (1.2, 1, 1)]),
            "crown": rot([(0, 0), (0.35, -12), (0.55, 14), (1.2, 0)])},
            "slots": {"glow": {"color": colour_keys((0, CLEAR), (0.35, "#ffffff88"), (0.55, CLEAR))}},
            "events": [{"time": 0.5, "name": "shoot"}]},
        "spawn": {"duration": 1.6, "bones": {
            "jelly": merge(scl([(0, 1, 1), (0.4, 0.9, 1.25), (0.9, 0.86, 1.3), (1.0, 1.2, 0.78), (1.3, 0.97, 1.04),
                                (1.6, 1, 1)]),
                           rot([(0, 0), (0.5, -4), (0.6, 4), (0.7, -4), (0.8, 4), (1.0, 0)])),
            "crown": merge(move([(0, 0, 0), (0.9, 0, 0.35), (1.0, 0, -0.1), (1.3, 0, 0)]),
                           rot([(0, 0), (0.9, -18), (1.1, 10), (1.6, 0)])),
            "mouth": scl([(0, 1, 1), (0.9, 1.2, 1.8), (1.1, 1, 0.7), (1.6, 1, 1)])},
            "slots": {"jewels": {"color": colour_keys((0, WHITE), (0.5, "#ffe0ff"), (0.9, "#ff60ff"),
                                                      (1.3, WHITE))},
                      "glow": {"color": colour_keys((0, CLEAR), (0.9, "#c8ff6066"), (1.1, CLEAR))}}},
        "teleport01": {"duration": 0.8, "bones": {
            "jelly": scl([(0, 1, 1), (0.2, 1.15, 0.8), (0.55, 1.5, 0.15), (0.8, 0.1, 0.05)]),
            "crown": move([(0, 0, 0), (0.2, 0, -0.3), (0.55, 0, -1.4), (0.8, 0, -1.6)])},
            "slots": {s: {"color": colour_keys((0, WHITE), (0.55, WHITE), (0.8, CLEAR))}
                      for s in ("jelly", "core", "bubbleA", "bubbleB", "sheen", "dripF", "dripB", "eyes", "pupils",
                                "brows", "mouth", "fangs", "crown", "jewels", "shadow")}},
        "teleport02": {"duration": 1.2, "bones": {
            "jelly": scl([(0, 0.7, 1.4), (0.12, 1.45, 0.55), (0.3, 0.88, 1.18), (0.5, 1.06, 0.94), (0.75, 0.98, 1.02),
                          (1.2, 1, 1)]),
            "crown": merge(move([(0, 0, 0.4), (0.12, 0, -0.7), (0.3, 0, 0.3), (0.6, 0, 0)]),
                           rot([(0, 0), (0.12, -20), (0.4, 12), (0.8, 0)])),
            "dripF": move([(0, 0, 0.2), (0.12, -0.3, -0.2), (0.5, 0, 0)]),
            "dripB": move([(0, 0, 0.2), (0.12, 0.3, -0.2), (0.5, 0, 0)])},
            "slots": {"glow": {"color": colour_keys((0, CLEAR), (0.12, "#ffffff99"), (0.35, CLEAR))}}},
        "die": {"duration": 2.4, "bones": {
            "jelly": merge(scl([(0, 1, 1), (0.3, 1.1, 0.9), (0.5, 0.92, 1.08), (0.7, 1.12, 0.88), (1.6, 1.6, 0.25),
                                (2.4, 1.9, 0.08)]),
                           rot([(0, 0), (0.2, 5), (0.4, -5), (0.6, 4), (0.8, 0)])),
            "crown": merge(move([(0, 0, 0), (0.8, 0, 0.6), (1.5, 1.6, -1.4), (2.4, 1.9, -1.55)], curve="OutQuad"),
                           rot([(0, 0), (0.8, 30), (1.5, 160), (2.4, 172)])),
            "mouth": scl([(0, 1, 1), (0.4, 1.3, 2.5), (1.2, 0.8, 0.5)])},
            "slots": merge({"eyes": show((0, "eyes"), (0.5, "eyesShut")),
                            "pupils": show((0, "pupils"), (0.5, "pupilsShut"))},
                           {s: {"color": colour_keys((0, WHITE), (1.6, WHITE), (2.4, "#ffffff40"))}
                            for s in ("jelly", "core", "bubbleA", "bubbleB", "sheen", "dripF", "dripB", "brows",
                                      "mouth", "fangs")})},
    }
    return skeleton(bones, slots, skin, anims, events=("shoot",))


def slime_blob():
    """The thrown blob: a wobbling drop with a bright core and a trail of droplets."""
    bones = [{"name": "root"}, {"name": "drop", "parent": "root"}, {"name": "trail", "parent": "root"}]
    slots = [("trail", "trail"), ("glow", "drop"), ("drop", "drop"), ("core", "drop")]
    skin = {
        "trail": {"trail": poly([(0.1, 0.16), (0.75, 0.08), (0.95, 0.0), (0.75, -0.08), (0.1, -0.16)],
                                "#7cff4a66", "#d8ff9088", outline=False)},
        "glow": {"glow": ellipse(0, 0, 0.9, 0.9, "#8cff5055", outline=False, segments=18)},
        "drop": {"drop": poly(blob(0, 0, 0.34, 0.3, n=18, wobble=0.08, seed=0.5), SLIME, SLIME_TOP)},
        "core": {"core": ellipse(-0.08, 0.07, 0.16, 0.13, "#f4ffe0", WHITE, outline=False, segments=10)},
    }
    anims = {"fly": {"duration": 0.4, "bones": {
        "drop": scl([(0, 1, 1), (0.2, 1.15, 0.88), (0.4, 1, 1)]),
        "trail": scl([(0, 1, 1), (0.2, 0.8, 1.2), (0.4, 1, 1)])}}}
    return skeleton(bones, slots, skin, anims, mix=0)


def slime_splash():
    """Where a blob lands: a splat and flying droplets that fade."""
    bones = [{"name": "root"}, {"name": "splat", "parent": "root"}]
    drops = []
    for i, (dx, dy) in enumerate([(-0.7, 0.6), (-0.3, 0.9), (0.3, 0.95), (0.75, 0.55), (0.0, 1.1)]):
        bones.append({"name": "d%d" % i, "parent": "root"})
        drops.append(("d%d" % i, dx, dy))
    slots = [("splat", "splat")] + [(n, n) for n, _, _ in drops]
    skin = {"splat": {"splat": poly(star(0, 0.05, 0.6, 0.32, 7, turn=0), SLIME, SLIME_TOP)}}
    for n, _, _ in drops:
        skin[n] = {"drop": ellipse(0, 0, 0.16, 0.16, SLIME_TOP, WHITE, segments=10)}
    bones_anim = {"splat": scl([(0, 0.2, 0.2), (0.15, 1.1, 0.7), (0.6, 1.3, 0.35)], curve="OutQuad")}
    for n, dx, dy in drops:
        bones_anim[n] = move([(0, 0, 0), (0.3, dx, dy), (0.6, dx * 1.3, dy * 0.4)], curve="OutQuad")
    fade = {n: {"color": colour_keys((0, WHITE), (0.35, WHITE), (0.6, CLEAR))} for n, _ in slots}
    return skeleton(bones, slots, skin, {"splash": {"duration": 0.6, "bones": bones_anim, "slots": fade}}, mix=0)


# --- MrO -----------------------------------------------------------------------------------------
# A hulking gunner in steel-blue plate, 3.6 tall with his soles at y = -1.8: a round helmet whose
# ring visor (the "O") glows red, a rotary cannon on the front arm, a piston fist on the back one,
# and an ammunition drum on his back.

STEEL, STEEL_TOP = "#56687e", "#9cb2c8"
PLATE, PLATE_TOP = "#38465a", "#6a7e96"
ORANGE, ORANGE_TOP = "#e0661c", "#ffb060"
VISOR, VISOR_TOP = "#ff2a1a", "#ffd0a0"


def mr_o():
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": -0.25},
        {"name": "thighF", "parent": "hip", "x": -0.22, "y": -0.05},
        {"name": "shinF", "parent": "thighF", "y": -0.72},
        {"name": "thighB", "parent": "hip", "x": 0.25, "y": -0.05},
        {"name": "shinB", "parent": "thighB", "y": -0.72},
        {"name": "chest", "parent": "hip", "y": 0.15},
        {"name": "head", "parent": "chest", "x": -0.1, "y": 1.42},
        {"name": "visor", "parent": "head", "x": -0.28, "y": 0.05},
        {"name": "armB", "parent": "chest", "x": 0.45, "y": 0.95},
        {"name": "fist", "parent": "armB", "x": -0.2, "y": -0.75},
        {"name": "armF", "parent": "chest", "x": -0.35, "y": 0.72},
        {"name": "cannon", "parent": "armF", "x": -0.25, "y": -0.8},
        {"name": "barrel", "parent": "cannon", "x": -0.55},
        {"name": "muzzle", "parent": "cannon", "x": -1.3, "y": 0.02},
        {"name": "drum", "parent": "chest", "x": 0.75, "y": 0.55},
    ]
    slots = [("shadow", "root"), ("drum", "drum"), ("belt", "drum"), ("armB", "armB"), ("fist", "fist"),
             ("thighB", "thighB"), ("shinB", "shinB"), ("bootB", "shinB"), ("thighF", "thighF"),
             ("shinF", "shinF"), ("bootF", "shinF"), ("pelvis", "hip"), ("torso", "chest"), ("stripes", "chest"),
             ("lights", "chest"), ("collar", "chest"), ("head", "head"), ("visor", "visor"), ("visorGlow", "visor"),
             ("shoulderF", "armF"), ("armF", "armF"), ("cannon", "cannon"), ("barrel", "barrel"),
             ("flash", "muzzle"), ("spark", "chest")]

    def leg(dx):
        return poly([(-0.24 + dx, 0.1), (0.24 + dx, 0.1), (0.2 + dx, -0.74), (-0.2 + dx, -0.74)], PLATE, PLATE_TOP)

    def shin():
        return poly([(-0.26, 0.06), (0.24, 0.06), (0.28, -0.6), (-0.22, -0.6)], STEEL, STEEL_TOP)

    def boot():
        return poly([(-0.62, -0.58), (0.34, -0.58), (0.38, -0.84), (-0.66, -0.84), (-0.74, -0.72)], "#2a323e",
                    "#56606e")

    skin = {
        "shadow": {"shadow": ellipse(0, -1.82, 2.6, 0.36, "#00000055", outline=False, segments=20)},
        "drum": {"drum": ellipse(0, 0, 0.9, 1.1, "#4a3a22", "#8a6a3a", segments=20)},
        "belt": {"belt": poly([(-0.2, -0.45), (0.0, -0.5), (-0.5, -1.1), (-0.75, -1.0)], "#c89a30", "#f0d070")},
        "armB": {"arm": poly([(-0.3, 0.2), (0.25, 0.2), (0.12, -0.75), (-0.32, -0.75)], PLATE, PLATE_TOP)},
        "fist": {"fist": poly([(-0.36, 0.1), (0.24, 0.1), (0.3, -0.3), (0.1, -0.5), (-0.3, -0.5), (-0.44, -0.25)],
                              "#2e3846", "#6a7a8e")},
        "thighB": {"thigh": leg(0)},
        "shinB": {"shin": shin()},
        "bootB": {"boot": boot()},
        "thighF": {"thigh": leg(0)},
        "shinF": {"shin": shin()},
        "bootF": {"boot": boot()},
        "pelvis": {"pelvis": poly([(-0.62, -0.22), (0.62, -0.22), (0.72, 0.25), (-0.72, 0.25)], "#2e3846",
                                  "#5a6a80")},
        "torso": {"torso": poly([(-0.8, 0.1), (0.8, 0.1), (1.0, 0.75), (0.85, 1.35), (0.3, 1.55), (-0.45, 1.55),
                                 (-0.95, 1.25), (-1.05, 0.6)], STEEL, STEEL_TOP)},
        "stripes": {"stripes": poly([(-0.95, 0.5), (0.95, 0.5), (0.98, 0.68), (-1.0, 0.68)], ORANGE, ORANGE_TOP)},
        "lights": {"lights": poly([(-0.7, 1.0), (-0.45, 1.0), (-0.45, 1.14), (-0.7, 1.14)], "#60ff80",
                                  "#e0ffe0", outline=False),
                   "lightsOff": poly([(-0.7, 1.0), (-0.45, 1.0), (-0.45, 1.14), (-0.7, 1.14)], "#1a3a20",
                                     outline=False)},
        "head": {"head": poly(blob(0, 0.3, 0.62, 0.58, n=24), PLATE, PLATE_TOP)},
        "collar": {"collar": poly([(-0.5, 1.3), (0.45, 1.3), (0.35, 1.6), (-0.42, 1.6)], "#2e3846", "#5a6a80")},
        "visor": {"visor": ellipse(0, 0.3, 0.66, 0.66, "#1a0606", "#3a1010", segments=24)},
        "visorGlow": {"ring": ring(0, 0.3, 0.42, VISOR, 0.11), "ringDim": ring(0, 0.3, 0.42, "#6a1a14", 0.11)},
        "shoulderF": {"pad": poly(blob(0.02, 0.0, 0.52, 0.4, n=20), ORANGE, ORANGE_TOP)},
        "armF": {"arm": poly([(-0.28, 0.0), (0.26, 0.0), (0.16, -0.85), (-0.3, -0.85)], STEEL, STEEL_TOP)},
        "cannon": {"cannon": poly([(0.35, 0.28), (-0.6, 0.3), (-0.7, 0.12), (-0.7, -0.16), (-0.5, -0.3),
                                   (0.35, -0.3), (0.45, 0)], "#3a4250", "#7a8698")},
        "barrel": {"barrel": poly([(0.0, 0.16), (-0.75, 0.14), (-0.75, -0.12), (0.0, -0.14)], "#23282e",
                                  "#6a7078")},
        "flash": {"flash": poly([(0, 0), (-0.3, -0.25), (-0.75, -0.12), (-1.0, 0), (-0.75, 0.12), (-0.3, 0.25)],
                                "#ffb020", WHITE, outline=False)},
        "spark": {"spark": poly(star(-0.2, 0.9, 0.55, 0.2, 6), "#ffd040", WHITE, outline=False)},
    }
    hidden = {"flash": show((0, None)), "spark": show((0, None))}

    def walk(direction):
        d = 0.8
        sw = 24 * direction
        return {"duration": d, "bones": {
            "thighF": rot([(0, sw), (d / 2, -sw), (d, sw)]),
            "shinF": rot([(0, 0), (d / 4, -28), (d / 2, 0), (d, 0)]),
            "thighB": rot([(0, -sw), (d / 2, sw), (d, -sw)]),
            "shinB": rot([(0, 0), (d / 2, 0), (3 * d / 4, -28), (d, 0)]),
            "hip": move([(0, 0, 0), (d / 4, 0, 0.08), (d / 2, 0, 0), (3 * d / 4, 0, 0.08), (d, 0, 0)]),
            "chest": rot([(0, -3 * direction), (d / 2, -5 * direction), (d, -3 * direction)]),
            "armB": rot([(0, -10), (d / 2, 10), (d, -10)]),
            "drum": rot([(0, 0), (d / 4, 3), (3 * d / 4, -3), (d, 0)])},
            "slots": hidden}

    idle_bones = {"chest": move([(0, 0, 0), (0.6, 0, -0.05), (1.2, 0, 0)]),
                  "head": rot([(0, 0), (0.6, -3), (1.2, 0)]),
                  "armF": rot([(0, 0), (0.6, 3), (1.2, 0)]),
                  "armB": rot([(0, 0), (0.6, -3), (1.2, 0)]),
                  "barrel": rot([(0, 0), (1.2, 0)])}
    anims = {
        "idle": {"duration": 1.2, "bones": idle_bones,
                 "slots": merge(hidden, {"lights": show((0, "lights"), (0.6, "lightsOff"), (0.9, "lights")),
                                         "visorGlow": {"color": colour_keys((0, WHITE), (0.6, "#ffb0a0"),
                                                                            (1.2, WHITE))}})},
        "appear": {"duration": 1.6, "bones": {
            "hip": move([(0, 0, -0.55), (0.6, 0, -0.55), (0.9, 0, 0.08), (1.1, 0, 0)]),
            "thighF": rot([(0, 40), (0.6, 40), (0.95, 0)]),
            "shinF": rot([(0, -70), (0.6, -70), (0.95, 0)]),
            "thighB": rot([(0, 30), (0.6, 30), (0.95, 0)]),
            "shinB": rot([(0, -60), (0.6, -60), (0.95, 0)]),
            "head": rot([(0, 25), (0.7, 25), (1.0, -6), (1.3, 0)]),
            "armF": rot([(0, -40), (0.9, -40), (1.15, 25), (1.6, 0)]),
            "armB": rot([(0, 30), (0.9, 30), (1.2, -20), (1.6, 0)])},
            "slots": merge(hidden, {"visorGlow": show((0, "ringDim"), (0.7, "ring"), (0.8, "ringDim"),
                                                      (0.9, "ring"))})},
        "move": walk(1),
        "back": walk(-1),
        # He drops the cannon to his hip and sweeps the floor at knee height.
        "shoot": {"duration": 1.0, "bones": {
            "armF": rot([(0, 0), (0.25, 27), (0.35, 22), (0.42, 27), (0.5, 22), (0.57, 27), (0.65, 22),
                         (0.8, 25), (1.0, 0)]),
            "barrel": rot([(0, 0), (0.3, 0)]),
            "cannon": move([(0, 0, 0), (0.35, 0.12, 0), (0.4, 0, 0), (0.5, 0.12, 0), (0.55, 0, 0), (0.65, 0.12, 0),
                            (0.7, 0, 0)], curve=None),
            "chest": rot([(0, 0), (0.25, -4), (0.65, 3), (1.0, 0)])},
            "slots": {"flash": show((0, None), (0.35, "flash"), (0.4, None), (0.5, "flash"), (0.55, None),
                                    (0.65, "flash"), (0.7, None)), "spark": show((0, None))},
            "events": [{"time": 0.35, "name": "shoot"}, {"time": 0.5, "name": "shoot"},
                       {"time": 0.65, "name": "shoot"}]},
        "shoot_up": {"duration": 1.3, "bones": {
            "armF": rot([(0, 0), (0.35, -95), (0.5, -88), (0.62, -95), (0.74, -88), (0.86, -95), (1.3, 0)]),
            "chest": rot([(0, 0), (0.35, -8), (0.9, -8), (1.3, 0)]),
            "head": rot([(0, 0), (0.35, -20), (0.9, -20), (1.3, 0)])},
            "slots": {"flash": show((0, None), (0.45, "flash"), (0.5, None), (0.6, "flash"), (0.65, None),
                                    (0.75, "flash"), (0.8, None)), "spark": show((0, None))}},
        "attack": {"duration": 1.1, "bones": {
            "armB": rot([(0, 0), (0.35, 120), (0.48, -80), (0.7, -70), (1.1, 0)]),
            "fist": scl([(0, 1, 1), (0.45, 1, 1), (0.5, 1.3, 1.3), (0.7, 1, 1)]),
            "chest": rot([(0, 0), (0.35, 10), (0.5, -14), (0.75, -10), (1.1, 0)]),
            "hip": move([(0, 0, 0), (0.35, 0.15, -0.05), (0.5, -0.3, -0.1), (1.1, 0, 0)])},
            "slots": merge(hidden, {"spark": show((0, None), (0.48, "spark"), (0.6, None))}),
            "events": [{"time": 0.48, "name": "attack"}]},
        "die": {"duration": 2.2, "bones": {
            "hip": merge(move([(0, 0, 0), (0.3, 0.2, 0), (1.0, 0, -0.7), (1.6, 0, -1.05), (2.2, 0, -1.1)]),
                         rot([(0, 0), (0.3, -8), (0.5, 6), (1.0, 0), (1.6, 18), (2.2, 22)])),
            "thighF": rot([(0, 0), (1.0, 60), (1.6, 80)]),
            "shinF": rot([(0, 0), (1.0, -90), (1.6, -100)]),
            "thighB": rot([(0, 0), (1.0, 50), (1.6, 70)]),
            "shinB": rot([(0, 0), (1.0, -80), (1.6, -90)]),
            "head": rot([(0, 0), (0.4, 20), (1.6, 35)]),
            "armF": rot([(0, 0), (0.6, 40), (1.6, 70)]),
            "armB": rot([(0, 0), (0.6, -30), (1.6, -60)])},
            "slots": {"flash": show((0, None)),
                      "spark": show((0, None), (0.2, "spark"), (0.3, None), (0.7, "spark"), (0.8, None),
                                    (1.2, "spark"), (1.3, None)),
                      "visorGlow": show((0, "ring"), (0.3, "ringDim"), (0.4, "ring"), (0.8, "ringDim")),
                      "lights": show((0, "lightsOff"))}},
    }
    return skeleton(bones, slots, skin, anims, events=("shoot", "attack"))


def mr_o_shell():
    """The shell he lobs up: it comes down nose first, glowing hot, with a smoke trail."""
    bones = [{"name": "root"}, {"name": "shell", "parent": "root"}]
    slots = [("trail", "root"), ("glow", "shell"), ("shell", "shell"), ("tip", "shell")]
    skin = {
        "trail": {"trail": poly([(-0.12, 0.2), (0.12, 0.2), (0.05, 1.1), (-0.05, 1.1)], "#ff602066", "#ffd08000",
                                outline=False)},
        "glow": {"glow": ellipse(0, -0.05, 0.7, 0.9, "#ff402055", outline=False, segments=16)},
        "shell": {"shell": poly([(-0.16, 0.3), (0.16, 0.3), (0.16, -0.1), (0.0, -0.36), (-0.16, -0.1)], ORANGE,
                                ORANGE_TOP)},
        "tip": {"tip": poly([(-0.16, -0.1), (0.16, -0.1), (0.0, -0.36)], "#ff3010", "#fff0a0", outline=False)},
    }
    anims = {"fall": {"duration": 0.3, "bones": {"shell": rot([(0, -4), (0.15, 4), (0.3, -4)])},
                      "slots": {"glow": {"color": colour_keys((0, WHITE), (0.15, "#ffffff80"), (0.3, WHITE))}}}}
    return skeleton(bones, slots, skin, anims, mix=0)


# --- Sandking -------------------------------------------------------------------------------------
# A crowned sand scorpion, drawn at half size (its template doubles it): 3.4 long and 2.6 high
# with its feet at y = -1.5, pincers forward (left), a segmented tail arched over its back with a
# glowing stinger, and a turquoise gem in its crown that fires the laser.

SAND, SAND_TOP = "#b88434", "#f0c870"
CARAPACE, CARAPACE_TOP = "#7a4a1e", "#c88a40"
GEM, GEM_TOP = "#20d8d0", "#d0fff8"
TAIL_SEGMENTS = 5


def sandking():
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "y": -0.6},
        {"name": "head", "parent": "body", "x": -1.2, "y": 0.22},
        {"name": "crown", "parent": "head", "x": 0.0, "y": 0.42},
        {"name": "gem", "parent": "head", "x": -0.3, "y": 0.22},
        {"name": "laser", "parent": "gem", "x": -0.1, "rotation": 9},
        {"name": "charge", "parent": "gem"},
        {"name": "mouth", "parent": "head", "x": -0.42, "y": -0.12},
        {"name": "clawArmF", "parent": "body", "x": -0.8, "y": -0.1},
        {"name": "clawF", "parent": "clawArmF", "x": -0.7, "y": 0.05},
        {"name": "clawArmB", "parent": "body", "x": -0.55, "y": 0.05},
        {"name": "clawB", "parent": "clawArmB", "x": -0.65, "y": 0.1},
    ]
    for i in range(4):
        bones.append({"name": "leg%d" % i, "parent": "body", "x": -0.45 + 0.42 * i, "y": -0.25})
    parent, x, y = "body", 0.95, 0.25
    for i in range(TAIL_SEGMENTS):
        bones.append({"name": "tail%d" % i, "parent": parent, "x": x, "y": y, "rotation": 55 if i == 0 else 28})
        parent, x, y = "tail%d" % i, 0.42, 0.0
    bones.append({"name": "stinger", "parent": parent, "x": 0.38, "rotation": 40})

    slots = [("shadow", "root"), ("sand", "root")]
    slots += [("leg%dB" % i, "leg%d" % i) for i in range(4)]
    slots += [("clawArmB", "clawArmB"), ("clawB", "clawB")]
    slots += [("tail%d" % i, "tail%d" % i) for i in range(TAIL_SEGMENTS)]
    slots += [("stinger", "stinger"), ("stingerGlow", "stinger")]
    slots += [("body", "body"), ("plates", "body"), ("head", "head"), ("eye", "head"), ("mandibles", "mouth"),
              ("crown", "crown"), ("gem", "gem"), ("charge", "charge"), ("beam", "laser"), ("beamCore", "laser"),
              ("muzzle", "mouth")]
    slots += [("leg%dF" % i, "leg%d" % i) for i in range(4)]
    slots += [("clawArmF", "clawArmF"), ("clawF", "clawF")]

    def leg(front):
        c, t = (SAND, SAND_TOP) if front else (shade(SAND, 0.7), shade(SAND, 0.95))
        return poly([(-0.12, 0.05), (0.12, 0.05), (0.04 if front else 0.08, -0.36), (-0.14, -0.72),
                     (-0.3, -0.7), (-0.16, -0.36)], c, t)

    def claw(front):
        c, t = (CARAPACE, CARAPACE_TOP) if front else (shade(CARAPACE, 0.75), CARAPACE)
        return poly([(0.2, 0.18), (-0.4, 0.46), (-1.0, 0.3), (-0.68, 0.12), (-0.28, 0.07), (-0.86, -0.14),
                     (-0.48, -0.34), (0.18, -0.22)], c, t)

    def claw_arm(front):
        c, t = (SAND, SAND_TOP) if front else (shade(SAND, 0.7), SAND)
        return poly([(0.12, 0.16), (-0.72, 0.18), (-0.72, -0.08), (0.12, -0.16)], c, t)

    skin = {
        "shadow": {"shadow": ellipse(0.1, -1.5, 3.8, 0.4, "#00000050", outline=False, segments=22)},
        "sand": {"sand": poly([(-1.9, -1.5), (-1.4, -1.38), (-0.6, -1.33), (0.4, -1.34), (1.3, -1.38),
                               (1.9, -1.5)], "#d8a860", "#f0cc88", outline=False)},
        "body": {"body": poly(blob(0.1, 0.05, 1.4, 0.66, n=26, wobble=0.03), CARAPACE, CARAPACE_TOP)},
        "plates": {"plates": poly([(-0.6, 0.42), (-0.45, 0.56), (-0.2, 0.5), (0.05, 0.6), (0.3, 0.52), (0.55, 0.6),
                                   (0.8, 0.46), (0.7, 0.3), (-0.5, 0.3)], SAND, SAND_TOP)},
        "head": {"head": poly(blob(-0.1, 0.05, 0.62, 0.48, n=22), CARAPACE, CARAPACE_TOP)},
        "eye": {"eye": poly([(-0.5, 0.1), (-0.2, 0.02), (-0.25, 0.16)], "#ff3020", "#ffe060", outline=False)},
        "mandibles": {"mandibles": poly([(0.1, 0.05), (-0.25, 0.1), (-0.42, -0.05), (-0.2, -0.02), (-0.35, -0.2),
                                         (0.05, -0.12)], shade(CARAPACE, 0.7), CARAPACE)},
        "crown": {"crown": poly([(-0.5, -0.05), (0.45, -0.05), (0.55, 0.42), (0.26, 0.16), (0.05, 0.58),
                                 (-0.14, 0.16), (-0.36, 0.52), (-0.55, 0.16)], "#d8a020", "#fff08a")},
        "gem": {"gem": poly(star(0, 0, 0.14, 0.07, 4), GEM, GEM_TOP)},
        "charge": {"charge": ellipse(0, 0, 0.7, 0.7, "#40fff060", outline=False, segments=18)},
        "beam": {"beam": rect(-2.1, 0, 4.2, 0.42, "#20f0ff70", "#c0ffff90", outline=False)},
        "beamCore": {"core": rect(-2.1, 0, 4.2, 0.14, "#e8ffff", WHITE, outline=False),
                     "aim": rect(-2.1, 0, 4.2, 0.04, "#ff4060aa", outline=False)},
        "muzzle": {"flash": poly(star(-0.15, 0, 0.35, 0.14, 6), "#ff70c0", WHITE, outline=False)},
        "stinger": {"stinger": poly([(-0.12, 0.16), (0.2, 0.14), (0.5, -0.02), (0.2, -0.16), (-0.12, -0.14)],
                                    CARAPACE, CARAPACE_TOP)},
        "stingerGlow": {"glow": poly([(0.26, 0.06), (0.52, -0.02), (0.26, -0.1)], "#ff40a0", "#ffd0f0",
                                     outline=False)},
    }
    for i in range(TAIL_SEGMENTS):
        w = 0.3 - 0.03 * i
        skin["tail%d" % i] = {"seg": poly(blob(0.2, 0, 0.27, w, n=16), CARAPACE if i % 2 else SAND,
                                          CARAPACE_TOP if i % 2 else SAND_TOP)}
    for i in range(4):
        skin["leg%dB" % i] = {"leg": leg(False)}
        skin["leg%dF" % i] = {"leg": leg(True)}
    skin["clawArmB"] = {"arm": claw_arm(False)}
    skin["clawB"] = {"claw": claw(False)}
    skin["clawArmF"] = {"arm": claw_arm(True)}
    skin["clawF"] = {"claw": claw(True)}

    off = {"beam": show((0, None)), "beamCore": show((0, None)), "charge": show((0, None)),
           "muzzle": show((0, None))}
    tail_idle = {"tail%d" % i: rot([(0, 0), (0.7, 4 + i), (1.4, 0)]) for i in range(TAIL_SEGMENTS)}

    def legs(d, amount):
        out = {}
        for i in range(4):
            a = amount if i % 2 == 0 else -amount
            out["leg%d" % i] = rot([(0, a), (d / 2, -a), (d, a)])
        return out

    def walk(d, lean):
        return {"duration": d, "bones": merge(legs(d, 18), tail_idle, {
            "body": merge(move([(0, 0, 0), (d / 4, 0, 0.05), (d / 2, 0, 0), (3 * d / 4, 0, 0.05), (d, 0, 0)]),
                          rot([(0, lean), (d, lean)])),
            "clawArmF": rot([(0, -4), (d / 2, 4), (d, -4)]),
            "clawArmB": rot([(0, 4), (d / 2, -4), (d, 4)])}), "slots": off}

    def turn(d, rear):
        return {"duration": d, "bones": {
            "root": scl([(0, 1, 1), (d * 0.5, 0.12, 1.0 + rear), (d, -1, 1)]),
            "body": move([(0, 0, 0), (d * 0.5, 0, 0.25 * (1 + rear * 4)), (d, 0, 0)]),
            "clawArmF": rot([(0, 0), (d * 0.5, 25), (d, 0)])}, "slots": off}

    anims = {
        "idle": {"duration": 1.4, "bones": merge(tail_idle, {
            "body": move([(0, 0, 0), (0.7, 0, -0.04), (1.4, 0, 0)]),
            "clawF": rot([(0, 0), (0.5, 0), (0.6, -12), (0.7, 0)]),
            "clawB": rot([(0, 0), (0.9, 0), (1.0, -10), (1.1, 0)]),
            "head": rot([(0, 0), (0.7, -3), (1.4, 0)])}),
            "slots": merge(off, {"gem": {"color": colour_keys((0, WHITE), (0.7, "#a0ffff"), (1.4, WHITE))},
                                 "stingerGlow": {"color": colour_keys((0, WHITE), (0.7, "#ffffff60"),
                                                                      (1.4, WHITE))}})},
        "appear": {"duration": 1.8, "bones": merge({
            "body": move([(0, 0, -1.6), (0.8, 0, -0.3), (1.1, 0, 0.15), (1.4, 0, 0)], curve="OutQuad"),
            "clawArmF": rot([(0, 60), (1.0, 60), (1.3, -20), (1.8, 0)]),
            "clawArmB": rot([(0, 50), (1.0, 50), (1.35, -25), (1.8, 0)]),
            "tail0": rot([(0, -50), (1.0, -50), (1.4, 10), (1.8, 0)])}),
            "slots": merge(off, {"sand": {"color": colour_keys((0, WHITE), (1.2, WHITE), (1.8, "#ffffff00"))}})},
        "move": walk(0.8, -3),
        "move_back": walk(0.9, 3),
        "turn_around01": turn(0.6, 0.15),
        "turn_around02": turn(0.6, -0.05),
        "attack_shoot": {"duration": 1.2, "bones": merge(tail_idle, {
            "body": rot([(0, 0), (0.4, -8), (0.55, 4), (0.8, 2), (1.2, 0)]),
            "head": rot([(0, 0), (0.4, -15), (0.55, 10), (1.2, 0)]),
            "mouth": scl([(0, 1, 1), (0.4, 1.2, 1.8), (0.55, 1.4, 2.2), (0.9, 1, 1)]),
            "clawArmF": rot([(0, 0), (0.4, 30), (0.6, -10), (1.2, 0)]),
            "clawArmB": rot([(0, 0), (0.4, 25), (0.6, -8), (1.2, 0)])}),
            "slots": merge(off, {"muzzle": show((0, None), (0.55, "flash"), (0.65, None))}),
            "events": [{"time": 0.55, "name": "shoot"}]},
        # The tail coils back, then its base swings forward and the coil opens, so that the
        # stinger stabs down in front of the head.
        "attack_tail": {"duration": 1.4, "bones": merge(
            {"tail%d" % i: rot([(0, 0), (0.4, 8), (0.6, -12), (0.9, -10), (1.4, 0)])
             for i in range(1, TAIL_SEGMENTS)}, {
                "tail0": rot([(0, 0), (0.4, -25), (0.6, 62), (0.9, 58), (1.4, 0)]),
                "body": merge(rot([(0, 0), (0.4, 6), (0.6, -8), (1.4, 0)]),
                              move([(0, 0, 0), (0.4, 0.12, 0), (0.6, -0.35, -0.05), (0.9, -0.3, 0), (1.4, 0, 0)])),
                "stinger": merge(rot([(0, 0), (0.4, 10), (0.6, 75), (0.9, 70), (1.4, 0)]),
                                 scl([(0, 1, 1), (0.55, 1, 1), (0.6, 1.5, 1.5), (0.9, 1.2, 1.2), (1.4, 1, 1)]))}),
            "slots": merge(off, {"stingerGlow": {"color": colour_keys((0, WHITE), (0.45, "#ff80ff"), (0.9, WHITE))}}),
            "events": [{"time": 0.6, "name": "shoot2"}]},
        "attack_laser": {"duration": 2.4, "bones": merge(tail_idle, {
            "head": rot([(0, 0), (0.6, -4), (0.8, 3), (2.0, -3), (2.4, 0)]),
            "body": move([(0, 0, 0), (0.6, 0.1, -0.08), (0.8, -0.05, 0.02), (2.4, 0, 0)]),
            "charge": scl([(0, 0.2, 0.2), (0.7, 1.3, 1.3), (0.8, 0.8, 0.8), (2.0, 1, 1), (2.4, 0.2, 0.2)]),
            "laser": scl([(0, 1, 1), (0.8, 1, 0.6), (0.85, 1, 1.2), (1.0, 1, 1), (2.0, 1, 1), (2.2, 1, 0.1)])}),
            "slots": {"charge": show((0, "charge"), (2.3, None)),
                      "beamCore": show((0, "aim"), (0.8, "core"), (2.2, None)),
                      "beam": show((0, None), (0.8, "beam"), (2.2, None)),
                      "gem": {"color": colour_keys((0, WHITE), (0.7, "#80ffff"), (2.0, "#80ffff"), (2.4, WHITE))},
                      "muzzle": show((0, None))},
            "events": [{"time": 0.8, "name": "shoot2"}]},
        "die": {"duration": 2.4, "bones": merge(
            {"tail%d" % i: rot([(0, 0), (0.5, 12), (1.4, -26), (2.4, -30)]) for i in range(TAIL_SEGMENTS)},
            {"leg%d" % i: rot([(0, 0), (0.6, 30 if i % 2 else -30), (1.4, 55 if i % 2 else -55)]) for i in range(4)},
            {"body": merge(move([(0, 0, 0), (0.3, 0, 0.15), (1.4, 0, -0.6), (2.4, 0, -0.7)]),
                           rot([(0, 0), (0.2, -6), (0.4, 6), (0.6, -4), (1.4, 8)])),
             "head": rot([(0, 0), (0.5, -20), (1.4, 12)]),
             "clawArmF": rot([(0, 0), (0.5, 40), (1.4, -30)]),
             "clawArmB": rot([(0, 0), (0.5, 35), (1.4, -25)])}),
            "slots": merge(off, {"gem": {"color": colour_keys((0, WHITE), (0.6, "#ffffff"), (1.4, "#406060"))},
                                 "stingerGlow": {"color": colour_keys((0, WHITE), (1.0, CLEAR))},
                                 "eye": {"color": colour_keys((0, WHITE), (1.2, "#40404080"))}})},
    }
    return skeleton(bones, slots, skin, anims, events=("shoot", "shoot2"))


def write(name, doc):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(dumps(doc) + "\n")


def main():
    write("KingSlime", king_slime())
    write("SlimeBlob", slime_blob())
    write("SlimeSplash", slime_splash())
    write("MrO", mr_o())
    write("MrOShell", mr_o_shell())
    write("Sandking", sandking())


if __name__ == "__main__":
    main()
