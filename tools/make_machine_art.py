#!/usr/bin/env python3
"""Draws the machines, the hazards and their shots.

Writes, under assets/skeletons/:
  Machine01, Machine01Gun   the turret's mount and its turning twin barrel
  Machine02                 the flame vent (its fire is particles in the template)
  Unmove01                  the fixed gunner behind his shield
  ElectricEnemy             the upright electric barrier
  SpikeEnemy                the sinking spikes
  TrapEnemy                 the acid pool
  Fly01                     the weapon carrier drone and its crate
  RocketEnemy, HomingMissile, EnergyBullet, BoltMachine01, BoltUnmove   the shots

Run from the repository root:

    python3 tools/make_machine_art.py            # writes the skeletons
    python3 tools/make_machine_art.py --sheet out.png [frame]   # and a contact sheet of them

The machines share one steel palette; each kind has its own accent (the turret's cyan eye, the
vent's orange glow, the gunner's olive and amber goggles, the barrier's electric blue, the
drone's green beacon). Enemy shots are cool (cyan, magenta) with white cores.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

from json_layout import dumps
from make_heroes import dark, ellipse, poly, rect, shade

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "assets", "skeletons")

STEEL = "#5a6470"
STEEL_DARK = "#3a424c"
IRON = "#2e3238"
HAZARD = "#e8b020"
OLIVE = "#5f6b34"
CYAN = "#40e8ff"
MAGENTA = "#ff40d0"
ORANGE = "#ff8a20"


def glow(x, y, w, h, colour, alpha="60", **kw):
    """A soft halo: an ellipse of the colour, see-through, without an outline."""
    return ellipse(x, y, w, h, colour + alpha, outline=False, **kw)


class Skeleton:
    """A skeleton document built bone by bone and slot by slot (slots draw back to front)."""

    def __init__(self):
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skin = {}
        self.animations = {}
        self.events = {}

    def bone(self, name, parent="root", x=0.0, y=0.0, rotation=0.0):
        b = {"name": name, "parent": parent}
        if x:
            b["x"] = round(x, 3)
        if y:
            b["y"] = round(y, 3)
        if rotation:
            b["rotation"] = rotation
        self.bones.append(b)
        return self

    def slot(self, name, bone, attachment, shown=True, **more):
        """A slot showing `attachment` (named after the slot); `more` are further attachments."""
        s = {"name": name, "bone": bone}
        if shown:
            s["attachment"] = name
        self.slots.append(s)
        self.skin[name] = {name: attachment}
        self.skin[name].update(more)
        return self

    def anim(self, name, duration, bones=None, slots=None, events=None):
        a = {"duration": duration}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        if events:
            a["events"] = [{"time": t, "name": n} for t, n in events]
            for _, n in events:
                self.events[n] = {}
        self.animations[name] = a
        return self

    def doc(self):
        return {"defaultMix": 0, "bones": self.bones, "slots": self.slots, "skins": {"default": self.skin},
                "events": self.events, "animations": self.animations}


def rot(*keys, curve=None):
    out = []
    for t, a in keys:
        k = {"time": t, "angle": a}
        if curve:
            k["curve"] = curve
        out.append(k)
    return out


def move(*keys, curve=None):
    out = []
    for t, x, y in keys:
        k = {"time": t, "x": round(x, 3), "y": round(y, 3)}
        if curve:
            k["curve"] = curve
        out.append(k)
    return out


def colour(*keys):
    return [{"time": t, "color": c} for t, c in keys]


def show(*keys):
    """Attachment keys: (time, name or None)."""
    return [{"time": t, "name": n} for t, n in keys]


def rivets(points, fill=STEEL, size=0.07):
    return [ellipse(x, y, size, size, fill, shade(fill, 1.7), segments=8, outlineWidth=0.02) for x, y in points]


# --- the turret ------------------------------------------------------------------------------


def machine01():
    """The turret's mount: a riveted pillbox with hazard stripes and a red status lamp. The barrel
    (Machine01Gun) turns on the ring at the origin."""
    s = Skeleton()
    s.bone("base").bone("lamp", "base", 0.42, -0.22)
    s.slot("footing", "base", poly([(-0.9, -0.85), (0.9, -0.85), (0.74, -0.58), (-0.74, -0.58)], IRON,
                                   shade(IRON, 1.6)))
    s.slot("body", "base", poly([(-0.66, -0.6), (0.66, -0.6), (0.6, -0.02), (0.3, 0.12), (-0.3, 0.12),
                                 (-0.6, -0.02)], STEEL, shade(STEEL, 1.45)))
    s.slot("band", "base", rect(0, -0.42, 1.3, 0.16, HAZARD, shade(HAZARD, 1.2)))
    stripes = {}
    for i in range(6):
        x = -0.56 + i * 0.22
        stripes["stripe%d" % i] = poly([(x, -0.5), (x + 0.09, -0.5), (x + 0.17, -0.34), (x + 0.08, -0.34)],
                                       "#202020", outline=False)
    for i, (name, att) in enumerate(stripes.items()):
        s.slot(name, "base", att)
    for i, r in enumerate(rivets([(-0.5, -0.18), (-0.25, -0.1), (0.25, -0.1), (0.5, -0.18)])):
        s.slot("rivet%d" % i, "base", r)
    s.slot("ring", "base", ellipse(0, 0.04, 0.86, 0.3, STEEL_DARK, shade(STEEL_DARK, 1.6), segments=20))
    s.slot("lamp", "lamp", ellipse(0, 0, 0.14, 0.14, "#ff3030", "#ffb0b0", segments=10))
    s.slot("lampGlow", "lamp", glow(0, 0, 0.34, 0.34, "#ff3030", "50"))
    s.anim("idle", 1.6, bones={"base": {"scale": [
        {"time": 0, "x": 1, "y": 1}, {"time": 0.8, "x": 1.01, "y": 0.99}, {"time": 1.6, "x": 1, "y": 1}]}},
        slots={"lamp": {"color": colour((0, "#ffffff"), (0.8, "#602020"), (1.6, "#ffffff"))},
               "lampGlow": {"color": colour((0, "#ffffff"), (0.8, "#ffffff00"), (1.6, "#ffffff"))}})
    return s.doc()


def machine01_gun():
    """The twin barrel, pointing up (+y) from the pivot, with its cyan sensor eye and a cool
    muzzle flash for "shoot"."""
    s = Skeleton()
    s.bone("gun").bone("flash", "gun", 0, 1.28)
    steel_top = shade(STEEL, 1.5)
    s.slot("barrelL", "gun", rect(-0.12, 0.72, 0.14, 0.86, STEEL_DARK, shade(STEEL_DARK, 1.8)))
    s.slot("barrelR", "gun", rect(0.12, 0.72, 0.14, 0.86, STEEL_DARK, shade(STEEL_DARK, 1.8)))
    s.slot("tipL", "gun", rect(-0.12, 1.17, 0.2, 0.12, IRON, shade(IRON, 1.8)))
    s.slot("tipR", "gun", rect(0.12, 1.17, 0.2, 0.12, IRON, shade(IRON, 1.8)))
    s.slot("shroud", "gun", poly([(-0.3, 0.18), (0.3, 0.18), (0.24, 0.56), (-0.24, 0.56)], STEEL, steel_top))
    s.slot("dome", "gun", ellipse(0, 0.05, 0.84, 0.7, STEEL, steel_top, segments=24))
    s.slot("visor", "gun", poly([(-0.24, 0.12), (0.24, 0.12), (0.18, 0.26), (-0.18, 0.26)], "#0c2a34"))
    s.slot("eye", "gun", ellipse(0, 0.19, 0.16, 0.09, CYAN, "#e0ffff", segments=10, outlineWidth=0.02))
    s.slot("eyeGlow", "gun", glow(0, 0.19, 0.42, 0.24, CYAN, "55"))
    s.slot("flash", "flash", poly([(0, 0.42), (0.1, 0.1), (0.32, 0.04), (0.1, -0.04), (0, -0.16), (-0.1, -0.04),
                                    (-0.32, 0.04), (-0.1, 0.1)], "#c8fbff", outline=False), shown=False)
    s.slot("flashGlow", "flash", glow(0, 0.05, 0.7, 0.7, CYAN, "70"), shown=False)
    s.anim("idle", 1.2, slots={"eyeGlow": {"color": colour((0, "#ffffff"), (0.6, "#ffffff60"), (1.2, "#ffffff"))}})
    s.anim("shoot", 0.3,
           bones={"gun": {"translate": move((0, 0, 0), (0.04, 0, -0.16), (0.3, 0, 0), curve="OutQuad")},
                  "flash": {"scale": [{"time": 0, "x": 0.6, "y": 0.6}, {"time": 0.06, "x": 1.2, "y": 1.3}]}},
           slots={"flash": {"attachment": show((0, "flash"), (0.08, None))},
                  "flashGlow": {"attachment": show((0, "flashGlow"), (0.1, None))}})
    return s.doc()


# --- the flame vent --------------------------------------------------------------------------


def machine02():
    """A floor vent: an iron housing sunk in the ground with a grate and a glowing throat. The
    origin is the mouth."""
    s = Skeleton()
    s.bone("vent").bone("throat", "vent", 0, -0.02)
    s.slot("pipeL", "vent", rect(-0.86, -0.42, 0.24, 0.5, STEEL_DARK, shade(STEEL_DARK, 1.7)))
    s.slot("pipeR", "vent", rect(0.86, -0.42, 0.24, 0.5, STEEL_DARK, shade(STEEL_DARK, 1.7)))
    s.slot("housing", "vent", poly([(-0.8, -0.7), (0.8, -0.7), (0.72, 0.0), (0.5, 0.1), (-0.5, 0.1), (-0.72, 0.0)],
                                   IRON, shade(IRON, 1.7)))
    s.slot("band", "vent", rect(0, -0.42, 1.44, 0.14, HAZARD, shade(HAZARD, 1.2)))
    for i in range(7):
        x = -0.62 + i * 0.2
        s.slot("stripe%d" % i, "vent", poly([(x, -0.49), (x + 0.08, -0.49), (x + 0.15, -0.35), (x + 0.07, -0.35)],
                                           "#202020", outline=False))
    s.slot("throat", "throat", ellipse(0, 0.04, 0.9, 0.2, "#ff7a10", "#ffe070", segments=20, outline=False))
    s.slot("throatGlow", "throat", glow(0, 0.12, 1.5, 0.6, ORANGE, "50"))
    for i in range(5):
        x = -0.32 + i * 0.16
        s.slot("bar%d" % i, "vent", rect(x, 0.05, 0.05, 0.2, "#1a1c20", outline=False))
    s.slot("lip", "vent", rect(0, 0.13, 1.06, 0.08, STEEL, shade(STEEL, 1.6)))
    for i, r in enumerate(rivets([(-0.6, -0.16), (-0.3, -0.2), (0.3, -0.2), (0.6, -0.16)], STEEL)):
        s.slot("rivet%d" % i, "vent", r)
    s.anim("idle", 1.0, bones={"throat": {"scale": [
        {"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.06, "y": 1.25}, {"time": 1.0, "x": 1, "y": 1}]}},
        slots={"throat": {"color": colour((0, "#ffffff"), (0.5, "#ffd0a0"), (1.0, "#ffffff"))},
               "throatGlow": {"color": colour((0, "#ffffff80"), (0.5, "#ffffff"), (1.0, "#ffffff80"))}})
    return s.doc()


# --- the fixed gunner ------------------------------------------------------------------------


def unmove01():
    """A heavy gunner behind a riveted shield on sandbags, his cannon to the left (−x). The
    origin is his middle; the ground is at y = −0.9."""
    s = Skeleton()
    s.bone("body", "root", 0.2, 0).bone("head", "body", 0.05, 0.62).bone("cannon", "body", -0.2, 0.22)
    s.bone("flash", "cannon", -1.32, 0.0).bone("shield", "root", -0.1, -0.1)
    khaki, sand = "#8a7a4a", "#b0a070"
    s.slot("torso", "body", poly([(-0.34, -0.3), (0.38, -0.3), (0.34, 0.4), (0.1, 0.5), (-0.26, 0.46)], OLIVE,
                                 shade(OLIVE, 1.35)))
    s.slot("arm", "body", poly([(-0.2, 0.3), (0.14, 0.26), (0.04, 0.04), (-0.36, 0.1)], shade(OLIVE, 0.85),
                               shade(OLIVE, 1.2)))
    s.slot("face", "head", ellipse(0, 0, 0.42, 0.4, "#d8a880", "#f0c8a0", segments=16))
    s.slot("helmet", "head", poly([(-0.3, 0.02), (-0.26, 0.2), (-0.08, 0.3), (0.14, 0.3), (0.3, 0.18), (0.32, 0.0),
                                   (0.1, 0.04)], shade(OLIVE, 0.8), shade(OLIVE, 1.3)))
    s.slot("goggles", "head", rect(-0.1, 0.03, 0.26, 0.1, "#f0a020", "#ffe080", outlineWidth=0.03))
    s.slot("breech", "cannon", rect(0.08, 0, 0.46, 0.34, STEEL_DARK, shade(STEEL_DARK, 1.8)))
    s.slot("barrel", "cannon", poly([(-0.1, -0.1), (-1.1, -0.08), (-1.1, 0.08), (-0.1, 0.12)], STEEL,
                                    shade(STEEL, 1.6)))
    s.slot("brake", "cannon", rect(-1.18, 0.0, 0.2, 0.24, IRON, shade(IRON, 1.8)))
    s.slot("coil", "cannon", rect(-0.6, 0.0, 0.14, 0.22, MAGENTA, "#ffc0f0", outlineWidth=0.03))
    s.slot("sandbags", "root", poly([(-0.92, -0.9), (0.95, -0.9), (0.9, -0.55), (0.5, -0.42), (-0.4, -0.42),
                                     (-0.9, -0.55)], khaki, sand))
    for i, x in enumerate((-0.55, 0.05, 0.6)):
        s.slot("bag%d" % i, "root", ellipse(x, -0.5, 0.56, 0.26, khaki, sand, segments=14))
    s.slot("shield", "shield", poly([(-0.62, -0.4), (0.1, -0.4), (0.16, 0.22), (-0.02, 0.36), (-0.5, 0.36),
                                     (-0.66, 0.2)], STEEL, shade(STEEL, 1.5)))
    s.slot("slit", "shield", rect(-0.26, 0.16, 0.4, 0.07, "#101418", outline=False))
    for i, r in enumerate(rivets([(-0.52, -0.28), (0.0, -0.28), (-0.56, 0.16), (0.04, 0.14)])):
        s.slot("rivet%d" % i, "shield", r)
    s.slot("flashGlow", "flash", glow(0, 0, 0.9, 0.7, MAGENTA, "70"), shown=False)
    s.slot("flash", "flash", poly([(-0.5, 0), (-0.12, 0.12), (0, 0.3), (0.08, 0.08), (0.12, 0), (0.08, -0.08),
                                    (0, -0.3), (-0.12, -0.12)], "#ffd8f8", outline=False), shown=False)
    s.anim("idle", 1.6,
           bones={"body": {"translate": move((0, 0, 0), (0.8, 0, 0.03), (1.6, 0, 0))},
                  "head": {"rotate": rot((0, 0), (0.5, 3), (1.1, -2), (1.6, 0))},
                  "cannon": {"rotate": rot((0, 0), (0.8, -1.5), (1.6, 0))}},
           slots={"coil": {"color": colour((0, "#ffffff"), (0.8, "#a06090"), (1.6, "#ffffff"))}})
    s.anim("shoot", 0.5,
           bones={"cannon": {"translate": move((0, 0, 0), (0.08, -0.06, 0), (0.12, 0.2, 0), (0.5, 0, 0),
                                               curve="OutQuad")},
                  "body": {"translate": move((0, 0, 0), (0.12, 0.08, 0), (0.5, 0, 0))},
                  "head": {"rotate": rot((0, 0), (0.12, -6), (0.5, 0))}},
           slots={"flash": {"attachment": show((0.08, "flash"), (0.18, None))},
                  "flashGlow": {"attachment": show((0.08, "flashGlow"), (0.22, None))},
                  "coil": {"color": colour((0, "#ffffff"), (0.08, "#ffffff"), (0.3, "#804070"), (0.5, "#ffffff"))}})
    fade = colour((0, "#ffffff"), (0.5, "#707070"), (0.9, "#40404000"))
    s.anim("dead", 0.9,
           bones={"head": {"rotate": rot((0, 0), (0.3, 40), (0.9, 80)),
                           "translate": move((0, 0, 0), (0.25, 0.2, 0.4), (0.9, 0.6, -0.6))},
                  "cannon": {"rotate": rot((0, 0), (0.4, 30), (0.9, 35))},
                  "body": {"translate": move((0, 0, 0), (0.9, 0.1, -0.5))},
                  "shield": {"rotate": rot((0, 0), (0.5, 12), (0.9, 14))}},
           slots={n: {"color": fade} for n in ("torso", "arm", "face", "helmet", "goggles", "breech", "barrel",
                                               "brake", "coil", "shield", "slit")})
    return s.doc()


# --- the hazards -----------------------------------------------------------------------------


def electric():
    """An upright barrier: two emitters 3 units apart with a crackling arc between them."""
    s = Skeleton()
    s.bone("top", "root", 0, 1.45).bone("bottom", "root", 0, -1.45).bone("beam")
    blue = "#3ab0ff"
    s.slot("beamGlow", "beam", rect(0, 0, 0.7, 2.8, blue + "40", outline=False))
    arcs = {}
    for k in range(3):
        pts, side = [], 1
        for i in range(9):
            y = -1.35 + i * 2.7 / 8
            x = 0 if i in (0, 8) else side * (0.08 + 0.05 * ((i * (k + 2)) % 3))
            side = -side
            pts.append((x, y))
        back = [(x + 0.05, y) for x, y in reversed(pts)]
        arcs["arc%d" % k] = poly(pts + back, "#e8f8ff", outline=False)
    s.slot("arc", "beam", arcs["arc0"], shown=False)
    s.slots[-1]["attachment"] = "arc0"
    s.skin["arc"] = arcs
    s.slot("core", "beam", rect(0, 0, 0.06, 2.7, "#ffffffc0", outline=False))
    for name, bone, flip in (("cap", "top", 1), ("base", "bottom", -1)):
        s.slot(name, bone, poly([(-0.34, 0.2 * flip), (0.34, 0.2 * flip), (0.26, -0.12 * flip), (-0.26, -0.12 * flip)],
                                STEEL, shade(STEEL, 1.5)))
        s.slot(name + "Coil", bone, ellipse(0, -0.14 * flip, 0.3, 0.16, blue, "#d0f0ff", segments=12))
        s.slot(name + "Band", bone, rect(0, 0.08 * flip, 0.6, 0.06, HAZARD, outline=False))
    s.anim("idle", 0.3,
           slots={"arc": {"attachment": show((0, "arc0"), (0.1, "arc1"), (0.2, "arc2"))},
                  "beamGlow": {"color": colour((0, "#ffffff"), (0.15, "#ffffff80"), (0.3, "#ffffff"))},
                  "capCoil": {"color": colour((0, "#ffffff"), (0.15, "#8090ff"), (0.3, "#ffffff"))},
                  "baseCoil": {"color": colour((0, "#8090ff"), (0.15, "#ffffff"), (0.3, "#8090ff"))}})
    return s.doc()


def spikes():
    """Three steel spikes on a plate; the origin is the plate's foot, at ground level."""
    s = Skeleton()
    s.bone("spikes")
    s.slot("plate", "spikes", rect(0, 0.08, 1.2, 0.16, IRON, shade(IRON, 1.8)))
    for i, x in enumerate((-0.38, 0, 0.38)):
        h = 0.85 if i == 1 else 0.72
        s.slot("spike%d" % i, "spikes", poly([(x - 0.17, 0.14), (x + 0.17, 0.14), (x, 0.14 + h)], "#9aa4b0",
                                             "#e8eef4"))
        s.slot("edge%d" % i, "spikes", poly([(x, 0.14), (x + 0.17, 0.14), (x, 0.14 + h)], "#6a7480",
                                            outline=False))
        s.slot("tip%d" % i, "spikes", poly([(x - 0.05, 0.02 + h), (x + 0.05, 0.02 + h), (x, 0.14 + h)], "#b03030",
                                           outline=False))
    s.anim("idle", 2.0, slots={"tip1": {"color": colour((0, "#ffffff"), (1.0, "#ff8080"), (2.0, "#ffffff"))}})
    return s.doc()


def acid():
    """A pool of acid 3 units wide in a broken basin, bubbling; the origin is its surface."""
    s = Skeleton()
    s.bone("pool")
    green = "#7ae020"
    s.slot("basin", "pool", poly([(-1.6, 0.1), (1.6, 0.1), (1.42, -0.6), (-1.42, -0.6)], "#4a4238", "#6a6050"))
    s.slot("liquid", "pool", poly([(-1.45, 0.02), (1.45, 0.02), (1.3, -0.5), (-1.3, -0.5)], "#3a8a10", green))
    s.slot("shine", "pool", rect(0, -0.02, 2.7, 0.06, "#d0ff90a0", outline=False))
    s.slot("fume", "pool", glow(0, 0.2, 3.0, 0.6, green, "30"))
    bubbles = [(-0.9, 0.0), (-0.2, 0.0), (0.6, 0.0), (1.1, 0.0)]
    anim_bones = {}
    for i, (x, _) in enumerate(bubbles):
        s.bone("bubble%d" % i, "pool", x, -0.2)
        s.slot("bubble%d" % i, "bubble%d" % i, ellipse(0, 0, 0.16, 0.16, "#b0ff60", "#f0ffd0", segments=10,
                                                       outlineWidth=0.02))
        t0 = 0.3 * i
        anim_bones["bubble%d" % i] = {
            "translate": move((0, 0, 0), (t0, 0, 0), (t0 + 0.6, 0, 0.28), (1.6, 0, 0)),
            "scale": [{"time": 0, "x": 0.4, "y": 0.4}, {"time": t0, "x": 0.4, "y": 0.4},
                      {"time": t0 + 0.55, "x": 1.2, "y": 1.1}, {"time": t0 + 0.62, "x": 0.1, "y": 0.1},
                      {"time": 1.6, "x": 0.4, "y": 0.4}]}
    for i, x in enumerate((-1.5, 1.5)):
        s.slot("rim%d" % i, "pool", rect(x, 0.12, 0.4, 0.18, "#5a5248", "#8a8070"))
    s.anim("idle", 1.6, bones=anim_bones,
           slots={"fume": {"color": colour((0, "#ffffff"), (0.8, "#ffffff60"), (1.6, "#ffffff"))},
                  "shine": {"color": colour((0, "#ffffff"), (0.8, "#ffffff50"), (1.6, "#ffffff"))}})
    return s.doc()


# --- the weapon carrier ----------------------------------------------------------------------


def fly01():
    """A twin-rotor drone carrying a weapon crate on two cables, with a blinking green beacon."""
    s = Skeleton()
    s.bone("hull").bone("rotorL", "hull", -0.72, 0.32).bone("rotorR", "hull", 0.72, 0.32)
    s.bone("crate", "hull", 0, -0.72).bone("beacon", "hull", 0, 0.34)
    hull = "#4a6a3a"
    s.slot("cableL", "hull", poly([(-0.3, -0.14), (-0.26, -0.14), (-0.3, -0.52), (-0.34, -0.52)], "#202020",
                                  outline=False))
    s.slot("cableR", "hull", poly([(0.3, -0.14), (0.26, -0.14), (0.3, -0.52), (0.34, -0.52)], "#202020",
                                  outline=False))
    s.slot("crate", "crate", rect(0, 0, 0.8, 0.46, "#9a6a30", "#c8924a"))
    s.slot("crateBand", "crate", rect(0, 0, 0.82, 0.1, STEEL_DARK, outline=False))
    s.slot("crateMark", "crate", poly([(-0.22, -0.04), (0.16, -0.04), (0.16, 0.04), (0.24, 0.04), (0.24, 0.12),
                                       (-0.06, 0.12), (-0.06, 0.04), (-0.22, 0.04)], "#f0e0a0", outline=False))
    s.slot("armL", "hull", rect(-0.5, 0.2, 0.5, 0.1, STEEL_DARK, shade(STEEL_DARK, 1.8)))
    s.slot("armR", "hull", rect(0.5, 0.2, 0.5, 0.1, STEEL_DARK, shade(STEEL_DARK, 1.8)))
    s.slot("hull", "hull", poly([(-0.48, -0.16), (0.48, -0.16), (0.56, 0.06), (0.36, 0.3), (-0.36, 0.3),
                                 (-0.56, 0.06)], hull, shade(hull, 1.5)))
    s.slot("canopy", "hull", poly([(-0.24, 0.04), (0.3, 0.04), (0.2, 0.22), (-0.16, 0.22)], "#1a2830", "#5a8aa0"))
    s.slot("stripe", "hull", rect(0, -0.08, 0.9, 0.06, ORANGE, outline=False))
    for side in ("L", "R"):
        s.slot("hub" + side, "rotor" + side, ellipse(0, 0, 0.16, 0.1, IRON, shade(IRON, 1.8), segments=10))
        s.slot("blur" + side, "rotor" + side, glow(0, 0.05, 0.9, 0.14, "#d0d8e0", "50"))
        s.slot("blade" + side, "rotor" + side, rect(0, 0.06, 0.86, 0.05, "#c0c8d0", outline=False))
    s.slot("beacon", "beacon", ellipse(0, 0.02, 0.12, 0.1, "#40ff60", "#d0ffd0", segments=10, outlineWidth=0.02))
    s.slot("beaconGlow", "beacon", glow(0, 0.02, 0.4, 0.4, "#40ff60", "50"))
    spin = []
    for i in range(9):
        t = round(i * 0.075, 3)
        spin.append({"time": t, "x": 1 if i % 2 == 0 else 0.15, "y": 1})
    s.anim("idle", 0.6,
           bones={"rotorL": {"scale": spin}, "rotorR": {"scale": spin},
                  "hull": {"translate": move((0, 0, 0), (0.3, 0, 0.03), (0.6, 0, 0))},
                  "crate": {"rotate": rot((0, -3), (0.3, 3), (0.6, -3))}},
           slots={"beacon": {"color": colour((0, "#ffffff"), (0.3, "#306030"), (0.6, "#ffffff"))},
                  "beaconGlow": {"color": colour((0, "#ffffff"), (0.3, "#ffffff00"), (0.6, "#ffffff"))}})
    return s.doc()


# --- shots -----------------------------------------------------------------------------------


def rocket(name, body, trim, flame):
    """A rocket pointing +x, its exhaust flickering behind it."""
    s = Skeleton()
    s.bone("rocket").bone("exhaust", "rocket", -0.42, 0)
    s.slot("plume", "exhaust", poly([(0.04, -0.1), (0.04, 0.1), (-0.42, 0.0)], flame + "c0", outline=False))
    s.slot("plumeGlow", "exhaust", glow(-0.14, 0, 0.7, 0.34, flame, "50"))
    s.slot("fins", "rocket", poly([(-0.4, -0.2), (-0.2, -0.08), (-0.2, 0.08), (-0.4, 0.2), (-0.3, 0)], trim,
                                  shade(trim, 1.4)))
    s.slot("body", "rocket", rect(-0.04, 0, 0.56, 0.18, body, shade(body, 1.5)))
    s.slot("band", "rocket", rect(-0.12, 0, 0.06, 0.19, trim, outline=False))
    s.slot("nose", "rocket", poly([(0.24, -0.09), (0.24, 0.09), (0.46, 0)], trim, shade(trim, 1.5)))
    s.anim("idle", 0.12, bones={"exhaust": {"scale": [
        {"time": 0, "x": 1, "y": 1}, {"time": 0.06, "x": 1.5, "y": 0.8}, {"time": 0.12, "x": 1, "y": 1}]}})
    return s.doc()


def orb(core, colour_, size):
    """A pulsing ball of energy: a halo, a ring and a white-hot core."""
    s = Skeleton()
    s.bone("orb")
    s.slot("halo", "orb", glow(0, 0, size * 2.2, size * 2.2, colour_, "40"))
    s.slot("ring", "orb", ellipse(0, 0, size * 1.3, size * 1.3, colour_ + "b0", outline=False, segments=20))
    s.slot("core", "orb", ellipse(0, 0, size * 0.7, size * 0.7, core, outline=False, segments=16))
    s.anim("idle", 0.4, bones={"orb": {"scale": [
        {"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.15, "y": 1.15}, {"time": 0.4, "x": 1, "y": 1}]}},
        slots={"halo": {"color": colour((0, "#ffffff"), (0.2, "#ffffff80"), (0.4, "#ffffff"))}})
    return s.doc()


def bolt(colour_, length, width):
    """An elongated shot along +x: a glow, a tail and a white core."""
    s = Skeleton()
    s.bone("bolt")
    s.slot("glow", "bolt", glow(0, 0, length * 1.6, width * 2.6, colour_, "50"))
    s.slot("tail", "bolt", poly([(length * 0.45, -width * 0.5), (length * 0.45, width * 0.5), (-length * 0.8, 0)],
                                colour_ + "a0", outline=False))
    s.slot("body", "bolt", ellipse(0.04, 0, length, width, colour_, outline=False, segments=16))
    s.slot("core", "bolt", ellipse(0.08, 0, length * 0.6, width * 0.5, "#ffffff", outline=False, segments=12))
    s.anim("idle", 0.2, slots={"glow": {"color": colour((0, "#ffffff"), (0.1, "#ffffff90"), (0.2, "#ffffff"))}})
    return s.doc()


SKELETONS = {
    "Machine01": machine01,
    "Machine01Gun": machine01_gun,
    "Machine02": machine02,
    "Unmove01": unmove01,
    "ElectricEnemy": electric,
    "SpikeEnemy": spikes,
    "TrapEnemy": acid,
    "Fly01": fly01,
    "RocketEnemy": lambda: rocket("RocketEnemy", "#d8d8d0", "#c02828", "#ff9030"),
    "HomingMissile": lambda: rocket("HomingMissile", "#8090a0", "#2a3a50", "#60d0ff"),
    "EnergyBullet": lambda: orb("#ffffff", MAGENTA, 0.4),
    "BoltMachine01": lambda: bolt(CYAN, 0.46, 0.16),
    "BoltUnmove": lambda: bolt(MAGENTA, 0.5, 0.2),
}


def write_all():
    for name, make in SKELETONS.items():
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(dumps(make()) + "\n")


# --- the contact sheet -----------------------------------------------------------------------


def sheet_scene():
    """Every skeleton in every animation on a canvas, one row per skeleton."""
    objects = []
    for row, name in enumerate(SKELETONS):
        with open(os.path.join(OUT, name + ".json")) as f:
            animations = list(json.load(f)["animations"])
        for col, anim in enumerate(animations):
            x, y = 100 + col * 200, 690 - row * 52 - (row % 2) * 0
            objects.append({"name": "%s %s" % (name, anim), "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                 "offsetMin": [x - 5 + (row % 2) * 600, y - 5], "offsetMax": [x + 5 + (row % 2) * 600, y + 5]},
                {"type": "SkeletonAnimation", "skeletonName": name, "animationName": anim, "loop": True},
                {"type": "SkeletonGraphic", "pixelsPerUnit": 28}]})
    return {"name": "MachineSheet", "index": 99, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": [0.55, 0.7, 0.55, 1]}]},
        {"name": "Canvas", "components": [
            {"type": "Canvas"},
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}],
         "children": objects}]}


def sheet(out, frame):
    with tempfile.TemporaryDirectory() as scratch:
        assets = os.path.join(scratch, "assets")
        shutil.copytree(os.path.join(ROOT, "assets"), assets)
        with open(os.path.join(assets, "scenes", "MachineSheet.json"), "w") as f:
            json.dump(sheet_scene(), f)
        subprocess.run([os.path.join(ROOT, "build", "gunline"), "--headless", "--assets", assets, "--scene",
                        "MachineSheet", "--save-dir", os.path.join(scratch, "save"), "--frames", str(frame + 2),
                        "--screenshot", "%s@%d" % (out, frame)], check=True)


def main():
    write_all()
    if len(sys.argv) > 2 and sys.argv[1] == "--sheet":
        sheet(os.path.abspath(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) > 3 else 10)


if __name__ == "__main__":
    main()
