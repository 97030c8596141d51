#!/usr/bin/env python3
"""A contact sheet of the bosses and their pieces: one row per skeleton, one column per
animation, each frozen at the same moment.

Copies assets/ to a scratch folder, adds a scene that shows every boss skeleton in every
animation on a canvas, and has the headless game draw it:

    python3 tools/boss_sheet.py [out.png] [frame]

The frame (default 30) is how far into each animation the picture is taken, at 60 frames a second.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_boss_art import ART  # noqa: E402

CELL_W = 116  # canvas pixels per animation column; rows share the screen's height
BIG = ("BigBoss01", "BossManager")  # drawn about 7 units tall, the others about 3.5


def rows():
    out = []
    cell_h = 720 / len(ART)
    for name, make in sorted(ART.items()):
        rig = make()
        height = 7 if name in BIG else 3.6
        out.append((name, list(rig.animations), cell_h * 0.9 / height))
    return out


def sheet_scene():
    objects = []
    table = rows()
    cell_h = 720 / len(table)
    for r, (name, anims, ppu) in enumerate(table):
        for a, anim in enumerate(anims):
            x, y = 60 + a * CELL_W, 720 - (r + 1) * cell_h + 6
            objects.append({"name": "%s %s" % (name, anim), "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                 "offsetMin": [x - 5, y - 5], "offsetMax": [x + 5, y + 5]},
                {"type": "SkeletonAnimation", "skeletonName": name, "animationName": anim, "loop": True},
                {"type": "SkeletonGraphic", "pixelsPerUnit": ppu}]})
    return {"name": "BossSheet", "index": 99, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Canvas", "components": [
            {"type": "Canvas"},
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}],
         "children": objects}]}


def main():
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "boss-sheet.png")
    frame = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    with tempfile.TemporaryDirectory() as scratch:
        assets = os.path.join(scratch, "assets")
        shutil.copytree(os.path.join(ROOT, "assets"), assets)
        with open(os.path.join(assets, "scenes", "BossSheet.json"), "w") as f:
            json.dump(sheet_scene(), f)
        subprocess.run([os.path.join(ROOT, "build", "gunline"), "--headless", "--assets", assets, "--scene",
                        "BossSheet", "--save-dir", os.path.join(scratch, "save"), "--frames", str(frame + 2),
                        "--screenshot", "%s@%d" % (out, frame)], check=True)


if __name__ == "__main__":
    main()
