#!/usr/bin/env python3
"""Draws the traps, hazards and moving platforms as our own vector art.

    tools/make_trap_art.py      # writes assets/skeletons/Trap*.json, Platform*.json, ... and
                                # assets/sprites/FX/IceShard.png

One unit is one tile (the hero stands about 1.6 units tall). Every piece is a playfield object:
saturated, outlined in its own colour at a quarter of its value, three tones a surface. Hazards
wear steel with red and hazard-yellow; platforms wear wood or painted steel. Each skeleton has
the animations its behaviour plays ("idle", "explode", "jump", "burst") and none is frozen.
The output is the same on every run.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_scene_art import Skeleton, ellipse, keys, poly, r3, rect, rounded, shade, star  # noqa: E402
import make_ui_sprites as sprites  # noqa: E402

STEEL = "#8a96a4"
STEEL_DARK = "#4c5662"
STEEL_LIGHT = "#c8d2dc"
RED = "#d83434"
RED_LIGHT = "#ff7a6a"
HAZARD = "#f0b020"
WOOD = "#a8733c"
WOOD_LIGHT = "#d09a5a"
WOOD_DARK = "#6a4420"
ROPE = "#d8b070"
ICE = "#aee4ff"
GRASS = "#6cbf3f"
OUT_STEEL = shade(STEEL, 0.28)
OUT_WOOD = shade(WOOD, 0.28)


def colors(frames):
    """A slot's colour keys: [(time, colour), ...]."""
    return [{"time": r3(t), "color": c} for t, c in frames]


def outlined(color):
    return shade(color, 0.28)


def teeth(radius, inner, n, fill, top=None, rot=0.0):
    """A saw blade's rim: n hooked teeth between `inner` and `radius`."""
    pts = []
    for i in range(n):
        a0 = rot + 2 * math.pi * i / n
        a1 = a0 + 2 * math.pi / n * 0.55
        a2 = a0 + 2 * math.pi / n
        pts.append((inner * math.cos(a0), inner * math.sin(a0)))
        pts.append((radius * math.cos(a1), radius * math.sin(a1)))
        pts.append((inner * 1.02 * math.cos(a2 - 0.02), inner * 1.02 * math.sin(a2 - 0.02)))
    return poly(pts, fill, top, outlined(fill), 0.05)


def spikes_around(sk, bone, r, length, n, fill=STEEL_LIGHT, rot=0.0, width=0.16):
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        c, s = math.cos(a), math.sin(a)
        px, py = -s, c
        base = r * 0.9
        pts = [(c * base + px * width, s * base + py * width), (c * (r + length), s * (r + length)),
               (c * base - px * width, s * base - py * width)]
        sk.part(bone, poly(pts, fill, None, OUT_STEEL, 0.05))


def blink(slot, period, on="#ffffffff", off="#ffffff40"):
    return {slot: {"color": colors([(0, on), (period / 2, off), (period, on)])}}


def pulse(bone, period, amount):
    return {bone: {"scale": keys("scale", [(0, 1, 1), (period / 2, 1 + amount, 1 + amount), (period, 1, 1)])}}


# --- hazards ------------------------------------------------------------------------------------


def bomb():
    """FallingTrap: a round iron bomb with a lit fuse; "idle" sparks and blinks, "explode" is a
    fireball with smoke and sparks that swallows the bomb."""
    sk = Skeleton("TrapBomb")
    body = sk.bone("body")
    fuse = sk.bone("fuse", body, 0.22, 0.42, -25)
    spark = sk.bone("spark", fuse, 0, 0.32)
    blast = sk.bone("blast")
    smoke = sk.bone("smoke")
    sk.part(body, ellipse(0.98, 0.98, "#2c3036", top="#5a6470", outline="#101216"), "shell")
    sk.part(body, rect(0.3, 0.16, STEEL_DARK, 0.14, 0.44, -25, top=STEEL, outline="#101216", ow=0.04), "cap")
    sk.part(body, ellipse(0.26, 0.18, "#ffffff50", -0.2, 0.22), "gleam")
    sk.part(body, ellipse(0.16, 0.16, RED, -0.16, -0.14, top=RED_LIGHT, outline="#401010", ow=0.03), "lamp")
    sk.part(body, rect(0.5, 0.06, HAZARD, 0, -0.3, top="#ffe080"), "band")
    sk.part(fuse, rect(0.05, 0.34, ROPE, 0, 0.15, outline=shade(ROPE, 0.3), ow=0.02), "cord")
    sk.part(spark, star(0.16, 0.06, "#ffe070", 6, outline="#ff8020", ow=0.03), "spark")
    sk.part(smoke, ellipse(2.2, 1.8, "#5a5660c0", 0, 0.4), "smoke", hidden=True)
    sk.part(blast, star(1.3, 0.8, "#ff7a20", 10, top="#ffd040", outline="#a02a10", ow=0.06), "fire", hidden=True)
    sk.part(blast, ellipse(1.2, 1.2, "#fff2b0", top="#ffffff"), "core", hidden=True)
    for i in range(6):
        a = math.radians(30 + i * 60)
        b = sk.bone("debris%d" % i, blast)
        sk.part(b, poly([(-0.08, -0.06), (0.1, -0.04), (0.04, 0.09)], STEEL_DARK, None, "#101216", 0.03),
                "debris%d" % i, hidden=True)
    sk.anim("idle", 0.5,
            bones={"spark": {"scale": keys("scale", [(0, 1, 1), (0.12, 1.5, 1.5), (0.25, 0.8, 0.8), (0.5, 1, 1)])},
                   "body": {"scale": keys("scale", [(0, 1, 1), (0.25, 1.04, 0.97), (0.5, 1, 1)])},
                   "fuse": {"rotate": keys("rotate", [(0, 0), (0.25, 8), (0.5, 0)])}},
            slots=blink("lamp", 0.5, "#ffffffff", "#ffffff30"))
    hide = [{"time": 0.06, "name": None}]
    explode_slots = {"shell": {"attachment": hide}, "cap": {"attachment": hide}, "gleam": {"attachment": hide},
                     "lamp": {"attachment": hide}, "band": {"attachment": hide}, "cord": {"attachment": hide},
                     "spark": {"attachment": hide},
                     "fire": {"attachment": [{"time": 0.02, "name": "fire"}, {"time": 0.5, "name": None}],
                              "color": colors([(0, "#ffffffff"), (0.3, "#ffffffff"), (0.5, "#ffffff00")])},
                     "core": {"attachment": [{"time": 0, "name": "core"}, {"time": 0.3, "name": None}],
                              "color": colors([(0, "#ffffffff"), (0.3, "#ffffff00")])},
                     "smoke": {"attachment": [{"time": 0.15, "name": "smoke"}],
                               "color": colors([(0.15, "#ffffff00"), (0.3, "#ffffffc0"), (0.8, "#ffffff00")])}}
    explode_bones = {"blast": {"scale": keys("scale", [(0, 0.3, 0.3), (0.12, 1.3, 1.3), (0.5, 1.6, 1.6)], "OutQuad"),
                               "rotate": keys("rotate", [(0, 0), (0.5, 25)])},
                     "smoke": {"scale": keys("scale", [(0.15, 0.6, 0.6), (0.8, 1.4, 1.5)], "OutQuad"),
                               "translate": keys("translate", [(0.15, 0, 0), (0.8, 0, 0.8)])},
                     "body": {"scale": keys("scale", [(0, 1, 1), (0.05, 1.3, 1.3)])}}
    for i in range(6):
        a = math.radians(30 + i * 60)
        explode_slots["debris%d" % i] = {"attachment": [{"time": 0.05, "name": "debris%d" % i}, {"time": 0.8, "name": None}]}
        explode_bones["debris%d" % i] = {
            "translate": keys("translate", [(0.05, 0, 0), (0.8, 2.2 * math.cos(a), 2.2 * math.sin(a) - 0.6)], "OutQuad"),
            "rotate": keys("rotate", [(0.05, 0), (0.8, 400 if i % 2 else -400)])}
    sk.anim("explode", 0.8, bones=explode_bones, slots=explode_slots)
    sk.write()


def saw_blade(name="TrapSaw", radius=0.7):
    """MoveXYTrap, CircleTrap, a lunging saw: a toothed steel disc with a bolted hub and a red
    warning ring; the turning is the behaviour's own tween, "idle" glints and hums."""
    sk = Skeleton(name)
    disc = sk.bone("disc")
    sk.part(disc, teeth(radius, radius * 0.8, 14, STEEL, STEEL_LIGHT), "teeth")
    sk.part(disc, ellipse(radius * 1.62, radius * 1.62, STEEL_DARK, top=STEEL, outline=OUT_STEEL, ow=0.05), "plate")
    sk.part(disc, ellipse(radius * 1.1, radius * 1.1, RED, top=RED_LIGHT, outline="#501414", ow=0.04), "ring")
    sk.part(disc, ellipse(radius * 0.8, radius * 0.8, STEEL_DARK, top=STEEL), "inner")
    for i in range(4):
        a = math.pi / 4 + i * math.pi / 2
        sk.part(disc, rect(radius * 0.52, radius * 0.1, STEEL_LIGHT, math.cos(a) * radius * 0.55,
                           math.sin(a) * radius * 0.55, math.degrees(a), outline=OUT_STEEL, ow=0.02), "slot%d" % i)
    sk.part(disc, ellipse(radius * 0.42, radius * 0.42, "#2a3038", top=STEEL_DARK, outline="#12161a", ow=0.04), "hub")
    sk.part(disc, ellipse(radius * 0.14, radius * 0.14, STEEL_LIGHT), "bolt")
    sk.part(disc, ellipse(radius * 0.5, radius * 0.22, "#ffffff60", -radius * 0.3, radius * 0.45), "glint")
    sk.anim("idle", 0.6, slots={"glint": {"color": colors([(0, "#ffffff90"), (0.3, "#ffffff10"), (0.6, "#ffffff90")])},
                                "ring": {"color": colors([(0, "#ffffffff"), (0.3, "#ffc0c0ff"), (0.6, "#ffffffff")])}})
    sk.write()


def spike_strip():
    """Spike01: a bolted steel base with five sharp spikes, 2 units wide and 0.6 tall."""
    sk = Skeleton("TrapSpikes")
    base = sk.bone("base")
    sk.part(base, rounded(2.0, 0.22, 0.06, STEEL_DARK, top=STEEL, outline=OUT_STEEL, y=-0.19), "plate")
    for i in range(5):
        x = -0.8 + i * 0.4
        sk.part(base, poly([(x - 0.17, -0.09), (x, 0.3), (x + 0.17, -0.09)], STEEL, STEEL_LIGHT, OUT_STEEL, 0.05),
                "spike%d" % i)
        sk.part(base, poly([(x - 0.02, 0.1), (x, 0.26), (x + 0.05, 0.05)], "#ffffffa0"), "edge%d" % i)
        sk.part(base, ellipse(0.07, 0.07, STEEL_LIGHT, x + 0.2, -0.19, outline=OUT_STEEL, ow=0.02), "rivet%d" % i)
    sk.part(base, rect(1.9, 0.05, RED, 0, -0.27), "stripe")
    sk.anim("idle", 2.0, slots={"edge%d" % i: {"color": colors([(0, "#ffffff20"), (0.2 + i * 0.25, "#ffffffff"),
                                                               (0.5 + i * 0.25, "#ffffff20"), (2.0, "#ffffff20")])}
                                for i in range(5)})
    sk.write()


def spiked_mine():
    """NonMoveTrap: a spiked mine on a short post, its red eye blinking."""
    sk = Skeleton("TrapMine")
    post = sk.bone("post")
    ball = sk.bone("ball", post, 0, 0.25)
    sk.part(post, rect(0.18, 0.6, STEEL_DARK, 0, -0.25, top=STEEL, outline=OUT_STEEL, ow=0.04), "pole")
    sk.part(post, rounded(0.7, 0.16, 0.05, STEEL_DARK, top=STEEL, outline=OUT_STEEL, y=-0.55), "foot")
    spikes_around(sk, ball, 0.38, 0.22, 10, STEEL_LIGHT)
    sk.part(ball, ellipse(0.8, 0.8, "#3a4450", top="#6a7888", outline="#14181c"), "shell")
    sk.part(ball, rect(0.8, 0.08, HAZARD, 0, 0, top="#ffe080"), "belt")
    sk.part(ball, ellipse(0.22, 0.22, RED, 0, 0.14, top=RED_LIGHT, outline="#401010", ow=0.03), "eye")
    sk.part(ball, ellipse(0.2, 0.12, "#ffffff60", -0.14, 0.24), "gleam")
    sk.anim("idle", 1.2, bones={"ball": {"rotate": keys("rotate", [(0, -4), (0.6, 4), (1.2, -4)])}},
            slots=blink("eye", 1.2, "#ffffffff", "#ffffff40"))
    sk.write()


def mace_arm():
    """CircleRotate: a riveted girder arm, 3 units long, turning on a bolted pivot plate."""
    sk = Skeleton("TrapMaceArm")
    arm = sk.bone("arm")
    sk.part(arm, rounded(3.2, 0.28, 0.12, STEEL_DARK, top=STEEL, outline=OUT_STEEL, x=1.5), "girder")
    for i in range(5):
        sk.part(arm, poly([(0.3 + i * 0.55, -0.09), (0.55 + i * 0.55, 0.09), (0.6 + i * 0.55, 0.05),
                           (0.35 + i * 0.55, -0.13)], HAZARD), "stripe%d" % i)
    sk.part(arm, ellipse(0.8, 0.8, STEEL_DARK, top=STEEL, outline=OUT_STEEL), "pivot")
    sk.part(arm, ellipse(0.36, 0.36, "#2a3038", top=STEEL_LIGHT, outline="#12161a", ow=0.04), "bolt")
    sk.part(arm, ellipse(0.16, 0.16, RED, 0, 0, top=RED_LIGHT), "light")
    sk.anim("idle", 1.0, slots=blink("light", 1.0))
    sk.write()


def mace_head(name="TrapMace", r=0.5):
    """The spiked iron ball at the end of the arm, or lunging on its own; an angry visor."""
    sk = Skeleton(name)
    ball = sk.bone("ball")
    spikes_around(sk, ball, r, r * 0.5, 12, STEEL_LIGHT)
    sk.part(ball, ellipse(2 * r, 2 * r, "#3c4652", top="#7a8898", outline="#14181c"), "shell")
    sk.part(ball, rounded(r * 1.3, r * 0.36, r * 0.1, "#1a1e24", outline="#0a0c0e", ow=0.03, y=r * 0.1), "visor")
    sk.part(ball, ellipse(r * 0.26, r * 0.2, RED_LIGHT, -r * 0.3, r * 0.1, top="#ffd0c0"), "eyeL")
    sk.part(ball, ellipse(r * 0.26, r * 0.2, RED_LIGHT, r * 0.3, r * 0.1, top="#ffd0c0"), "eyeR")
    sk.part(ball, ellipse(r * 0.6, r * 0.3, "#ffffff50", -r * 0.35, r * 0.55), "gleam")
    sk.anim("idle", 0.9, bones=pulse("ball", 0.9, 0.04),
            slots={"eyeL": {"color": colors([(0, "#ffffffff"), (0.45, "#ffffff70"), (0.9, "#ffffffff")])},
                   "eyeR": {"color": colors([(0, "#ffffffff"), (0.45, "#ffffff70"), (0.9, "#ffffffff")])}})
    sk.write()


def housing(name, w, h, vertical):
    """The mount a lunging trap waits in: a riveted steel box with a dark mouth and a warning
    light that blinks faster when it is about to go."""
    sk = Skeleton(name)
    box = sk.bone("box")
    sk.part(box, rounded(w, h, 0.1, STEEL_DARK, top=STEEL, outline=OUT_STEEL), "case")
    mw, mh = (w * 0.7, h * 0.35) if vertical else (w * 0.35, h * 0.7)
    sk.part(box, rounded(mw, mh, 0.06, "#14181c", outline="#0a0c0e", ow=0.03,
                         y=(-h * 0.25 if vertical else 0), x=(0 if vertical else -w * 0.25)), "mouth")
    for sx in (-1, 1):
        for sy in (-1, 1):
            sk.part(box, ellipse(0.09, 0.09, STEEL_LIGHT, sx * (w / 2 - 0.12), sy * (h / 2 - 0.12),
                                 outline=OUT_STEEL, ow=0.02))
    # A side mount opens to the left, where its head waits and its reach lies.
    sk.part(box, ellipse(0.18, 0.18, RED, (w / 2 - 0.25) if vertical else w * 0.25, h / 2 - 0.25 if vertical else 0,
                         top=RED_LIGHT, outline="#401010", ow=0.03), "light")
    sk.part(box, rect(w * 0.9, 0.06, HAZARD, 0, h / 2 - 0.08), "stripe")
    sk.anim("idle", 0.8, slots=blink("light", 0.8))
    sk.write()


def spear():
    """Trap04's head: a barbed spear tip on a shaft, pointing up."""
    sk = Skeleton("TrapSpear")
    shaft = sk.bone("shaft")
    sk.part(shaft, rect(0.14, 0.45, WOOD_DARK, 0, -0.12, top=WOOD, outline=OUT_WOOD, ow=0.04), "pole")
    sk.part(shaft, rect(0.22, 0.12, STEEL_DARK, 0, 0.05, top=STEEL, outline=OUT_STEEL, ow=0.03), "collar")
    sk.part(shaft, poly([(-0.22, 0.1), (0, 0.7), (0.22, 0.1), (0.1, 0.18), (0, 0.14), (-0.1, 0.18)], STEEL,
                        STEEL_LIGHT, OUT_STEEL, 0.05), "tip")
    sk.part(shaft, poly([(-0.02, 0.2), (0, 0.62), (0.06, 0.22)], "#ffffffa0"), "edge")
    sk.anim("idle", 1.0, slots={"edge": {"color": colors([(0, "#ffffff30"), (0.5, "#ffffffff"), (1.0, "#ffffff30")])}})
    sk.write()


def crusher():
    """Trap06's head: a heavy toothed steel block with hazard stripes."""
    sk = Skeleton("TrapCrusher")
    block = sk.bone("block")
    sk.part(block, rounded(1.6, 1.0, 0.08, STEEL_DARK, top=STEEL, outline=OUT_STEEL), "body")
    for i in range(4):
        sk.part(block, poly([(-0.8 + i * 0.4, -0.5), (-0.6 + i * 0.4, -0.85), (-0.4 + i * 0.4, -0.5)], STEEL,
                            STEEL_LIGHT, OUT_STEEL, 0.05), "tooth%d" % i)
    for i in range(5):
        x = -0.7 + i * 0.35
        sk.part(block, poly([(x, 0.2), (x + 0.16, 0.2), (x + 0.02, 0.44), (x - 0.14, 0.44)], HAZARD), "hz%d" % i)
    sk.part(block, rect(1.5, 0.06, "#ffffff40", 0, 0.44), "rim")
    sk.part(block, ellipse(0.2, 0.2, RED, 0, -0.1, top=RED_LIGHT, outline="#401010", ow=0.03), "eye")
    sk.anim("idle", 0.6, slots=blink("eye", 0.6))
    sk.write()


def claw():
    """Trap07's head: a three-fingered grabbing claw on a piston."""
    sk = Skeleton("TrapClaw")
    hand = sk.bone("hand")
    upper = sk.bone("upper", hand, -0.1, 0.12, 20)
    lower = sk.bone("lower", hand, -0.1, -0.12, -20)
    sk.part(hand, rect(0.45, 0.22, STEEL_DARK, 0.3, 0, top=STEEL, outline=OUT_STEEL, ow=0.04), "piston")
    sk.part(hand, ellipse(0.5, 0.5, STEEL_DARK, 0, 0, top=STEEL, outline=OUT_STEEL), "knuckle")
    for bone, sign in ((upper, 1), (lower, -1)):
        sk.part(bone, poly([(0, 0), (-0.55, 0.1 * sign), (-0.8, -0.05 * sign), (-0.6, -0.02 * sign), (-0.1, -0.12 * sign)],
                           STEEL, STEEL_LIGHT, OUT_STEEL, 0.05))
    sk.part(hand, ellipse(0.16, 0.16, RED, 0, 0, top=RED_LIGHT), "eye")
    sk.anim("idle", 0.8, bones={"upper": {"rotate": keys("rotate", [(0, 0), (0.4, 12), (0.8, 0)])},
                                "lower": {"rotate": keys("rotate", [(0, 0), (0.4, -12), (0.8, 0)])}},
            slots=blink("eye", 0.8))
    sk.write()


def thorns():
    """DeathObject in a level: a bed of thorns 2 units wide, knee high, its stems tipped with pale
    thorns and red buds; it sways in "idle". Its origin is the middle of the zone that hurts."""
    sk = Skeleton("TrapThorns")
    bed = sk.bone("bed")
    bramble = "#3e5a24"
    bark = "#5a3a22"
    sk.part(bed, ellipse(2.2, 0.36, shade(bramble, 0.6), 0, -0.3, top=bramble, outline=outlined(bramble), ow=0.05),
            "mound")
    # Stems lean out from the middle, each a bone of its own so the bed sways unevenly.
    stems = ((-0.9, 34, 0.5), (-0.6, 20, 0.7), (-0.3, 8, 0.85), (0.0, -2, 0.9), (0.3, -10, 0.8),
             (0.6, -22, 0.7), (0.9, -34, 0.5))
    for i, (x, lean, h) in enumerate(stems):
        stem = sk.bone("stem%d" % i, bed, x, -0.3, lean)
        sk.part(stem, poly([(-0.09, 0), (-0.04, h), (0.04, h), (0.09, 0)], bark, "#7a5230", shade(bark, 0.28), 0.04),
                "stem%d" % i)
        for j in range(3):
            y = h * (0.28 + 0.24 * j)
            side = 1 if (i + j) % 2 else -1
            sk.part(stem, poly([(0.04 * side, y - 0.06), (0.24 * side, y + 0.07), (0.04 * side, y + 0.05)],
                               "#f0e8d0", None, "#5a5040", 0.025), "thorn%d_%d" % (i, j))
        sk.part(stem, ellipse(0.16, 0.16, RED, 0, h, top=RED_LIGHT, outline="#401010", ow=0.03), "bud%d" % i)
    for i, x in enumerate((-0.75, -0.25, 0.25, 0.75)):
        sk.part(bed, ellipse(0.6, 0.26, bramble, x, -0.2, top="#5a7a34", outline=outlined(bramble), ow=0.04),
                "leaf%d" % i)
    sway = {"stem%d" % i: {"rotate": keys("rotate", [(0, 0), (0.5 + 0.1 * i, 5 if i % 2 else -5), (1.6, 0)])}
            for i in range(len(stems))}
    sk.anim("idle", 1.6, bones=sway,
            slots={"bud%d" % i: {"color": colors([(0, "#ffffffff"), (0.8, "#ffb0b0ff"), (1.6, "#ffffffff")])}
                   for i in range(len(stems))})
    sk.write()


def ice_cluster():
    """The ceiling ice an icicle hangs from: a frozen lump with small fringes that glitter."""
    sk = Skeleton("IceCluster")
    lump = sk.bone("lump")
    sk.part(lump, rounded(1.3, 0.36, 0.14, "#8cc8ee", top="#e6f6ff", outline=shade("#8cc8ee", 0.3)), "cap")
    for i, (x, l) in enumerate(((-0.45, 0.22), (-0.2, 0.14), (0.3, 0.2), (0.5, 0.12))):
        sk.part(lump, poly([(x - 0.08, -0.14), (x, -0.14 - l), (x + 0.08, -0.14)], ICE, "#ffffff",
                           shade(ICE, 0.3), 0.03), "fringe%d" % i)
    sk.part(lump, star(0.08, 0.025, "#ffffff", 4, -0.3, 0.05), "glitter1")
    sk.part(lump, star(0.07, 0.02, "#ffffff", 4, 0.35, 0.0), "glitter2")
    sk.anim("idle", 1.6, slots={"glitter1": {"color": colors([(0, "#ffffff00"), (0.4, "#ffffffff"), (0.8, "#ffffff00"), (1.6, "#ffffff00")])},
                                "glitter2": {"color": colors([(0, "#ffffff00"), (0.8, "#ffffff00"), (1.2, "#ffffffff"), (1.6, "#ffffff00")])}})
    sk.write()


def ice_shatter():
    """The splinters of a broken icicle: shards flung out and falling, with a puff of frost."""
    sk = Skeleton("IceShatter")
    puff = sk.bone("puff")
    sk.part(puff, ellipse(1.0, 0.6, "#e8f8ffc0"), "frost")
    bones, slots = {"puff": {"scale": keys("scale", [(0, 0.3, 0.3), (0.5, 1.4, 1.2)], "OutQuad")}}, {
        "frost": {"color": colors([(0, "#ffffffff"), (0.5, "#ffffff00")])}}
    for i in range(7):
        a = math.radians(20 + i * 23)
        b = sk.bone("shard%d" % i)
        n = sk.part(b, poly([(-0.05, -0.08), (0.06, -0.05), (0.0, 0.12)], ICE, "#ffffff", shade(ICE, 0.3), 0.02),
                    "shard%d" % i)
        d = 0.6 + 0.15 * (i % 3)
        bones[b] = {"translate": keys("translate", [(0, 0, 0), (0.35, d * math.cos(a), d * math.sin(a)),
                                                     (0.6, d * 1.3 * math.cos(a), d * math.sin(a) - 0.5)], None),
                    "rotate": keys("rotate", [(0, 0), (0.6, 300 if i % 2 else -300)])}
        slots[n] = {"color": colors([(0, "#ffffffff"), (0.4, "#ffffffff"), (0.6, "#ffffff00")])}
    sk.anim("burst", 0.6, bones=bones, slots=slots)
    sk.write()


def icicle_png():
    """IceShard's sprite, 40 × 120 (0.4 × 1.2 units): a long icicle, lit on its left face."""
    c = sprites.Canvas(40, 120)
    ice = (0.68, 0.88, 1.0)
    edge = sprites.shade(ice, 0.3)

    def inside(u, v, grow=0.0):
        half = (20 - 2 + grow) * (1 - v / 120) ** 0.9
        return v >= 0 and v <= 118 + grow and abs(u - 20) <= half + 0.01

    c.fill(lambda u, v: inside(u, v, 1.6), lambda u, v: (edge, 1.0))
    c.fill(lambda u, v: inside(u, v),
           lambda u, v: (sprites.mix(sprites.shade(ice, 1.15 if u < 20 else 0.85), (0.55, 0.75, 0.95), v / 140), 1.0))
    c.fill(lambda u, v: inside(u, v) and 13 < u < 17 and v < 90, lambda u, v: ((1, 1, 1), 0.7))
    c.fill(lambda u, v: inside(u, v) and v < 6, lambda u, v: ((0.95, 0.98, 1), 1.0))
    return c


# --- platforms ----------------------------------------------------------------------------------


def plank_platform(name="PlatformPlank", w=3.0):
    """Ground (one-way): wooden planks on two beams, a grassy lip and hanging vines."""
    sk = Skeleton(name)
    deck = sk.bone("deck")
    sk.part(deck, rounded(w, 0.4, 0.08, WOOD_DARK, top=WOOD, outline=OUT_WOOD), "boards")
    n = int(w / 0.5)
    for i in range(1, n):
        x = -w / 2 + i * w / n
        sk.part(deck, rect(0.04, 0.3, shade(WOOD, 0.5), x, -0.03), "seam%d" % i)
    for i in range(n):
        x = -w / 2 + (i + 0.5) * w / n
        sk.part(deck, ellipse(0.06, 0.06, shade(WOOD, 0.4), x, 0.08), "nail%d" % i)
    sk.part(deck, rounded(w, 0.1, 0.04, "#4e8f2c", top=GRASS, y=0.17), "grass")
    for x in (-w / 2 + 0.35, w / 2 - 0.35):
        sk.part(deck, rect(0.22, 0.3, WOOD_DARK, x, -0.32, top=WOOD, outline=OUT_WOOD, ow=0.04))
    vines = []
    for i, x in enumerate((-w * 0.3, w * 0.1, w * 0.38)):
        b = sk.bone("vine%d" % i, deck, x, -0.2)
        sk.part(b, poly([(-0.03, 0), (0.03, 0), (0.05, -0.45 - 0.1 * i), (-0.01, -0.5 - 0.1 * i)], "#3f7a24"))
        sk.part(b, ellipse(0.12, 0.08, GRASS, 0.04, -0.3), "leaf%d" % i)
        vines.append(b)
    sk.anim("idle", 2.4, bones={b: {"rotate": keys("rotate", [(0, -6 + 3 * i), (1.2, 6 - 3 * i), (2.4, -6 + 3 * i)])}
                                for i, b in enumerate(vines)})
    sk.write()


def elevator_platform():
    """Elevator: a painted steel lift with hazard edges, a motor housing and running lights."""
    sk = Skeleton("PlatformLift")
    deck = sk.bone("deck")
    sk.part(deck, rounded(3.0, 0.5, 0.08, "#3a6ea8", top="#6aa0d8", outline=shade("#3a6ea8", 0.28)), "deck")
    for i in range(7):
        x = -1.35 + i * 0.45
        sk.part(deck, poly([(x, 0.12), (x + 0.2, 0.12), (x + 0.1, 0.24), (x - 0.1, 0.24)], HAZARD), "hz%d" % i)
    sk.part(deck, rect(2.9, 0.05, "#ffffff50", 0, 0.22), "rim")
    sk.part(deck, rounded(1.0, 0.3, 0.08, STEEL_DARK, top=STEEL, outline=OUT_STEEL, y=-0.35), "motor")
    for i, x in enumerate((-1.2, -0.4, 0.4, 1.2)):
        sk.part(deck, ellipse(0.14, 0.14, "#60ff90", x, -0.06, top="#d0ffe0", outline="#104020", ow=0.02), "lamp%d" % i)
    slots = {}
    for i in range(4):
        slots["lamp%d" % i] = {"color": colors([(0, "#ffffff40"), (0.2 * i + 0.05, "#ffffffff"), (0.2 * i + 0.35, "#ffffff40"), (1.0, "#ffffff40")])}
    sk.anim("idle", 1.0, slots=slots)
    sk.write()


def hover_cart():
    """Elevator2: a rail cart on a kinematic body, drawn at twice its size (the behaviour
    scales it by 0.5 and mirrors it to face its way); its nose, at −x, carries a headlight."""
    sk = Skeleton("PlatformCart")
    body = sk.bone("body")
    wheels = [sk.bone("wheel%d" % i, body, x, -0.55) for i, x in enumerate((-1.9, 0, 1.9))]
    sk.part(body, rounded(6.0, 0.7, 0.16, "#8a3a2a", top="#c86040", outline=shade("#8a3a2a", 0.28), y=0.05), "hull")
    sk.part(body, rounded(5.6, 0.2, 0.06, STEEL_DARK, top=STEEL, outline=OUT_STEEL, y=0.45), "deck")
    sk.part(body, poly([(-3.0, 0.4), (-3.4, 0.1), (-3.0, -0.3)], "#c86040", None, shade("#8a3a2a", 0.28)), "nose")
    sk.part(body, ellipse(0.3, 0.24, "#fff0a0", -3.05, 0.05, top="#ffffff", outline="#605020", ow=0.03), "headlight")
    sk.part(body, poly([(-3.2, 0.15), (-4.6, 0.5), (-4.6, -0.4), (-3.2, -0.05)], "#fff0a030"), "beam")
    for i in range(6):
        sk.part(body, ellipse(0.1, 0.1, STEEL_LIGHT, -2.5 + i, -0.1, outline=OUT_STEEL, ow=0.02), "rivet%d" % i)
    for w in wheels:
        sk.part(w, ellipse(0.62, 0.62, "#22262c", top=STEEL_DARK, outline="#0e1012", ow=0.05))
        sk.part(w, rect(0.5, 0.08, STEEL_LIGHT))
        sk.part(w, ellipse(0.2, 0.2, STEEL, outline=OUT_STEEL, ow=0.03))
    sk.anim("idle", 0.6, bones={w: {"rotate": keys("rotate", [(0, 0), (0.3, 180), (0.6, 360)], None)} for w in wheels},
            slots={"beam": {"color": colors([(0, "#ffffffff"), (0.3, "#ffffffb0"), (0.6, "#ffffffff")])}})
    sk.write()


def sink_raft():
    """ElevatorGravity: a mossy stone slab that floats and bobs, with bubbles under it."""
    sk = Skeleton("PlatformRaft")
    slab = sk.bone("slab")
    stone = "#8a8478"
    sk.part(slab, rounded(2.6, 0.55, 0.14, shade(stone, 0.8), top=shade(stone, 1.2), outline=outlined(stone)), "stone")
    # Weathered blocks: two seams and a scatter of pebbles.
    for x in (-0.45, 0.4):
        sk.part(slab, rect(0.04, 0.36, shade(stone, 0.5), x, -0.04), "seam%d" % int(x * 10 + 10))
    for i, (x, y, r) in enumerate(((-0.95, -0.1, 0.06), (-0.7, 0.05, 0.04), (-0.15, -0.12, 0.05),
                                   (0.15, 0.02, 0.035), (0.75, -0.08, 0.06), (1.0, 0.06, 0.04))):
        sk.part(slab, ellipse(2 * r, 1.6 * r, shade(stone, 0.62), x, y), "pebble%d" % i)
        sk.part(slab, ellipse(r, 0.7 * r, shade(stone, 1.35), x - r * 0.3, y + r * 0.3), "lit%d" % i)
    sk.part(slab, rounded(2.5, 0.12, 0.05, "#4e8f2c", top=GRASS, y=0.24), "moss")
    bubbles = []
    for i, x in enumerate((-0.7, 0.2, 0.9)):
        b = sk.bone("bubble%d" % i, slab, x, -0.45)
        sk.part(b, ellipse(0.14, 0.14, "#c0ecff80", outline="#ffffffa0", ow=0.02), "bub%d" % i)
        bubbles.append(b)
    sk.anim("idle", 2.0, bones=dict({"slab": {"translate": keys("translate", [(0, 0, 0), (1.0, 0, -0.05), (2.0, 0, 0)])}},
                                    **{b: {"translate": keys("translate", [(0, 0, 0), (2.0, 0.05, -0.5)], None),
                                           "scale": keys("scale", [(0, 1, 1), (2.0, 0.4, 0.4)], None)} for b in bubbles}))
    sk.write()


def spring_pad():
    """JumpBoost: a coiled spring under a rubber pad on a steel base; "jump" squashes and
    fires it, "idle" breathes."""
    sk = Skeleton("SpringPad")
    base = sk.bone("base", y=-0.3)
    coil = sk.bone("coil", base, 0, 0.1)
    pad = sk.bone("pad", base, 0, 0.45)
    sk.part(base, rounded(1.3, 0.2, 0.06, STEEL_DARK, top=STEEL, outline=OUT_STEEL), "foot")
    for i in range(4):
        sk.part(coil, rounded(0.9, 0.1, 0.05, "#d0d8e0", top="#ffffff", outline=OUT_STEEL, ow=0.03,
                              y=0.04 + i * 0.09), "ring%d" % i)
    sk.part(pad, rounded(1.2, 0.22, 0.1, "#c02828", top="#ff6a50", outline="#400c0c"), "top")
    sk.part(pad, rect(0.9, 0.05, "#ffffff70", 0, 0.06), "shine")
    sk.part(pad, poly([(-0.16, -0.02), (0, 0.08), (0.16, -0.02), (0.08, -0.02), (0, 0.03), (-0.08, -0.02)], HAZARD),
            "arrow")
    sk.anim("idle", 1.2, bones={"pad": {"translate": keys("translate", [(0, 0, 0), (0.6, 0, -0.03), (1.2, 0, 0)])},
                                "coil": {"scale": keys("scale", [(0, 1, 1), (0.6, 1, 0.92), (1.2, 1, 1)])}},
            slots={"arrow": {"color": colors([(0, "#ffffffff"), (0.6, "#ffffff60"), (1.2, "#ffffffff")])}})
    sk.anim("jump", 0.45, bones={
        "pad": {"translate": keys("translate", [(0, 0, 0), (0.06, 0, -0.2), (0.16, 0, 0.3), (0.3, 0, -0.05), (0.45, 0, 0)], "OutQuad"),
                "scale": keys("scale", [(0, 1, 1), (0.06, 1.15, 0.8), (0.16, 0.9, 1.15), (0.45, 1, 1)])},
        "coil": {"scale": keys("scale", [(0, 1, 1), (0.06, 1.05, 0.45), (0.16, 0.95, 1.6), (0.3, 1, 0.9), (0.45, 1, 1)], "OutQuad")}})
    sk.write()


def bridge():
    """Bridge: a rope bridge of 4 units, slats on two ropes that sag a little, posts at both
    ends; it sways in "idle"."""
    sk = Skeleton("Bridge")
    span = sk.bone("span")
    sag = lambda x: -0.12 * (1 - (x / 2.0) ** 2)  # noqa: E731
    for i in range(10):
        x = -1.8 + i * 0.4
        b = sk.bone("slat%d" % i, span, x, sag(x) + 0.03)
        sk.part(b, rounded(0.34, 0.2, 0.04, WOOD_DARK if i % 2 else WOOD, top=WOOD_LIGHT, outline=OUT_WOOD, ow=0.04))
    top = [(-2.0 + i * 0.25, 0.55 + sag(-2.0 + i * 0.25) * 1.5) for i in range(17)]
    sk.part(span, poly(top + [(x, y - 0.05) for x, y in reversed(top)], ROPE, None, shade(ROPE, 0.3), 0.02), "rail")
    low = [(x, sag(x) + 0.05) for x, _ in top]
    sk.part(span, poly(low + [(x, y - 0.04) for x, y in reversed(low)], shade(ROPE, 0.8)), "rope")
    for i in range(1, 8):
        x = -2.0 + i * 0.5
        sk.part(span, rect(0.03, 0.5, shade(ROPE, 0.85), x, 0.32 + sag(x) * 0.5), "hanger%d" % i)
    for x in (-2.05, 2.05):
        sk.part(span, rect(0.16, 1.0, WOOD_DARK, x, 0.2, top=WOOD, outline=OUT_WOOD, ow=0.04))
        sk.part(span, ellipse(0.2, 0.12, WOOD_LIGHT, x, 0.7, outline=OUT_WOOD, ow=0.03))
    sk.anim("idle", 3.0, bones={"slat%d" % i: {"translate": keys("translate", [(0, 0, 0), (1.5, 0, -0.03 * math.sin(math.pi * (i + 0.5) / 10)), (3.0, 0, 0)])}
                                for i in range(10)})
    sk.write()


def bridge_decor():
    """bridge_decor_2: a rope post with a lantern and a pennant, set at a bridge's end."""
    sk = Skeleton("BridgeDecor")
    post = sk.bone("post")
    flag = sk.bone("flag", post, 0.06, 1.3)
    lamp = sk.bone("lamp", post, 0.3, 0.95)
    sk.part(post, rect(0.2, 1.6, WOOD_DARK, 0, 0.5, top=WOOD, outline=OUT_WOOD, ow=0.04), "pole")
    sk.part(post, rect(0.6, 0.1, WOOD, 0.2, 1.0, top=WOOD_LIGHT, outline=OUT_WOOD, ow=0.03), "arm")
    for y in (0.1, 0.5):
        sk.part(post, rect(0.26, 0.06, ROPE, 0, y, outline=shade(ROPE, 0.3), ow=0.02))
    sk.part(flag, poly([(0, 0), (0.7, -0.12), (0, -0.3)], RED, RED_LIGHT, "#401010", 0.04), "pennant")
    sk.part(lamp, rect(0.02, 0.14, "#202020", 0, -0.02), "hook")
    sk.part(lamp, rounded(0.2, 0.26, 0.05, "#ffd060", top="#fff4c0", outline="#604010", ow=0.03, y=-0.2), "glass")
    sk.part(lamp, ellipse(0.6, 0.6, "#ffe08030", 0, -0.2), "glow")
    sk.anim("idle", 2.0, bones={"flag": {"scale": keys("scale", [(0, 1, 1), (1.0, 0.85, 1.1), (2.0, 1, 1)])},
                                "lamp": {"rotate": keys("rotate", [(0, -5), (1.0, 5), (2.0, -5)])}},
            slots={"glow": {"color": colors([(0, "#ffffffff"), (1.0, "#ffffff80"), (2.0, "#ffffffff")])}})
    sk.write()


def main():
    bomb()
    saw_blade()
    saw_blade("TrapSawSmall", 0.5)
    spike_strip()
    spiked_mine()
    mace_arm()
    mace_head()
    mace_head("TrapSpikeBall", 0.42)
    housing("TrapHousingDown", 1.4, 0.7, True)
    housing("TrapHousingSide", 0.7, 1.2, False)
    housing("TrapHousingUp", 1.0, 0.5, True)
    spear()
    crusher()
    claw()
    thorns()
    ice_cluster()
    ice_shatter()
    plank_platform()
    elevator_platform()
    hover_cart()
    sink_raft()
    spring_pad()
    bridge()
    bridge_decor()
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", "FX", "IceShard.png")
    with open(path, "wb") as f:
        f.write(icicle_png().png())
    print("wrote the trap and platform art")


if __name__ == "__main__":
    main()
