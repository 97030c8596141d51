#!/usr/bin/env python3
"""A contact sheet of the king slime, Mr. O and the sand king: one row per boss, one column per
animation, drawn by the headless game from a scratch copy of assets/ (as tools/hero_sheet.py does):

    python3 tools/boss3_sheet.py [out.png] [frame]

The frame (default 30) is how far into each animation the picture is taken, at 60 frames a second.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
BOSSES = [
    ("KingSlime", 30, ["idle", "yawn", "attack", "spawn", "teleport01", "teleport02", "die"]),
    ("MrO", 30, ["appear", "idle", "move", "back", "shoot", "shoot_up", "attack", "die"]),
    ("Sandking", 36, ["appear", "idle", "move", "move_back", "turn_around01", "turn_around02", "attack_shoot",
                      "attack_tail", "attack_laser", "die"]),
]


def sheet_scene():
    objects = []
    for row, (name, ppu, animations) in enumerate(BOSSES):
        for col, anim in enumerate(animations):
            x, y = 80 + col * 124, 110 + (2 - row) * 230
            objects.append({"name": "%s %s" % (name, anim), "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                 "offsetMin": [x - 5, y - 5], "offsetMax": [x + 5, y + 5]},
                {"type": "SkeletonAnimation", "skeletonName": name, "animationName": anim, "loop": True},
                {"type": "SkeletonGraphic", "pixelsPerUnit": ppu}]})
    return {"name": "Boss3Sheet", "index": 98, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Canvas", "components": [
            {"type": "Canvas"},
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}],
         "children": objects}]}


def main():
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "boss3-sheet.png")
    frame = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    with tempfile.TemporaryDirectory() as scratch:
        assets = os.path.join(scratch, "assets")
        shutil.copytree(os.path.join(ROOT, "assets"), assets)
        with open(os.path.join(assets, "scenes", "Boss3Sheet.json"), "w") as f:
            json.dump(sheet_scene(), f)
        subprocess.run([os.path.join(ROOT, "build", "gunline"), "--headless", "--assets", assets, "--scene",
                        "Boss3Sheet", "--save-dir", os.path.join(scratch, "save"), "--frames", str(frame + 2),
                        "--screenshot", "%s@%d" % (out, frame)], check=True)


if __name__ == "__main__":
    main()
