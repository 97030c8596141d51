#!/usr/bin/env python3
"""Draws the level's on-screen controls and dresses them in assets/scenes/GamePlay.json.

Pictures (assets/sprites/UI/):
    JoystickBase    the stick's well: a dark glass disc, a bright rim, four direction marks
    JoystickKnob    the stick itself: a glossy knob with a grip ring
    WeaponSlot      the frame of the two weapon buttons (the default gun and the picked-up one)
    IconLeft, IconRight, IconFire, IconJump, IconAuto   white icons the buttons' colours tint

The scene keeps every control's object, component and name (the code finds them by path): the
stick and the slots get their pictures, each button an icon over a smaller label. Run from the
repository root (after tools/make_ui_sprites.py, whose panels the buttons keep):

    python3 tools/make_touch_controls.py
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_sprites import Canvas, in_circle, in_polygon, in_round_rect, mix  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
WHITE = (1.0, 1.0, 1.0)


# --- pictures -------------------------------------------------------------------------------

def ring(cx, cy, r0, r1):
    return lambda u, v: r0 * r0 <= (u - cx) ** 2 + (v - cy) ** 2 <= r1 * r1


def joystick_base():
    c = Canvas(180, 180)
    cx = cy = 90
    c.fill(in_circle(cx, cy, 88), lambda u, v: ((0.05, 0.08, 0.12), 0.55))

    def glass(u, v):
        t = (v - 6) / 168
        return mix((0.30, 0.38, 0.48), (0.10, 0.13, 0.18), t), 0.55
    c.fill(in_circle(cx, cy, 82), glass)
    c.fill(ring(cx, cy, 78, 84), lambda u, v: (mix((0.95, 0.97, 1.0), (0.55, 0.62, 0.70), (v - 6) / 168), 0.9))
    c.fill(ring(cx, cy, 40, 43), lambda u, v: ((0.8, 0.86, 0.95), 0.25))
    # A direction mark at each side: a small chevron pointing out.
    for k in range(4):
        a = k * math.pi / 2
        ox, oy = math.cos(a), math.sin(a)
        px, py = -oy, ox
        tip = (cx + ox * 72, cy + oy * 72)
        base_l = (cx + ox * 58 + px * 11, cy + oy * 58 + py * 11)
        base_r = (cx + ox * 58 - px * 11, cy + oy * 58 - py * 11)
        c.fill(in_polygon([tip, base_l, base_r]), lambda u, v: (WHITE, 0.75))
    # The sheen of the glass over its upper half.
    c.fill(lambda u, v: (u - cx) ** 2 / 70 ** 2 + (v - 58) ** 2 / 38 ** 2 <= 1,
           lambda u, v: (WHITE, 0.14 * max(0.0, 1 - (v - 20) / 76)))
    return c


def joystick_knob():
    c = Canvas(96, 96)
    cx = cy = 48
    c.fill(in_circle(cx + 2, cy + 4, 44), lambda u, v: ((0, 0, 0), 0.35))
    c.fill(in_circle(cx, cy, 44), lambda u, v: ((0.12, 0.14, 0.18), 1.0))

    def body(u, v):
        d = math.hypot(u - (cx - 10), v - (cy - 12)) / 70
        return mix((0.92, 0.94, 0.98), (0.42, 0.46, 0.54), min(1.0, d)), 1.0
    c.fill(in_circle(cx, cy, 40), body)
    c.fill(ring(cx, cy, 22, 26), lambda u, v: ((0.25, 0.28, 0.34), 0.55))
    c.fill(lambda u, v: (u - 38) ** 2 / 18 ** 2 + (v - 30) ** 2 / 10 ** 2 <= 1, lambda u, v: (WHITE, 0.55))
    return c


def weapon_slot():
    c = Canvas(110, 80)
    c.fill(in_round_rect(1, 1, 108, 78, 14), lambda u, v: ((0.06, 0.08, 0.11), 0.9))
    c.fill(in_round_rect(4, 4, 102, 72, 11),
           lambda u, v: (mix((0.30, 0.38, 0.48), (0.12, 0.16, 0.22), (v - 4) / 72), 0.92))
    inner = in_round_rect(7, 7, 96, 66, 9)
    edge = in_round_rect(4, 4, 102, 72, 11)
    c.fill(lambda u, v: edge(u, v) and not inner(u, v),
           lambda u, v: (mix((0.85, 0.9, 1.0), (0.4, 0.46, 0.55), (v - 4) / 72), 0.8))
    c.fill(in_round_rect(10, 9, 90, 20, 8), lambda u, v: (WHITE, 0.12 * (1 - (v - 9) / 20)))
    return c


def icon(shapes, size=64):
    """White shapes with a soft dark edge below, so that they read on any button colour."""
    c = Canvas(size, size)
    for inside in shapes:
        c.fill(lambda u, v, f=inside: f(u - 1.5, v - 2.5), lambda u, v: ((0, 0, 0), 0.35))
    for inside in shapes:
        c.fill(inside, lambda u, v: (WHITE, 1.0))
    return c


def chevron(cx, cy, w, h, t, right=True):
    s = 1 if right else -1
    pts = [(cx - s * w / 2, cy - h / 2), (cx - s * w / 2 + s * t, cy - h / 2), (cx + s * w / 2, cy),
           (cx - s * w / 2 + s * t, cy + h / 2), (cx - s * w / 2, cy + h / 2), (cx + s * w / 2 - s * t, cy)]
    return in_polygon(pts)


def up_chevron(cx, cy, w, h, t):
    pts = [(cx - w / 2, cy + h / 2), (cx, cy - h / 2), (cx + w / 2, cy + h / 2), (cx + w / 2, cy + h / 2 - t * 0.01),
           (cx + w / 2 - t, cy + h / 2), (cx, cy - h / 2 + t * 1.2), (cx - w / 2 + t, cy + h / 2)]
    return in_polygon(pts)


def crosshair():
    cx = cy = 32
    parts = [ring(cx, cy, 15, 20)]
    for x0, y0, w, h in ((29, 4, 6, 14), (29, 46, 6, 14), (4, 29, 14, 6), (46, 29, 14, 6)):
        parts.append(in_round_rect(x0, y0, w, h, 2))
    parts.append(in_circle(cx, cy, 5))
    return parts


def auto_arrows():
    cx = cy = 32
    arc = ring(cx, cy, 15, 21)
    # Two arcs with a gap at upper right and lower left, each ending in an arrowhead.

    def arcs(u, v):
        if not arc(u, v):
            return False
        a = math.degrees(math.atan2(v - cy, u - cx)) % 360
        return not (300 <= a <= 345 or 120 <= a <= 165)
    heads = [in_polygon([(52, 14), (58, 30), (40, 26)]), in_polygon([(12, 50), (6, 34), (24, 38)])]
    return [arcs] + heads


PICTURES = {
    "UI/JoystickBase": joystick_base,
    "UI/JoystickKnob": joystick_knob,
    "UI/WeaponSlot": weapon_slot,
    "UI/IconLeft": lambda: icon([chevron(32, 32, 26, 40, 11, right=False)]),
    "UI/IconRight": lambda: icon([chevron(32, 32, 26, 40, 11, right=True)]),
    "UI/IconFire": lambda: icon(crosshair()),
    "UI/IconJump": lambda: icon([up_chevron(32, 26, 40, 22, 10), up_chevron(32, 44, 40, 22, 10)]),
    "UI/IconAuto": lambda: icon(auto_arrows()),
}


# --- the scene ------------------------------------------------------------------------------

def find(o, name):
    if o.get("name") == name:
        return o
    for k in o.get("children", []):
        r = find(k, name)
        if r:
            return r
    return None


def component(o, kind):
    return next(c for c in o["components"] if c["type"] == kind)


def stretched(name, sprite, left, bottom, right, top, color="#ffffff"):
    """A picture filling its parent, inset by the given pixels (top and right inwards)."""
    return {"name": name, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
         "offsetMin": [left, bottom], "offsetMax": [-right, -top]},
        {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": False}]}


def dress_button(button, icon_name, label_text=None, icon_only=False):
    kids = [k for k in button.get("children", []) if k.get("name") != "Icon"]
    label = next((k for k in kids if k.get("name") == "Label"), None)
    h = component(button, "RectTransform")
    height = h["offsetMax"][1] - h["offsetMin"][1]
    width = h["offsetMax"][0] - h["offsetMin"][0]
    side = min(width, height) * (0.62 if icon_only else 0.5)
    x0 = (width - side) / 2
    if icon_only:
        y0 = (height - side) / 2
    else:
        y0 = height - side - height * 0.12
    icon_obj = {"name": "Icon", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "offsetMin": [round(x0), round(y0)], "offsetMax": [round(x0 + side), round(y0 + side)]},
        {"type": "Image", "sprite": icon_name, "color": "#ffffff", "raycastTarget": False}]}
    if label:
        text = component(label, "Text")
        rt = component(label, "RectTransform")
        if icon_only:
            text["text"] = ""
        else:
            text["fontSize"] = 18
            rt.update({"anchorMin": [0, 0], "anchorMax": [1, 0], "offsetMin": [0, 8], "offsetMax": [0, 34]})
            if label_text:
                text["text"] = label_text
    # The icon sits under the label (drawn first), before any other children (the cooldown bar).
    at = kids.index(label) if label else 0
    kids.insert(at, icon_obj)
    button["children"] = kids


def dress(scene):
    canvas = next(o for o in scene["objects"] if o.get("name") == "Canvas")
    controls = find(canvas, "Controls")
    stick = find(controls, "Joystick")
    img = component(stick, "Image")
    img.update({"sprite": "UI/JoystickBase", "color": "#ffffffd0"})
    knob = component(find(stick, "Handle"), "Image")
    knob.update({"sprite": "UI/JoystickKnob", "color": "#ffffffe8"})
    dress_button(find(controls, "Left"), "UI/IconLeft", icon_only=True)
    dress_button(find(controls, "Right"), "UI/IconRight", icon_only=True)
    dress_button(find(controls, "Shoot"), "UI/IconFire")
    dress_button(find(controls, "Jump"), "UI/IconJump")
    dress_button(find(controls, "AutoFire"), "UI/IconAuto", icon_only=True)
    # The weapon buttons' own pictures become the gun icons (sized to them), so their frames
    # are drawn behind them by objects of their own; an empty slot shows its frame alone.
    kids = canvas["children"]
    for slot in ("DefaultGun", "UpdateGun"):
        frame_name = slot + "Frame"
        kids[:] = [k for k in kids if k.get("name") != frame_name]
        i = next(k for k, o in enumerate(kids) if o.get("name") == slot)
        o = kids[i]
        component(o, "Image")["color"] = "#ffffff00"
        frame = {"name": frame_name, "components": [
            dict(component(o, "RectTransform")),
            {"type": "Image", "sprite": "UI/WeaponSlot", "color": "#ffffffe0", "raycastTarget": False}]}
        kids.insert(i, frame)
    # Shown and hidden with the slots.
    more = component(controls, "TouchControls")["moreControls"]
    for slot in ("DefaultGun", "UpdateGun"):
        if "Canvas/%sFrame" % slot not in more:
            more.append("Canvas/%sFrame" % slot)


def main():
    for name, draw in PICTURES.items():
        path = os.path.join(ROOT, "sprites", name + ".png")
        with open(path, "wb") as f:
            f.write(draw().png())
        print(path)
    path = os.path.join(ROOT, "scenes", "GamePlay.json")
    with open(path) as f:
        scene = json.load(f)
    dress(scene)
    # The scene keeps the layout it was written in, so that its diffs stay small.
    with open(path, "w") as f:
        f.write(json.dumps(scene, indent=1) + "\n")
    print(path)


if __name__ == "__main__":
    main()
