#!/usr/bin/env python3
"""Dresses the level's popups in assets/scenes/GamePlay.json in the look of the menus' screens.

The stage-clear card, the game-over screen, the gun chooser, the shop notice, the coin notice
and the rating prompt were flat boxes: each window becomes a rounded panel with a gradient, a
dark rim and a drop shadow, each button a rounded, lit button of its own colour, and the gun
chooser's buttons show the guns' icons. Objects, names and texts stay as they are (the code
finds them by path); a flat picture a field of the code holds on to is kept, clear, under the
new shape. Run from the repository root:

    python3 tools/make_level_popups.py
"""

import colorsys
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_shop_screens import PANEL, PANEL_LINE, PANEL_TOP, shape  # noqa: E402

SCENE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scenes", "GamePlay.json")
POPUPS = ["MissionComplete", "GameOver", "AddNotiPopup", "RatePopup", "ListGunPopup", "ShopPopup"]
WINDOWS = {"MissionZone1", "Window"}
# Pictures the code reaches as Image fields (their objects keep one).
HELD = {"BackButton"}


def lighter(color):
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    r, g, b = colorsys.hsv_to_rgb(h, s * 0.75, min(1.0, v * 1.45 + 0.08))
    return "#%02x%02x%02x" % tuple(int(round(x * 255)) for x in (r, g, b))


def opaque(color):
    c = color.lstrip("#")
    return "#" + c[:6]


def dress(o, in_window=False):
    name = o.get("name", "")
    comps = o.get("components", [])
    image = next((c for c in comps if c["type"] == "Image"), None)
    is_button = any(c["type"] == "Button" for c in comps)
    dressed = any(c["type"] == "UiShape" for c in comps)
    if image and not dressed and "sprite" not in image and (name in WINDOWS or is_button):
        if name in WINDOWS:
            new = shape(PANEL, PANEL_TOP, 22, PANEL_LINE, 3, "#00000080")
        else:
            base = opaque(image.get("color", "#3a5a8a"))
            new = shape(base, lighter(base), 16, "#0a1118", 3, "#00000066")
        new["raycastTarget"] = image.get("raycastTarget", True)
        at = comps.index(image)
        if name in HELD:
            # The new shape comes first, so that presses tint it; the old picture stays, clear.
            image["color"] = "#ffffff00"
            image["raycastTarget"] = False
            comps.insert(at, new)
        else:
            comps[at] = new
    for k in o.get("children", []):
        dress(k, in_window or name in WINDOWS)


def gun_icons(popup):
    window = next(k for k in popup["children"] if k.get("name") == "Window")
    for k in window["children"]:
        n = k.get("name", "")
        if not (n.startswith("Gun") and n[3:].isdigit()):
            continue
        kids = [c for c in k.get("children", []) if c.get("name") != "Icon"]
        label = next((c for c in kids if c.get("name") == "Label"), None)
        if label:
            t = next(c for c in label["components"] if c["type"] == "Text")
            t["fontSize"] = 16
            rt = next(c for c in label["components"] if c["type"] == "RectTransform")
            rt.update({"anchorMin": [0, 0], "anchorMax": [1, 0], "offsetMin": [0, 4], "offsetMax": [0, 24]})
        icon = {"name": "Icon", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
             "offsetMin": [-40, -10], "offsetMax": [40, 30]},
            {"type": "Image", "sprite": "UI/Gun%02d" % int(n[3:]), "color": "#ffffff", "raycastTarget": False,
             "preserveAspect": True}]}
        kids.insert(0, icon)
        k["children"] = kids


def main():
    with open(SCENE) as f:
        scene = json.load(f)
    canvas = next(o for o in scene["objects"] if o.get("name") == "Canvas")
    for popup in canvas["children"]:
        if popup.get("name") in POPUPS:
            for k in popup.get("children", []):
                dress(k)
            if popup["name"] == "ListGunPopup":
                gun_icons(popup)
    # The scene keeps the layout it was written in, so that its diffs stay small.
    with open(SCENE, "w") as f:
        f.write(json.dumps(scene, indent=1) + "\n")
    print(SCENE)


if __name__ == "__main__":
    main()
