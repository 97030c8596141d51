#!/usr/bin/env python3
"""A contact sheet of the six heroes: one row per hero, one column per animation.

Copies assets/ to a scratch folder, adds a scene that shows every hero in every animation on a
canvas, and has the headless game draw it:

    python3 tools/hero_sheet.py [out.png] [frame]

The frame (default 19) is how far into each animation the picture is taken, at 60 frames a second.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ANIMATIONS = ["idle", "move", "jump_X3", "landing", "fire", "dead", "victory2"]


def sheet_scene():
    objects = []
    for h in range(6):
        for a, name in enumerate(ANIMATIONS):
            x, y = 90 + a * 180, 40 + h * 115
            objects.append({"name": "Hero%d %s" % (h + 1, name), "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                 "offsetMin": [x - 5, y - 5], "offsetMax": [x + 5, y + 5]},
                {"type": "SkeletonAnimation", "skeletonName": "Hero%d" % (h + 1), "initialSkin": "gun0%d" % (h + 1),
                 "animationName": name, "loop": True},
                {"type": "SkeletonGraphic", "pixelsPerUnit": 42}]})
    return {"name": "HeroSheet", "index": 99, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Canvas", "components": [
            {"type": "Canvas"},
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}],
         "children": objects}]}


def main():
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "hero-sheet.png")
    frame = int(sys.argv[2]) if len(sys.argv) > 2 else 19
    with tempfile.TemporaryDirectory() as scratch:
        assets = os.path.join(scratch, "assets")
        shutil.copytree(os.path.join(ROOT, "assets"), assets)
        with open(os.path.join(assets, "scenes", "HeroSheet.json"), "w") as f:
            json.dump(sheet_scene(), f)
        subprocess.run([os.path.join(ROOT, "build", "gunline"), "--headless", "--assets", assets, "--scene",
                        "HeroSheet", "--save-dir", os.path.join(scratch, "save"), "--frames", str(frame + 2),
                        "--screenshot", "%s@%d" % (out, frame)], check=True)


if __name__ == "__main__":
    main()
