#!/usr/bin/env python3
"""Draws the second and third bosses and their shots as skeletons.

    python3 tools/make_boss2_art.py

Writes to assets/skeletons/:
  Boss02_01      the siege crawler (first form of the second boss): a tracked gun platform
  Boss02_02      the gunship it becomes: a hovering hull with a hanging gun pod and rocket rack
  Boss02Shot, Boss02Mortar, Boss02Shell, Boss02Bomb, Boss02Rocket     its shots
  Boss03Frame    the third boss's gantry, which carries the hands and crystals
  Boss03Hand, Boss03HandRocket, Boss03Hammer                         its hands
  Boss03_02      the war machine that climbs out of the gantry (second form)
  Boss03Shield   its shield dome
  Boss03Shot, Boss03Grenade, Boss03Gatling, Boss03FireBall, Boss03GroundFire, Boss03Shock

and the crystals' frames as pictures, assets/sprites/FX/Crystal1.png ... Crystal3.png.

Boss art faces left (its front is at -x); y = 0 is the ground under it unless said otherwise.
"""

import math
import os

from make_ui_sprites import Canvas, glow as glow_px, in_polygon, part

from boss_art import (Skeleton, arc, blink, colour, ellipse, glow, move, poly, rect, rot, rotated, scale, shade,
                      show, star)

# --- palettes -------------------------------------------------------------------------------------

STEEL = "#5a6270"
STEEL_DARK = "#353b46"
GUNMETAL = "#2a2f38"
OLIVE = "#5e6b3a"
OLIVE_DARK = "#3e4826"
HAZARD = "#f0a020"
RED_EYE = "#ff3040"
VIOLET = "#8a3cd0"
MAGENTA = "#ff40c0"
CYAN = "#40e8ff"
IRON = "#4a4e5a"
COPPER = "#b0683a"
WAR_STEEL = "#5c6672"  # the war machine's armour


def hazard_stripes(x0, y0, w, h, n=4):
    """Diagonal yellow and black bands, as separate quads over a dark plate."""
    out = [rect(x0 + w / 2, y0 + h / 2, w, h, "#202020", outline=True)]
    step = w / n
    for i in range(n):
        x = x0 + i * step
        out.append(poly([(x, y0), (x + step * 0.5, y0), (x + step * 0.5 + h * 0.4, y0 + h), (x + h * 0.4, y0 + h)],
                        HAZARD, shade(HAZARD, 1.3), outline=False))
    return out


def add_parts(s, prefix, bone, shapes):
    """One slot per shape, named prefix0, prefix1... (each slot holds one attachment)."""
    for i, sh in enumerate(shapes):
        s.slot("%s%d" % (prefix, i), bone, sh)


# --- Boss02_01: the siege crawler ---------------------------------------------------------------------

def boss02_01():
    s = Skeleton()
    s.bone("body", y=1.1)
    for i, x in enumerate((-2.0, -0.7, 0.6, 1.9)):
        s.bone("wheel%d" % i, x=x, y=0.55)
    s.bone("turret", "body", x=0.1, y=1.7)
    s.bone("cannon", "turret", x=-0.9, y=0.35)
    s.bone("cannonFlash", "cannon", x=-2.75)
    s.bone("mortar", "turret", x=0.35, y=0.95)
    s.bone("mortarFlash", "mortar", x=-0.55, y=1.35)
    s.bone("pod", "body", x=1.7, y=1.2)
    s.bone("podLid", "pod", x=-0.4, y=0.75)
    s.bone("podFlash", "pod", x=0.2, y=1.0)
    s.bone("stack", "body", x=2.2, y=1.1)
    s.bone("smoke", "stack", y=0.9)
    s.bone("antenna", "turret", x=1.0, y=1.0)
    s.bone("eye", "turret", x=-0.7, y=0.6)
    s.bone("piston", "body", x=-1.6, y=0.5)

    # Tracks: a long rounded belt with treads, then the road wheels over it.
    s.slot("track", "root", poly(arc(-2.35, 0.55, 0.55, 0.55, 90, 270) + arc(2.35, 0.55, 0.55, 0.55, -90, 90),
                                  "#24272c", "#3a3e46"))
    s.slot("treads", "root", poly([(-2.5, 0.05), (2.5, 0.05), (2.5, 0.16), (-2.5, 0.16)], "#4a4e56", outline=False))
    for i in range(4):
        s.slot("wheel%d" % i, "wheel%d" % i, {"wheel": ellipse(0, 0, 0.82, 0.82, STEEL, shade(STEEL, 1.5), segments=18)})
        s.slot("hub%d" % i, "wheel%d" % i, {"hub": poly(star(0.26, 0.12, 5), HAZARD, shade(HAZARD, 1.4), width=0.04)})
    s.slot("skirt", "root", poly([(-2.9, 0.75), (2.8, 0.75), (2.95, 1.15), (-3.05, 1.15)], OLIVE_DARK, OLIVE))
    # The ram: a steel plow with teeth in front of the tracks.
    s.slot("ram", "body", poly([(-3.0, -1.05), (-2.6, -1.05), (-2.5, 0.6), (-3.3, 0.2), (-3.5, -0.6)], STEEL_DARK,
                               STEEL))
    for k in range(4):
        y = -0.9 + k * 0.38
        s.slot("ramTooth%d" % k, "body", poly([(-3.3 - 0.05 * k, y), (-3.3 - 0.05 * k, y + 0.3),
                                               (-3.75 - 0.04 * k, y + 0.15)], "#c8ccd4", "#ffffff", width=0.04))

    # Exhaust stack and its smoke (the smoke only shows in idle puffs and the death).
    s.slot("stack", "stack", rect(0, 0.45, 0.42, 1.0, GUNMETAL, shade(GUNMETAL, 1.8)))
    s.slot("smoke", "smoke", ellipse(0, 0.2, 0.7, 0.6, "#8a8a8a80", "#c8c8c880", outline=False))

    # Hull: wedge with an armour plate, hazard band and rivets.
    s.slot("hull", "body", poly([(-3.0, 0.0), (2.9, 0.0), (2.7, 1.65), (-1.6, 1.75), (-2.9, 0.9)], OLIVE, shade(OLIVE, 1.5)))
    s.slot("plate", "body", poly([(-2.6, 0.25), (-0.2, 0.25), (-0.3, 1.35), (-1.5, 1.45), (-2.5, 0.85)],
                                  shade(OLIVE, 0.8), shade(OLIVE, 1.25)))
    add_parts(s, "band", "body", hazard_stripes(0.3, 0.2, 2.2, 0.32, 5))
    for i, (x, y) in enumerate(((-2.3, 0.55), (-1.4, 0.45), (-0.6, 0.45), (-1.0, 1.2), (1.0, 1.3), (2.2, 1.2))):
        s.slot("rivet%d" % i, "body", ellipse(x, y, 0.12, 0.12, shade(OLIVE, 1.6), outline=False, segments=8))
    s.slot("piston", "piston", poly([(-0.15, -0.3), (0.15, -0.3), (0.12, 0.5), (-0.12, 0.5)], "#9aa0a8", "#e0e4ea"))
    s.slot("pod", "pod", poly([(-0.75, 0.0), (0.75, 0.0), (0.7, 1.0), (-0.6, 1.0)], STEEL_DARK, STEEL))
    s.slot("podTubes", "pod", poly([(-0.45, 0.7), (0.55, 0.7), (0.5, 0.95), (-0.4, 0.95)], "#151515", outline=False))
    s.slot("podLid", "podLid", poly([(0, 0), (1.2, 0), (1.15, 0.22), (0.05, 0.22)], HAZARD, shade(HAZARD, 1.3)))
    s.slot("podFlash", "podFlash", {"flash": poly(star(0.55, 0.2, 6), "#ffe080", "#ffffff", outline=False)}, hidden=True)

    # Mortar tube: a stubby barrel pointing up and forward.
    s.slot("mortar", "mortar", poly(rotated([(-0.28, -0.1), (0.28, -0.1), (0.3, 1.3), (-0.3, 1.3)], 25),
                                    GUNMETAL, shade(GUNMETAL, 2.0)))
    s.slot("mortarRing", "mortar", poly(rotated([(-0.36, 1.1), (0.36, 1.1), (0.36, 1.35), (-0.36, 1.35)], 25),
                                        HAZARD, shade(HAZARD, 1.3)))
    s.slot("mortarFlash", "mortarFlash", {"flash": poly(star(0.6, 0.22, 7), "#ffd060", "#ffffff", outline=False)},
           hidden=True)

    # Main cannon: long barrel with a heat shroud and a muzzle brake.
    s.slot("cannon", "cannon", poly([(0.3, -0.24), (-2.4, -0.2), (-2.4, 0.2), (0.3, 0.28)], GUNMETAL, shade(GUNMETAL, 2.0)))
    s.slot("shroud", "cannon", poly([(0.0, -0.3), (-1.2, -0.27), (-1.2, 0.3), (0.0, 0.34)], STEEL_DARK, STEEL))
    for i, x in enumerate((-0.3, -0.6, -0.9)):
        s.slot("vent%d" % i, "cannon", rect(x, 0.0, 0.08, 0.4, "#121212", outline=False))
    s.slot("brake", "cannon", rect(-2.5, 0.0, 0.34, 0.56, STEEL, shade(STEEL, 1.6)))
    s.slot("cannonFlash", "cannonFlash", {"flash": poly([(0, 0), (-0.4, 0.35), (-1.2, 0.12), (-1.5, 0), (-1.2, -0.12),
                                                          (-0.4, -0.35)], "#ff80e0", "#ffffff", outline=False)},
           hidden=True)

    # Turret: a domed head with a red sensor visor and an antenna.
    s.slot("antenna", "antenna", poly([(-0.04, 0), (0.04, 0), (0.02, 1.1), (-0.02, 1.1)], "#9aa0a8", outline=False))
    s.slot("antennaLight", "antenna", ellipse(0, 1.15, 0.2, 0.2, RED_EYE, "#ffc0c0", segments=10))
    s.slot("turret", "turret", poly(arc(0, 0, 1.45, 1.25, 0, 180, 14) + [(-1.45, -0.2), (1.45, -0.2)],
                                    shade(OLIVE, 0.9), shade(OLIVE, 1.6)))
    s.slot("turretRim", "turret", rect(0, -0.1, 3.0, 0.3, OLIVE_DARK, OLIVE))
    s.slot("visor", "eye", poly([(-0.55, -0.18), (0.45, -0.22), (0.5, 0.18), (-0.5, 0.2)], "#300810", "#601020"))
    s.slot("eyeGlow", "eye", glow(-0.15, 0.0, 0.9, RED_EYE, "50"))
    s.slot("eye", "eye", ellipse(-0.15, 0.0, 0.42, 0.26, RED_EYE, "#ffd0d0", segments=14))

    wheels = {"wheel%d" % i: {"rotate": rot((0, 0), (1.2, 30))} for i in range(4)}
    s.anim("idle", 1.2, bones=dict(wheels, **{
        "body": {"translate": move((0, 0, 0), (0.6, 0, -0.06), (1.2, 0, 0), curve="InOutQuad")},
        "turret": {"rotate": rot((0, 0), (0.6, 1.5), (1.2, 0), curve="InOutQuad")},
        "piston": {"translate": move((0, 0, 0), (0.3, 0, 0.12), (0.6, 0, 0), (0.9, 0, 0.12), (1.2, 0, 0))},
        "antenna": {"rotate": rot((0, -3), (0.6, 3), (1.2, -3), curve="InOutQuad")},
        "smoke": {"translate": move((0, 0, 0), (1.2, 0.3, 0.9)), "scale": scale((0, 0.4, 0.4), (1.2, 1.4, 1.4))},
    }), slots={"eye": {"color": blink(1.2, 0.9)}, "antennaLight": {"color": blink(1.2, 0.3, 0.3, "#ffffff30")},
               "smoke": {"color": colour((0, "#ffffffc0"), (1.2, "#ffffff00"))}})

    def recoil(t):
        return [(t - 0.12, 0.25, 0), (t, -0.05, 0), (t + 0.05, 0.45, 0), (t + 0.25, 0.0, 0)]

    shots1 = (0.55, 1.0)
    keys = [(0, 0, 0)] + [k for t in shots1 for k in recoil(t)] + [(1.6, 0, 0)]
    s.anim("attack1", 1.6, bones={
        "cannon": {"translate": move(*keys), "rotate": rot((0, 0), (0.3, -4), (1.3, -4), (1.6, 0), curve="InOutQuad")},
        "turret": {"rotate": rot((0, 0), (0.3, -2), (0.6, 1), (1.05, 1), (1.6, 0))},
        "body": {"translate": move((0, 0, 0), (0.3, 0.08, -0.05), (0.6, 0.15, 0), (1.1, 0.15, 0), (1.6, 0, 0))},
        "eye": {"scale": scale((0, 1, 1), (0.3, 1.3, 1.3), (1.3, 1.3, 1.3), (1.6, 1, 1))},
    }, slots={"cannonFlash": {"attachment": show(*[p for t in shots1 for p in ((t, "flash"), (t + 0.08, None))])},
              "eye": {"color": colour((0, "#ffffff"), (0.3, "#ffff80"), (1.3, "#ffff80"), (1.6, "#ffffff"))}},
        events=[(t, "attack1") for t in shots1])

    s.anim("attack2", 1.4, bones={
        "mortar": {"rotate": rot((0, 0), (0.45, 12), (0.7, -8), (0.8, 4), (1.4, 0), curve="InOutQuad"),
                   "translate": move((0, 0, 0), (0.45, 0, -0.2), (0.7, 0, 0.15), (0.9, 0, 0), (1.4, 0, 0))},
        "body": {"translate": move((0, 0, 0), (0.45, 0, -0.15), (0.7, 0, 0.05), (1.0, 0, 0))},
        "turret": {"rotate": rot((0, 0), (0.45, 3), (0.75, -2), (1.4, 0))},
    }, slots={"mortarFlash": {"attachment": show((0.7, "flash"), (0.8, None))}}, events=[(0.7, "attack2")])

    s.anim("attack3", 1.5, bones={
        "podLid": {"rotate": rot((0, 0), (0.35, 70), (1.1, 70), (1.5, 0), curve="OutQuad")},
        "pod": {"translate": move((0, 0, 0), (0.4, 0, 0.25), (0.6, 0, 0.1), (0.65, 0, 0.3), (1.5, 0, 0)),
                "rotate": rot((0, 0), (0.4, 8), (1.2, 8), (1.5, 0))},
        "body": {"translate": move((0, 0, 0), (0.6, 0, -0.1), (0.75, 0, 0), (1.5, 0, 0))},
    }, slots={"podFlash": {"attachment": show((0.6, "flash"), (0.7, None))}}, events=[(0.6, "attack3")])

    s.anim("die", 2.2, bones={
        "body": {"translate": move((0, 0, 0), (0.1, 0.1, 0), (0.2, -0.1, 0), (0.3, 0.1, 0), (0.4, -0.1, 0),
                                   (1.2, 0, -0.45), (2.2, 0, -0.5), curve="OutQuad"),
                 "rotate": rot((0, 0), (1.2, -4), (2.2, -5))},
        "turret": {"rotate": rot((0, 0), (0.5, 6), (1.4, -18), (2.2, -20), curve="OutQuad")},
        "cannon": {"rotate": rot((0, 0), (1.4, -22), (2.2, -25), curve="OutQuad")},
        "antenna": {"rotate": rot((0, 0), (0.4, 25), (0.8, -35), (2.2, -60))},
        "smoke": {"translate": move((0, 0, 0), (2.2, 0.6, 2.2)), "scale": scale((0, 0.6, 0.6), (2.2, 3.2, 3.2))},
    }, slots={"eye": {"color": colour((0, "#ffffff"), (0.3, "#ffffff"), (0.4, "#ffffff30"), (0.6, "#ffffff"),
                                      (1.2, "#ffffff00"))},
              "eyeGlow": {"color": colour((0, "#ffffff"), (1.2, "#ffffff00"))},
              "smoke": {"color": colour((0, "#404040ff"), (2.2, "#40404080"))},
              "hull": {"color": colour((0, "#ffffff"), (2.2, "#909090"))},
              "turret": {"color": colour((0, "#ffffff"), (2.2, "#909090"))},
              "cannonFlash": {"attachment": show((0.0, "flash"), (0.1, None), (0.55, "flash"), (0.65, None))}})
    return s


# --- Boss02_02: the gunship -----------------------------------------------------------------------------
# Its origin hovers 4 units above the ground; the hanging gun pod reaches down to about -3.2.

def boss02_02():
    s = Skeleton()
    s.bone("hull", y=0.0)
    s.bone("jetBack", "hull", x=1.9, y=-0.3)
    s.bone("jetFront", "hull", x=-1.5, y=-0.5)
    s.bone("flameBack", "jetBack", y=-0.7)
    s.bone("flameFront", "jetFront", y=-0.7)
    s.bone("pylon", "hull", x=-0.6, y=-0.9)
    s.bone("pod", "pylon", y=-1.2)
    s.bone("gun", "pod", x=-0.9, y=-0.6)
    s.bone("gunFlash", "gun", x=-1.2)
    s.bone("rack", "hull", x=0.6, y=1.0)
    s.bone("rackFlash", "rack", y=0.7)
    s.bone("bay", "hull", x=0.8, y=-0.85)
    s.bone("visor", "hull", x=-2.1, y=0.35)
    s.bone("fin", "hull", x=2.6, y=0.7)
    s.bone("light", "hull", x=0.0, y=-0.7)

    jet_flame = {"flame": poly([(-0.32, 0), (0.32, 0), (0.12, -0.9), (0, -1.3), (-0.12, -0.9)], "#40c8ff", "#e0ffff",
                               outline=False)}
    for jet in ("Back", "Front"):
        s.slot("flame" + jet, "flame" + jet, jet_flame)
        s.slot("flameGlow" + jet, "flame" + jet, glow(0, -0.5, 1.1, CYAN, "40"))
        s.slot("jet" + jet, "jet" + jet, poly([(-0.5, 0.4), (0.5, 0.4), (0.42, -0.7), (-0.42, -0.7)],
                                              GUNMETAL, shade(GUNMETAL, 2.0)))
        s.slot("jetRing" + jet, "jet" + jet, rect(0, -0.62, 0.9, 0.16, VIOLET, shade(VIOLET, 1.5)))

    s.slot("fin", "fin", poly([(-0.6, -0.3), (0.2, -0.3), (0.9, 1.1), (0.5, 1.15)], shade(VIOLET, 0.7), VIOLET))
    s.slot("rack", "rack", poly([(-0.8, -0.2), (0.8, -0.2), (0.7, 0.6), (-0.7, 0.6)], STEEL_DARK, STEEL))
    for i, x in enumerate((-0.45, 0.0, 0.45)):
        s.slot("tube%d" % i, "rack", ellipse(x, 0.45, 0.3, 0.3, "#101010", "#303030", segments=12))
        s.slot("tip%d" % i, "rack", poly([(x - 0.1, 0.45), (x + 0.1, 0.45), (x, 0.72)], "#ff5030", "#ffb090",
                                         width=0.03))
    s.slot("rackFlash", "rackFlash", {"flash": poly(star(0.6, 0.2, 6), "#ffe080", "#ffffff", outline=False)}, hidden=True)

    # Hull: a long armoured lozenge, violet armour over steel, a cockpit visor at the front.
    s.slot("hull", "hull", poly([(-2.8, -0.1), (-2.2, -0.8), (2.3, -0.8), (2.9, -0.2), (2.6, 0.6), (1.0, 1.1),
                                 (-1.6, 1.0), (-2.5, 0.55)], shade(VIOLET, 0.55), shade(VIOLET, 0.95)))
    s.slot("armour", "hull", poly([(-1.4, 0.05), (1.9, 0.05), (1.7, 0.85), (-1.2, 0.85)], STEEL, shade(STEEL, 1.6)))
    for i, x in enumerate((-0.9, -0.1, 0.7, 1.4)):
        s.slot("seam%d" % i, "hull", rect(x, 0.45, 0.06, 0.7, STEEL_DARK, outline=False))
    s.slot("keel", "hull", poly([(-2.1, -0.8), (2.2, -0.8), (1.9, -1.05), (-1.8, -1.05)], GUNMETAL, STEEL_DARK))
    s.slot("visor", "visor", poly([(-0.6, -0.25), (0.55, -0.35), (0.6, 0.3), (-0.3, 0.32)], "#1a0830", "#5a2a8a"))
    s.slot("visorGlow", "visor", glow(-0.05, 0, 1.3, RED_EYE, "48"))
    s.slot("eye", "visor", poly([(-0.45, -0.06), (0.35, -0.1), (0.35, 0.08), (-0.4, 0.1)], RED_EYE, "#ffd0d0",
                                width=0.04))
    for k in range(4):
        x = -2.6 + k * 0.3
        s.slot("fang%d" % k, "hull", poly([(x, -0.35 - 0.1 * k), (x + 0.22, -0.42 - 0.1 * k), (x + 0.05, -0.8 - 0.1 * k)],
                                          "#d8dce4", "#ffffff", width=0.03))
    s.slot("light", "light", ellipse(0, 0, 0.28, 0.28, RED_EYE, "#ffd0d0", segments=10))
    s.slot("bay", "bay", poly([(-0.7, 0), (0.7, 0), (0.6, -0.22), (-0.6, -0.22)], HAZARD, shade(HAZARD, 1.3)))

    # Pylon and the hanging gun pod, the part of the ship the hero can reach from the ground.
    s.slot("pylon", "pylon", poly([(-0.25, 0.2), (0.25, 0.2), (0.2, -1.3), (-0.2, -1.3)], STEEL_DARK, STEEL))
    s.slot("pod", "pod", poly(arc(0, -0.5, 1.05, 0.9, 90, 270, 10) + arc(0.3, -0.5, 0.75, 0.9, -90, 90, 10),
                              shade(VIOLET, 0.6), VIOLET))
    s.slot("podBand", "pod", rect(0.1, -0.5, 1.7, 0.22, HAZARD, shade(HAZARD, 1.3)))
    s.slot("gun", "gun", poly([(0.2, -0.2), (-1.1, -0.14), (-1.1, 0.14), (0.2, 0.2)], GUNMETAL, shade(GUNMETAL, 2.0)))
    s.slot("gunBrake", "gun", rect(-1.12, 0, 0.26, 0.4, STEEL, shade(STEEL, 1.6)))
    s.slot("gunFlash", "gunFlash", {"flash": poly([(0, 0), (-0.3, 0.28), (-1.0, 0.1), (-1.25, 0), (-1.0, -0.1),
                                                    (-0.3, -0.28)], "#ff80e0", "#ffffff", outline=False)},
           hidden=True)

    hover = {"hull": {"translate": move((0, 0, 0), (0.4, 0, 0.12), (0.8, 0, 0), curve="InOutQuad")},
             "pod": {"rotate": rot((0, 0), (0.4, -2), (0.8, 0), curve="InOutQuad")},
             "flameBack": {"scale": scale((0, 1, 1), (0.1, 1, 1.25), (0.2, 1, 0.9), (0.3, 1, 1.2), (0.4, 1, 1),
                                          (0.5, 1, 1.25), (0.6, 1, 0.9), (0.7, 1, 1.15), (0.8, 1, 1))},
             "flameFront": {"scale": scale((0, 1, 1.2), (0.1, 1, 0.9), (0.2, 1, 1.25), (0.3, 1, 1), (0.4, 1, 1.2),
                                           (0.5, 1, 0.9), (0.6, 1, 1.25), (0.7, 1, 1), (0.8, 1, 1.2))}}
    lights = {"light": {"color": blink(0.8, 0.4, 0.2, "#ffffff20")}, "eye": {"color": blink(0.8, 0.65)}}

    s.anim("appear", 1.6, bones={
        "hull": {"scale": scale((0, 0.2, 0.2), (0.8, 1.12, 1.12), (1.1, 0.96, 0.96), (1.6, 1, 1), curve="OutQuad"),
                 "translate": move((0, 0, -2.0), (0.8, 0, 0.3), (1.6, 0, 0), curve="OutQuad"),
                 "rotate": rot((0, -20), (0.8, 6), (1.6, 0), curve="OutQuad")},
        "pylon": {"translate": move((0, 0, 0.9), (0.9, 0, 0.9), (1.3, 0, -0.1), (1.6, 0, 0), curve="OutQuad")},
        "flameBack": {"scale": scale((0, 0.2, 0.2), (1.0, 1, 1.4), (1.6, 1, 1))},
        "flameFront": {"scale": scale((0, 0.2, 0.2), (1.0, 1, 1.4), (1.6, 1, 1))},
    }, slots={"hull": {"color": colour((0, "#ffffff00"), (0.2, "#ffffff"))},
              "eye": {"color": colour((0, "#ffffff00"), (1.2, "#ffffff00"), (1.3, "#ffffff"))}})
    s.anim("idle", 0.8, bones=hover, slots=lights)
    s.anim("move", 0.8, bones=dict(hover, hull={"rotate": rot((0, -6), (0.4, -7), (0.8, -6))}), slots=lights)

    shots4 = (0.4, 0.7, 1.0)
    gun_keys = [(0, 0, 0)] + [k for t in shots4 for k in ((t - 0.1, 0.1, 0), (t, -0.05, 0), (t + 0.06, 0.3, 0),
                                                          (t + 0.2, 0, 0))] + [(1.4, 0, 0)]
    s.anim("attack4", 1.4, bones=dict(hover, gun={"translate": move(*gun_keys)},
                                      pod={"rotate": rot((0, 0), (0.25, 4), (1.2, 4), (1.4, 0), curve="InOutQuad")}),
           slots=dict(lights, gunFlash={"attachment": show(*[p for t in shots4 for p in ((t, "flash"), (t + 0.07, None))])}),
           events=[(t, "attack") for t in shots4])

    shots5 = (0.55, 1.0)
    s.anim("attack5", 1.5, bones=dict(hover, rack={
        "rotate": rot((0, 0), (0.35, 14), (1.2, 14), (1.5, 0), curve="InOutQuad"),
        "translate": move((0, 0, 0), (0.35, 0, 0.25), (0.55, 0, 0.05), (0.65, 0, 0.25), (1.0, 0, 0.05),
                          (1.1, 0, 0.25), (1.5, 0, 0))}),
        slots=dict(lights, rackFlash={"attachment": show(*[p for t in shots5 for p in ((t, "flash"), (t + 0.08, None))])}),
        events=[(t, "attack") for t in shots5])

    s.anim("fly", 2.5, bones={
        "hull": {"translate": move((0, 0, 0), (0.25, 0, -0.3), (0.8, 0, 1.6), (1.6, 0, 1.4), (2.5, 0, 1.6),
                                   curve="InOutQuad"),
                 "rotate": rot((0, 0), (0.8, 8), (1.6, 6), (2.5, 8))},
        "bay": {"rotate": rot((0, 0), (0.5, 0), (0.7, -70), (2.5, -70))},
        "flameBack": {"scale": scale((0, 1, 1), (0.3, 1.2, 2.0), (2.5, 1.2, 1.8))},
        "flameFront": {"scale": scale((0, 1, 1), (0.3, 1.2, 2.0), (2.5, 1.2, 1.8))},
    }, slots={"light": {"color": blink(0.5, 0.25, 0.2, "#ffffff20")}})
    s.anim("land", 1.0, bones={
        "hull": {"translate": move((0, 0, 1.6), (0.6, 0, -0.25), (0.8, 0, 0.05), (1.0, 0, 0), curve="OutQuad"),
                 "rotate": rot((0, 8), (0.6, -3), (1.0, 0))},
        "bay": {"rotate": rot((0, -70), (0.4, 0))},
        "pod": {"rotate": rot((0, 0), (0.6, 6), (0.8, -3), (1.0, 0))},
    })
    s.anim("die", 2.4, bones={
        "hull": {"translate": move((0, 0, 0), (0.1, 0.15, 0.1), (0.2, -0.15, 0), (0.3, 0.15, 0.1), (0.4, -0.1, 0),
                                   (1.6, -0.4, -2.2), (2.4, -0.5, -2.6), curve="InBack"),
                 "rotate": rot((0, 0), (0.4, 5), (1.6, -24), (2.4, -28))},
        "pod": {"rotate": rot((0, 0), (1.0, 30), (2.4, 40))},
        "flameBack": {"scale": scale((0, 1, 1), (0.5, 0.6, 0.4), (1.0, 0.1, 0.1))},
        "flameFront": {"scale": scale((0, 1, 1), (0.3, 1.4, 1.4), (0.6, 0.1, 0.1))},
    }, slots={"eye": {"color": colour((0, "#ffffff"), (0.3, "#ffffff30"), (0.45, "#ffffff"), (1.0, "#ffffff00"))},
              "visorGlow": {"color": colour((0, "#ffffff"), (1.0, "#ffffff00"))},
              "hull": {"color": colour((0, "#ffffff"), (2.4, "#808080"))},
              "gunFlash": {"attachment": show((0.1, "flash"), (0.2, None), (0.7, "flash"), (0.8, None))}})
    return s


# --- shots ------------------------------------------------------------------------------------------------

def energy_shot(core, rim, length=0.7, height=0.34, spin=False):
    """A glowing slug along +x: halo, rim, white-hot core; pulses while it flies."""
    s = Skeleton(mix=0)
    s.bone("core")
    s.slot("halo", "core", glow(0, 0, length * 1.5, rim, "50"))
    s.slot("rim", "core", ellipse(0, 0, length, height, rim, shade(rim, 1.4), outline=True, width=0.04))
    s.slot("core", "core", ellipse(0.08, 0, length * 0.55, height * 0.5, "#ffffff", outline=False, segments=16))
    bones = {"core": {"scale": scale((0, 1, 1), (0.15, 1.15, 0.85), (0.3, 1, 1))}}
    if spin:
        bones["core"]["rotate"] = rot((0, 0), (0.3, 360))
    s.anim("idle", 0.3, bones=bones)
    return s


def mortar():
    s = Skeleton(mix=0)
    s.bone("shell")
    s.slot("halo", "shell", glow(0, 0, 1.0, MAGENTA, "40"))
    s.slot("shell", "shell", ellipse(0, 0, 0.6, 0.6, GUNMETAL, shade(GUNMETAL, 2.4), segments=18))
    s.slot("band", "shell", rect(0, 0, 0.62, 0.12, HAZARD, shade(HAZARD, 1.3), width=0.03))
    s.slot("fuse", "shell", ellipse(0, 0.3, 0.16, 0.16, MAGENTA, "#ffffff", segments=10))
    s.anim("idle", 0.5, bones={"shell": {"rotate": rot((0, 0), (0.5, -360))}},
           slots={"fuse": {"color": blink(0.5, 0.2, 0.2, "#ffffff20")}})
    return s


def falling_shell():
    s = Skeleton(mix=0)
    s.bone("shell", rotation=-90)
    s.slot("trail", "shell", poly([(-0.2, -0.1), (-1.0, 0), (-0.2, 0.1)], "#ffa04080", "#ffe0a080", outline=False))
    s.slot("body", "shell", poly([(-0.3, -0.16), (0.2, -0.16), (0.42, 0), (0.2, 0.16), (-0.3, 0.16)],
                                 STEEL, shade(STEEL, 1.7), width=0.04))
    s.slot("fins", "shell", poly([(-0.3, -0.28), (-0.15, -0.16), (-0.15, 0.16), (-0.3, 0.28)], HAZARD,
                                 shade(HAZARD, 1.3), width=0.04))
    s.slot("tip", "shell", ellipse(0.3, 0, 0.14, 0.14, RED_EYE, "#ffd0d0", outline=False, segments=10))
    s.anim("idle", 0.4, slots={"tip": {"color": blink(0.4, 0.2, 0.2, "#ffffff30")},
                               "trail": {"color": colour((0, "#ffffff"), (0.2, "#ffffff80"), (0.4, "#ffffff"))}})
    return s


def bomb():
    """The gunship's dropped bomb; "explode" blows it apart (its TrapBoss01 plays it)."""
    s = Skeleton(mix=0)
    s.bone("bomb")
    s.bone("blast")
    s.slot("fins", "bomb", poly([(-0.32, 0.5), (0.32, 0.5), (0.18, 0.25), (-0.18, 0.25)], HAZARD, shade(HAZARD, 1.3),
                                width=0.04))
    s.slot("body", "bomb", ellipse(0, 0, 0.56, 0.8, GUNMETAL, shade(GUNMETAL, 2.2), segments=18))
    s.slot("stripe", "bomb", rect(0, 0.05, 0.58, 0.12, HAZARD, outline=False))
    s.slot("light", "bomb", ellipse(0, -0.2, 0.16, 0.16, RED_EYE, "#ffd0d0", outline=False, segments=10))
    s.slot("fire", "blast", {"fire": poly(star(1.4, 0.6, 9), "#ff7020", "#ffe060", outline=False)}, hidden=True)
    s.slot("core", "blast", {"core": ellipse(0, 0, 1.2, 1.2, "#fff0c0", "#ffffff", outline=False)}, hidden=True)
    s.anim("idle", 0.4, bones={"bomb": {"rotate": rot((0, -6), (0.2, 6), (0.4, -6), curve="InOutQuad")}},
           slots={"light": {"color": blink(0.4, 0.1, 0.2, "#ffffff20")}})
    s.anim("explode", 0.45, bones={"blast": {"scale": scale((0, 0.3, 0.3), (0.2, 1.3, 1.3), (0.45, 1.6, 1.6),
                                                            curve="OutQuad"),
                                             "rotate": rot((0, 0), (0.45, 40))}},
           slots={"fins": {"attachment": show((0, None))}, "body": {"attachment": show((0, None))},
                  "stripe": {"attachment": show((0, None))}, "light": {"attachment": show((0, None))},
                  "fire": {"attachment": show((0, "fire")), "color": colour((0, "#ffffff"), (0.2, "#ffffff"),
                                                                           (0.45, "#ffffff00"))},
                  "core": {"attachment": show((0, "core"), (0.15, None))}})
    return s


def rocket():
    s = Skeleton(mix=0)
    s.bone("rocket")
    s.bone("flame", "rocket", x=-0.45)
    s.slot("flame", "flame", poly([(0, -0.12), (-0.7, 0), (0, 0.12)], "#40c8ff", "#ffffff", outline=False))
    s.slot("flameGlow", "flame", glow(-0.2, 0, 0.7, CYAN, "50"))
    s.slot("body", "rocket", poly([(-0.45, -0.13), (0.25, -0.13), (0.5, 0), (0.25, 0.13), (-0.45, 0.13)],
                                  "#d0d4dc", "#ffffff", width=0.04))
    s.slot("nose", "rocket", poly([(0.25, -0.13), (0.5, 0), (0.25, 0.13)], MAGENTA, "#ffc0f0", width=0.03))
    s.slot("fins", "rocket", poly([(-0.45, -0.26), (-0.25, -0.13), (-0.25, 0.13), (-0.45, 0.26)], VIOLET,
                                  shade(VIOLET, 1.4), width=0.03))
    s.anim("idle", 0.2, bones={"flame": {"scale": scale((0, 1, 1), (0.1, 1.4, 0.8), (0.2, 1, 1))}})
    return s


# --- Boss03: the gantry, its hands and the war machine ---------------------------------------------------

FRAME_TOP = 7.0  # units above the ground: the rail the hands hang from
HAND_Y = FRAME_TOP  # the hands' arms start at the rail
BAY_LEFT, BAY_RIGHT = -2.3, 1.9  # the war machine's bay under the rail's right end


def boss03_frame():
    """The gantry: two pylons and a rail 22 units long, the core in the middle. The first form's
    origin stands on the ground near the arena's right end; the rail reaches 19 units left."""
    s = Skeleton()
    s.bone("rail", y=FRAME_TOP)
    s.bone("core", "rail", x=-8.5, y=0.6)
    s.bone("lamp0", "rail", x=-15.5, y=-0.4)
    s.bone("lamp1", "rail", x=-1.5, y=-0.4)
    # The bay the war machine waits in, under the rail's right end: a steel housing pressed
    # against the arena's wall, its door barred, its slit lights glowing.
    s.slot("bay", "root", poly([(BAY_LEFT, 0), (BAY_RIGHT, 0), (BAY_RIGHT, FRAME_TOP), (BAY_LEFT, FRAME_TOP)],
                               IRON, shade(IRON, 1.5)))
    s.slot("bayDoor", "root", poly([(BAY_LEFT + 0.4, 0), (BAY_RIGHT - 0.4, 0), (BAY_RIGHT - 0.4, 5.4),
                                    (BAY_LEFT + 0.4, 5.4)], "#15181c", "#2a2f38"))
    for k in range(5):
        y = 0.7 + k * 1.0
        s.slot("bar%d" % k, "root", rect((BAY_LEFT + BAY_RIGHT) / 2, y, BAY_RIGHT - BAY_LEFT - 0.9, 0.22, STEEL,
                                         shade(STEEL, 1.6)))
    add_parts(s, "bayBand", "root", hazard_stripes(BAY_LEFT + 0.1, 5.6, BAY_RIGHT - BAY_LEFT - 0.2, 0.35, 6))
    for k, x in enumerate((BAY_LEFT + 0.9, (BAY_LEFT + BAY_RIGHT) / 2, BAY_RIGHT - 0.9)):
        s.slot("slit%d" % k, "root", rect(x, 6.4, 0.6, 0.14, CYAN, "#e0ffff", outline=False))
    for i, x in enumerate((-19.0,)):
        s.slot("pylon%d" % i, "root", poly([(x - 0.6, 0), (x + 0.6, 0), (x + 0.4, FRAME_TOP), (x - 0.4, FRAME_TOP)],
                                           IRON, shade(IRON, 1.5)))
        for k in range(4):
            y0 = 0.6 + k * 1.9
            s.slot("brace%d_%d" % (i, k), "root", poly([(x - 0.38, y0), (x - 0.25, y0), (x + 0.38, y0 + 1.7),
                                                         (x + 0.25, y0 + 1.7)], shade(IRON, 0.6), outline=False))
        s.slot("foot%d" % i, "root", rect(x, 0.2, 1.8, 0.4, GUNMETAL, STEEL))
    s.slot("rail", "rail", rect(-8.5, 0.0, 22.6, 0.7, STEEL_DARK, STEEL))
    s.slot("railTrack", "rail", rect(-8.5, -0.42, 22.6, 0.16, "#15181c", outline=False))
    add_parts(s, "railBand", "rail", hazard_stripes(-19.5, 0.36, 22.0, 0.26, 30))
    s.slot("coreBox", "core", poly([(-1.4, -0.3), (1.4, -0.3), (1.1, 1.3), (-1.1, 1.3)], IRON, shade(IRON, 1.6)))
    s.slot("coreGlow", "core", glow(0, 0.5, 2.0, VIOLET, "50"))
    s.slot("coreEye", "core", ellipse(0, 0.5, 0.9, 0.9, VIOLET, "#f0c0ff", segments=20))
    s.slot("corePupil", "core", ellipse(0, 0.5, 0.3, 0.5, "#200030", outline=False, segments=12))
    for i in range(2):
        s.slot("lamp%d" % i, "lamp%d" % i, ellipse(0, 0, 0.3, 0.3, RED_EYE, "#ffd0d0", segments=10))
    s.anim("idle", 2.0, bones={"core": {"scale": scale((0, 1, 1), (1.0, 1.05, 1.05), (2.0, 1, 1), curve="InOutQuad")}},
           slots={"slit0": {"color": blink(2.0, 0.3, 0.5, "#ffffff30")},
                  "slit1": {"color": blink(2.0, 0.9, 0.5, "#ffffff30")},
                  "slit2": {"color": blink(2.0, 1.5, 0.5, "#ffffff30")},
                  "lamp0": {"color": blink(2.0, 0.5, 0.4, "#ffffff20")},
                  "lamp1": {"color": blink(2.0, 1.5, 0.4, "#ffffff20")},
                  "coreGlow": {"color": colour((0, "#ffffff80"), (1.0, "#ffffff"), (2.0, "#ffffff80"))}})
    return s


def hand_rig(s, tint):
    """A hand hanging from the rail: trolley at the top, a piston arm, a three-fingered claw. The
    hand's origin is on the ground below it; the rail is at HAND_Y."""
    s.bone("trolley", y=HAND_Y - 0.4)
    s.bone("arm", "trolley", y=-0.3)
    s.bone("wrist", "arm", y=-2.7)
    s.bone("fingerL", "wrist", x=-0.4, y=-0.4)
    s.bone("fingerR", "wrist", x=0.4, y=-0.4)
    s.bone("light", "wrist", y=0.1)
    s.bone("tip", "wrist", y=-1.0)
    s.slot("trolley", "trolley", poly([(-0.9, -0.2), (0.9, -0.2), (0.7, 0.45), (-0.7, 0.45)], STEEL_DARK, STEEL))
    for i, x in enumerate((-0.5, 0.5)):
        s.slot("roller%d" % i, "trolley", ellipse(x, 0.45, 0.36, 0.36, GUNMETAL, STEEL, segments=12))
    s.slot("sleeve", "arm", poly([(-0.42, 0.1), (0.42, 0.1), (0.36, -1.4), (-0.36, -1.4)], shade(tint, 0.6), tint))
    s.slot("rod", "arm", poly([(-0.16, -1.2), (0.16, -1.2), (0.16, -2.6), (-0.16, -2.6)], "#b8bec8", "#eef2f8",
                              width=0.05))
    s.slot("fingerL", "fingerL", poly([(0.1, 0.1), (-0.25, 0.0), (-0.55, -0.9), (-0.2, -1.3), (-0.1, -0.7)], IRON,
                                      shade(IRON, 1.6)))
    s.slot("fingerR", "fingerR", poly([(-0.1, 0.1), (0.25, 0.0), (0.55, -0.9), (0.2, -1.3), (0.1, -0.7)], IRON,
                                      shade(IRON, 1.6)))
    s.slot("palm", "wrist", poly([(-0.75, 0.2), (0.75, 0.2), (0.55, -0.55), (-0.55, -0.55)], shade(tint, 0.7),
                                 shade(tint, 1.2)))
    s.slot("lightGlow", "light", glow(0, 0, 0.8, RED_EYE, "50"))
    s.slot("light", "light", ellipse(0, 0, 0.3, 0.3, RED_EYE, "#ffd0d0", segments=12))


def hand_idle():
    return {"arm": {"translate": move((0, 0, 0), (0.6, 0, -0.15), (1.2, 0, 0), curve="InOutQuad"),
                    "rotate": rot((0, -2), (0.6, 2), (1.2, -2), curve="InOutQuad")},
            "fingerL": {"rotate": rot((0, 0), (0.6, -6), (1.2, 0))},
            "fingerR": {"rotate": rot((0, 0), (0.6, 6), (1.2, 0))}}


def slam(down=2.6, t_hit=0.55, duration=0.8, fingers=True):
    """A strike straight down: wind up, slam to the ground at t_hit, hold."""
    keys = {"arm": {"translate": move((0, 0, 0), (0.3, 0, 0.5), (t_hit, 0, -down), (t_hit + 0.05, 0, -down + 0.2),
                                      (duration, 0, -down), curve="InBack")},
            "fingerL": {"rotate": rot((0, 0), (0.3, -25), (t_hit, 10), (duration, 10))},
            "fingerR": {"rotate": rot((0, 0), (0.3, 25), (t_hit, -10), (duration, -10))}}
    return keys if fingers else {"arm": keys["arm"]}


def retract(down=2.6, duration=0.7, fingers=True):
    keys = {"arm": {"translate": move((0, 0, -down), (0.15, 0, -down), (duration, 0, 0), curve="OutQuad")},
            "fingerL": {"rotate": rot((0, 10), (duration, 0))},
            "fingerR": {"rotate": rot((0, -10), (duration, 0))}}
    return keys if fingers else {"arm": keys["arm"]}


def hand():
    s = Skeleton()
    hand_rig(s, "#7a5a9a")
    s.anim("idle", 1.2, bones=hand_idle(), slots={"light": {"color": blink(1.2, 0.8)}})
    s.anim("attack", 0.8, bones=slam(), slots={"light": {"color": colour((0, "#ffffff"), (0.3, "#ffff60"))}},
           events=[(0.55, "hit")])
    s.anim("attack_to_idle", 0.7, bones=retract())
    return s


def hand_rocket():
    """The rocket fist: swings to the side it strikes at and punches along the ground."""
    s = Skeleton()
    hand_rig(s, COPPER)
    s.bone("exhaust", "wrist", y=0.6)
    s.slot("exhaust", "exhaust", {"flame": poly([(-0.25, 0), (0.25, 0), (0, 1.0)], "#40c8ff", "#ffffff",
                                                 outline=False)}, hidden=True)
    s.anim("idle", 1.2, bones=hand_idle(), slots={"light": {"color": blink(1.2, 0.4)}})
    s.anim("attack", 0.8, bones=slam(), events=[(0.55, "hit")])
    for name, side in (("L_attack", -1), ("R_attack", 1)):
        s.anim(name, 0.9, bones={
            "arm": {"rotate": rot((0, 0), (0.3, side * 12), (0.55, -side * 38), (0.9, -side * 38), curve="OutQuad"),
                    "translate": move((0, 0, 0), (0.3, 0, 0.4), (0.55, 0, -2.4), (0.9, 0, -2.4), curve="InBack")},
            "wrist": {"rotate": rot((0, 0), (0.55, side * 38), (0.9, side * 38))}},
            slots={"exhaust": {"attachment": show((0.3, "flame"), (0.6, None))}}, events=[(0.55, "hit")])
    s.anim("attack_to_idle", 0.7, bones=dict(retract(2.4), wrist={"rotate": rot((0, 0), (0.7, 0))}))
    return s


def hammer():
    s = Skeleton()
    s.bone("trolley", y=HAND_Y - 0.4)
    s.bone("arm", "trolley", y=-0.3)
    s.bone("head", "arm", y=-2.6)
    s.bone("tip", "head", y=-1.2)
    s.slot("trolley", "trolley", poly([(-1.1, -0.2), (1.1, -0.2), (0.9, 0.45), (-0.9, 0.45)], STEEL_DARK, STEEL))
    s.slot("chain", "arm", poly([(-0.2, 0.1), (0.2, 0.1), (0.2, -2.4), (-0.2, -2.4)], "#6a6e78", "#a0a6b0"))
    s.slot("head", "head", poly([(-1.5, 0.4), (1.5, 0.4), (1.7, -0.2), (1.5, -1.4), (-1.5, -1.4), (-1.7, -0.2)],
                                shade(RED_EYE, 0.45), shade(RED_EYE, 0.8)))
    s.slot("face", "head", rect(0, -1.3, 3.0, 0.3, STEEL, shade(STEEL, 1.7)))
    for i, x in enumerate((-1.0, 0.0, 1.0)):
        s.slot("spike%d" % i, "head", poly([(x - 0.25, -1.45), (x + 0.25, -1.45), (x, -1.95)], "#c8ccd4", "#ffffff",
                                           width=0.04))
    s.slot("skull", "head", poly(star(0.45, 0.2, 5, 0, -0.5, math.pi / 2), HAZARD, shade(HAZARD, 1.3)))
    s.anim("idle", 1.4, bones={"arm": {"rotate": rot((0, -4), (0.7, 4), (1.4, -4), curve="InOutQuad")}})
    s.anim("attack", 0.9, bones=slam(2.4, 0.6, 0.9, fingers=False), events=[(0.6, "hit")])
    s.anim("attacktoidle", 0.8, bones=retract(2.4, 0.8, fingers=False))
    return s


def boss03_02():
    """The war machine: a squat armoured walker with a piston right fist, a shoulder gatling pair, a
    flame thrower in the chest and a mortar on the back. Origin on the ground; about 5 units tall."""
    s = Skeleton()
    s.bone("hip", y=1.8)
    s.bone("legL", "hip", x=-0.8)
    s.bone("legR", "hip", x=0.9)
    s.bone("torso", "hip", y=0.4)
    s.bone("head", "torso", x=-1.0, y=2.55)
    s.bone("shoulder", "torso", x=0.5, y=1.95)
    s.bone("gunL", "shoulder", x=-0.4, y=0.4)
    s.bone("gunR", "shoulder", x=0.4, y=0.5)
    s.bone("armR", "torso", x=-1.6, y=1.4)
    s.bone("fist", "armR", x=-0.3, y=-1.5)
    s.bone("mortar", "torso", x=1.3, y=2.0)
    s.bone("chest", "torso", x=-1.3, y=0.7)
    s.bone("flash", "torso", x=-1.6, y=0.9)
    s.bone("flashGun", "shoulder", x=-2.2, y=0.5)

    for leg, x in (("legR", 0.0), ("legL", 0.0)):
        tone = 0.7 if leg == "legR" else 1.0
        s.slot(leg, leg, poly([(x - 0.45, 0.2), (x + 0.45, 0.2), (x + 0.55, -1.3), (x - 0.55, -1.3)],
                              shade(IRON, tone), shade(IRON, tone * 1.6)))
        s.slot(leg + "Foot", leg, poly([(x - 0.9, -1.3), (x + 0.7, -1.3), (x + 0.6, -1.8), (x - 1.0, -1.8)],
                                       shade(GUNMETAL, tone * 1.2), shade(STEEL, tone)))
    s.slot("mortar", "mortar", poly(rotated([(-0.35, 0), (0.35, 0), (0.3, 1.1), (-0.3, 1.1)], 30), GUNMETAL,
                                    shade(GUNMETAL, 2.0)))
    # Back exhausts with their smoke, behind the hull.
    for k, x in enumerate((0.9, 1.4)):
        s.slot("stack%d" % k, "torso", rect(x, 2.6, 0.36, 1.0, GUNMETAL, shade(GUNMETAL, 1.8)))
        s.slot("stackCap%d" % k, "torso", rect(x, 3.12, 0.46, 0.14, RED_EYE, shade(RED_EYE, 1.3), width=0.04))
    s.slot("torso", "torso", poly([(-1.9, 0.0), (1.7, 0.0), (2.0, 1.2), (1.5, 2.4), (-1.3, 2.5), (-2.1, 1.4)],
                                  shade(WAR_STEEL, 0.75), WAR_STEEL))
    # Armour plates: a heavy brow over the chest and riveted side plates with red trim.
    s.slot("plateTop", "torso", poly([(-1.5, 1.6), (1.2, 1.7), (1.4, 2.35), (-1.2, 2.45)], shade(WAR_STEEL, 0.6),
                                     shade(WAR_STEEL, 1.3)))
    s.slot("trim", "torso", poly([(-1.95, 1.35), (1.95, 1.3), (1.9, 1.48), (-2.0, 1.53)], RED_EYE, shade(RED_EYE, 1.3),
                                 width=0.04))
    for k, (x, y) in enumerate(((-1.6, 1.1), (-1.0, 2.1), (0.0, 2.15), (1.0, 2.1), (1.6, 0.9), (1.2, 0.4))):
        s.slot("rivet%d" % k, "torso", ellipse(x, y, 0.13, 0.13, shade(WAR_STEEL, 1.5), outline=False, segments=8))
    s.slot("belly", "torso", poly([(-1.4, 0.1), (1.2, 0.1), (1.0, 0.8), (-1.2, 0.8)], STEEL_DARK, STEEL))
    add_parts(s, "band", "torso", hazard_stripes(-1.2, 0.2, 2.2, 0.28, 5))
    s.slot("chest", "chest", poly([(0.5, -0.45), (-0.5, -0.4), (-0.6, 0.4), (0.5, 0.45)], GUNMETAL,
                                  shade(GUNMETAL, 2.0)))
    s.slot("chestGlow", "chest", glow(-0.55, 0.0, 0.9, HAZARD, "50"))
    s.slot("nozzle", "chest", ellipse(-0.55, 0.0, 0.4, 0.6, "#ff7020", "#ffe060", segments=14))
    s.slot("flash", "flash", {"flash": poly(star(0.7, 0.25, 7), "#60f0ff", "#ffffff", outline=False)}, hidden=True)
    s.slot("shoulder", "shoulder", ellipse(0, 0.3, 1.7, 1.2, shade(WAR_STEEL, 0.7), shade(WAR_STEEL, 1.2), segments=18))
    for k, x in enumerate((-0.5, 0.0, 0.5)):
        s.slot("spike%d" % k, "shoulder", poly([(x - 0.16, 0.8), (x + 0.16, 0.8), (x + 0.05, 1.25)], "#c8ccd4",
                                               "#ffffff", width=0.04))
    for g in ("gunR", "gunL"):
        s.slot(g, g, poly([(0.3, -0.18), (-1.9, -0.13), (-1.9, 0.13), (0.3, 0.18)], GUNMETAL, shade(GUNMETAL, 2.0)))
        s.slot(g + "Drum", g, ellipse(0.1, 0, 0.6, 0.6, STEEL, shade(STEEL, 1.6), segments=14))
    s.slot("flashGun", "flashGun", {"flash": poly(star(0.5, 0.18, 6), "#ffe080", "#ffffff", outline=False)},
           hidden=True)
    s.slot("horn", "head", poly([(0.2, 0.6), (0.55, 0.55), (1.1, 1.3), (0.9, 1.35)], shade(WAR_STEEL, 0.6),
                                shade(WAR_STEEL, 1.2)))
    s.slot("head", "head", poly([(-0.9, -0.2), (0.7, -0.2), (0.6, 0.7), (-0.5, 0.85), (-0.95, 0.45)],
                                shade(WAR_STEEL, 0.8), shade(WAR_STEEL, 1.3)))
    s.slot("jaw", "head", poly([(-1.0, -0.25), (-0.2, -0.3), (-0.3, 0.05), (-1.05, 0.08)], GUNMETAL, STEEL_DARK))
    for k in range(3):
        x = -0.9 + k * 0.22
        s.slot("tooth%d" % k, "head", poly([(x, -0.27), (x + 0.16, -0.28), (x + 0.08, -0.45)], "#d8dce4",
                                           "#ffffff", width=0.03))
    s.slot("visor", "head", poly([(-0.95, 0.12), (0.1, 0.05), (0.1, 0.42), (-0.8, 0.5)], "#200408", "#400a10"))
    s.slot("eyeGlow", "head", glow(-0.45, 0.26, 1.3, RED_EYE, "48"))
    s.slot("eye", "head", poly([(-0.85, 0.2), (-0.05, 0.16), (-0.05, 0.32), (-0.8, 0.38)], RED_EYE, "#ffd0d0",
                               width=0.04))
    s.slot("armR", "armR", poly([(-0.4, 0.3), (0.4, 0.3), (0.3, -1.3), (-0.3, -1.3)], shade(IRON, 0.9),
                                shade(IRON, 1.5)))
    s.slot("fist", "fist", poly([(-0.7, 0.4), (0.6, 0.4), (0.7, -0.6), (0.3, -0.9), (-0.6, -0.9), (-0.8, -0.4)],
                                shade(COPPER, 0.8), shade(COPPER, 1.3)))
    s.slot("knuckles", "fist", rect(-0.05, -0.75, 1.2, 0.22, STEEL, shade(STEEL, 1.6)))

    breathe = {"torso": {"translate": move((0, 0, 0), (0.6, 0, -0.08), (1.2, 0, 0), curve="InOutQuad")},
               "head": {"rotate": rot((0, 0), (0.6, -3), (1.2, 0), curve="InOutQuad")},
               "armR": {"rotate": rot((0, 0), (0.6, 4), (1.2, 0), curve="InOutQuad")},
               "gunL": {"rotate": rot((0, 0), (0.6, 2), (1.2, 0))},
               "gunR": {"rotate": rot((0, 0), (0.6, -2), (1.2, 0))}}
    eyes = {"eye": {"color": blink(1.2, 0.95)}, "eyeGlow": {"color": colour((0, "#ffffff"), (0.6, "#ffffff80"),
                                                                          (1.2, "#ffffff"))}}

    s.anim("appear", 1.5, bones={
        "hip": {"translate": move((0, 0, -3.5), (0.7, 0, 0.3), (0.9, 0, -0.15), (1.1, 0, 0), (1.5, 0, 0),
                                  curve="OutQuad")},
        "head": {"rotate": rot((0, 25), (1.1, 25), (1.3, -6), (1.5, 0))},
        "armR": {"rotate": rot((0, 60), (0.9, 60), (1.3, -10), (1.5, 0), curve="OutQuad")},
    }, slots={"eye": {"color": colour((0, "#ffffff00"), (1.1, "#ffffff00"), (1.2, "#ffffff"), (1.3, "#ffffff40"),
                                      (1.4, "#ffffff"))}})
    s.anim("idle", 1.2, bones=breathe, slots=eyes)
    s.anim("attack1", 1.6, bones={
        "armR": {"rotate": rot((0, 0), (0.7, 150), (1.0, 150), (1.15, -20), (1.6, 0), curve="InOutQuad")},
        "torso": {"rotate": rot((0, 0), (0.8, -8), (1.1, 10), (1.6, 0))},
        "hip": {"translate": move((0, 0, 0), (0.8, 0.2, 0), (1.15, -0.5, -0.2), (1.6, 0, 0))},
        "fist": {"scale": scale((0, 1, 1), (1.0, 1.2, 1.2), (1.6, 1, 1))},
    }, slots={"fist": {"color": colour((0, "#ffffff"), (0.9, "#ffb070"), (1.2, "#ffffff"))}})
    s.anim("attack2", 1.1, bones=dict(breathe, torso={"translate": move((0, 0, 0), (0.35, 0.2, -0.1), (0.5, -0.2, 0),
                                                                        (1.1, 0, 0))}),
           slots=dict(eyes, flash={"attachment": show((0.5, "flash"), (0.6, None))},
                      nozzle={"color": colour((0, "#ffffff"), (0.3, "#80ffff"), (0.6, "#ffffff"))}),
           events=[(0.5, "shoot")])
    s.anim("attack3", 1.3, bones={
        "mortar": {"rotate": rot((0, 0), (0.5, 15), (0.65, -10), (1.3, 0))},
        "torso": {"translate": move((0, 0, 0), (0.5, 0, -0.15), (0.7, 0, 0.05), (1.3, 0, 0))},
        "armR": {"rotate": rot((0, 0), (0.45, 40), (0.65, -30), (1.3, 0), curve="OutQuad")},
    }, slots=eyes, events=[(0.65, "shoot")])
    s.anim("idle_to_special", 0.8, bones={
        "hip": {"translate": move((0, 0, 0), (0.4, 0, -0.4), (0.8, 0, -0.2), curve="OutQuad")},
        "head": {"rotate": rot((0, 0), (0.8, 10))}})
    crouch = {"hip": {"translate": move((0, 0, -0.2), (1.0, 0, -0.2))}}
    s.anim("special_attack01", 1.2, bones=dict(crouch, chest={"scale": scale((0, 1, 1), (0.3, 1.3, 1.3), (1.2, 1.2, 1.2))}),
           slots={"nozzle": {"color": colour((0, "#ffffff"), (0.3, "#ffff80"))}}, events=[(0.3, "shoot")])
    s.anim("special_attack02", 2.0, bones=dict(crouch, gunL={"translate": move(*[(i * 0.2, 0.15 * (i % 2), 0)
                                                                              for i in range(11)])},
                                               gunR={"translate": move(*[(i * 0.2, 0.15 * ((i + 1) % 2), 0)
                                                                         for i in range(11)])}),
           slots={"flashGun": {"attachment": show(*[p for i in range(8) for p in ((0.3 + i * 0.2, "flash"),
                                                                                   (0.38 + i * 0.2, None))])}},
           events=[(0.3, "shoot")])
    s.anim("special_attack03", 1.2, bones=dict(crouch, mortar={"rotate": rot((0, 0), (0.4, 20), (0.55, -12), (1.2, 0))}),
           events=[(0.55, "shoot")])
    s.anim("special_to_idle", 0.8, bones={
        "hip": {"translate": move((0, 0, -0.2), (0.5, 0, 0.1), (0.8, 0, 0), curve="OutQuad")},
        "head": {"rotate": rot((0, 10), (0.8, 0))}})
    s.anim("die", 2.4, bones={
        "hip": {"translate": move((0, 0, 0), (0.1, 0.1, 0), (0.2, -0.1, 0), (0.3, 0.1, 0), (1.4, 0.3, -1.0),
                                  (2.4, 0.3, -1.1), curve="OutQuad"),
                "rotate": rot((0, 0), (1.4, -12), (2.4, -14))},
        "head": {"rotate": rot((0, 0), (0.6, 30), (1.4, -40), (2.4, -45))},
        "armR": {"rotate": rot((0, 0), (1.0, 90), (2.4, 100), curve="OutQuad")},
        "shoulder": {"rotate": rot((0, 0), (1.4, 20), (2.4, 22))},
    }, slots={"eye": {"color": colour((0, "#ffffff"), (0.4, "#ffffff20"), (0.5, "#ffffff"), (1.2, "#ffffff00"))},
              "torso": {"color": colour((0, "#ffffff"), (2.4, "#808080"))},
              "chestGlow": {"color": colour((0, "#ffffff"), (1.0, "#ffffff00"))}})
    return s


def shield():
    s = Skeleton(mix=0)
    s.bone("dome", y=2.6)
    s.slot("outer", "dome", ellipse(0, 0, 6.4, 6.2, "#40e8ff30", "#c0ffff50", outline=False, segments=40))
    ring = ellipse(0, 0, 6.4, 6.2, "#40e8ff00", "#40e8ff00", segments=40)
    ring["outline"] = "#80f8ff"
    ring["outlineWidth"] = 0.12
    s.slot("ring", "dome", ring)
    s.slot("hex", "dome", poly(star(2.6, 2.25, 6), "#80f8ff20", "#ffffff30", outline=False))
    s.anim("shield", 0.8, bones={"dome": {"scale": scale((0, 1, 1), (0.4, 1.03, 0.97), (0.8, 1, 1), curve="InOutQuad"),
                                          "rotate": rot((0, 0), (0.8, 0))}},
           slots={"ring": {"color": colour((0, "#ffffff"), (0.4, "#ffffff80"), (0.8, "#ffffff"))},
                  "hex": {"color": colour((0, "#ffffff80"), (0.4, "#ffffff"), (0.8, "#ffffff80"))}})
    return s


def grenade():
    s = Skeleton(mix=0)
    s.bone("g")
    s.slot("halo", "g", glow(0, 0, 0.9, HAZARD, "40"))
    s.slot("body", "g", ellipse(0, 0, 0.5, 0.42, OLIVE_DARK, OLIVE, segments=16))
    s.slot("band", "g", rect(0, 0, 0.16, 0.44, HAZARD, outline=False))
    s.slot("light", "g", ellipse(0.18, 0.1, 0.12, 0.12, RED_EYE, "#ffffff", outline=False, segments=8))
    s.anim("idle", 0.4, bones={"g": {"rotate": rot((0, 0), (0.4, -360))}},
           slots={"light": {"color": blink(0.4, 0.2, 0.15, "#ffffff20")}})
    return s


def fire_ball():
    s = Skeleton(mix=0)
    s.bone("ball")
    s.slot("halo", "ball", glow(0, 0, 1.6, "#ff6020", "50"))
    s.slot("fire", "ball", poly(star(0.6, 0.38, 9), "#ff5010", "#ffb030", outline=False))
    s.slot("core", "ball", ellipse(0, 0, 0.5, 0.5, "#ffe080", "#ffffff", outline=False, segments=16))
    s.anim("idle", 0.3, bones={"ball": {"rotate": rot((0, 0), (0.3, 120)),
                                        "scale": scale((0, 1, 1), (0.15, 1.15, 1.15), (0.3, 1, 1))}})
    return s


def ground_fire():
    s = Skeleton(mix=0)
    for i, x in enumerate((-0.8, 0.0, 0.8)):
        s.bone("tongue%d" % i, x=x)
    s.slot("scorch", "root", ellipse(0, 0.05, 2.8, 0.35, "#301808c0", outline=False))
    for i in range(3):
        h = 1.3 if i == 1 else 0.95
        s.slot("flame%d" % i, "tongue%d" % i, poly([(-0.42, 0), (0.42, 0), (0.2, h * 0.6), (0, h), (-0.2, h * 0.6)],
                                                   "#ff4010", "#ffd040", outline=False))
        s.slot("inner%d" % i, "tongue%d" % i, poly([(-0.2, 0), (0.2, 0), (0, h * 0.55)], "#fff0a0", "#ffffff",
                                                   outline=False))
    s.anim("idle", 0.45, bones={"tongue%d" % i: {"scale": scale((0, 1, 1), (0.15 + 0.05 * i, 1.1, 1.3),
                                                               (0.45, 1, 1), curve="InOutQuad")} for i in range(3)})
    return s


def shock():
    """The punch's shock wave on the ground."""
    s = Skeleton(mix=0)
    s.bone("wave")
    s.slot("dust", "wave", ellipse(0, 0.3, 3.0, 0.9, "#c8b89080", "#e8dcc080", outline=False))
    s.slot("burst", "wave", poly(star(1.3, 0.5, 8), "#ffd070", "#ffffff", outline=False))
    s.slot("ring", "wave", ellipse(0, 0.1, 2.6, 0.5, "#ffffff80", outline=False))
    s.anim("idle", 0.8, bones={"wave": {"scale": scale((0, 0.3, 0.3), (0.3, 1.2, 1.2), (0.8, 1.6, 1.4),
                                                       curve="OutQuad")}},
           slots={n: {"color": colour((0, "#ffffff"), (0.35, "#ffffff"), (0.8, "#ffffff00"))}
                  for n in ("dust", "burst", "ring")})
    return s


def crystal(frame):
    """120 x 180 px (1.2 x 1.8 units): a violet crystal cluster on a steel socket; the glint runs
    up the big facet over the three frames."""
    c = Canvas(120, 180)
    glow_px(c, 60, 80, 58, (0.75, 0.4, 1.0), 0.55)
    violet = (0.55, 0.25, 0.85)
    part(c, [(20, 120), (36, 60), (48, 128)], (0.42, 0.2, 0.7))
    part(c, [(72, 128), (86, 70), (100, 122)], (0.42, 0.2, 0.7))
    part(c, [(38, 138), (46, 40), (60, 8), (74, 40), (82, 138)], violet)
    part(c, [(60, 8), (74, 40), (70, 136), (60, 140)], (0.75, 0.5, 1.0))
    y = 110 - frame * 32
    c.fill(in_polygon([(50, y), (66, y - 18), (70, y - 10), (54, y + 8)]), lambda u, v: ((1, 1, 1), 0.85))
    part(c, [(16, 136), (104, 136), (96, 172), (24, 172)], (0.35, 0.37, 0.42))
    c.fill(in_polygon([(30, 150), (90, 150), (88, 156), (32, 156)]), lambda u, v: ((0.95, 0.65, 0.15), 1.0))
    return c


def write_sprite(name, canvas):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(canvas.png())


def main():
    for i in range(3):
        write_sprite("FX/Crystal%d" % (i + 1), crystal(i))
    boss02_01().write("Boss02_01")
    boss02_02().write("Boss02_02")
    energy_shot("#ffffff", MAGENTA).write("Boss02Shot")
    mortar().write("Boss02Mortar")
    falling_shell().write("Boss02Shell")
    bomb().write("Boss02Bomb")
    rocket().write("Boss02Rocket")
    boss03_frame().write("Boss03Frame")
    hand().write("Boss03Hand")
    hand_rocket().write("Boss03HandRocket")
    hammer().write("Boss03Hammer")
    boss03_02().write("Boss03_02")
    shield().write("Boss03Shield")
    energy_shot("#ffffff", CYAN, 0.8, 0.8, spin=True).write("Boss03Shot")
    grenade().write("Boss03Grenade")
    energy_shot("#ffffff", "#ffb030", 0.5, 0.2).write("Boss03Gatling")
    fire_ball().write("Boss03FireBall")
    ground_fire().write("Boss03GroundFire")
    shock().write("Boss03Shock")


if __name__ == "__main__":
    main()
