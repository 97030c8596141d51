#!/usr/bin/env python3
"""A contact sheet of skeletons: one row per skeleton, one column per animation, drawn by the
headless game on a plain sky so that outlines and glows can be judged.

    python3 tools/skeleton_sheet.py OUT.png FRAME SKELETON[:ppu[:lift[:anim,...]]] ...

FRAME is how far into each animation (looping) the picture is taken, at 60 frames a second; ppu
is the row's pixels per unit (default 30) and lift how many units above the row's foot the
skeleton's origin stands (default 0); a list of animations draws only those. Copies assets/ to a scratch folder for the sheet's
scene and leaves the repository untouched.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def sheet_scene(rows):
    """rows: (skeleton, ppu, lift, animations[, skin]) each."""
    objects = [{"name": "Sky", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]},
        {"type": "Image", "color": [0.62, 0.8, 0.92, 1]}]}]
    height = 720 / len(rows)
    for r, (name, ppu, lift, animations, *skin) in enumerate(rows):
        width = 1280 / max(1, len(animations))
        for a, anim in enumerate(animations):
            x, y = width * (a + 0.5), 720 - height * (r + 1) + 12 + lift * ppu
            objects.append({"name": "%s %s" % (name, anim), "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                 "offsetMin": [x - 5, y - 5], "offsetMax": [x + 5, y + 5]},
                dict({"type": "SkeletonAnimation", "skeletonName": name, "animationName": anim, "loop": True},
                     **({"initialSkin": skin[0]} if skin else {})),
                {"type": "SkeletonGraphic", "pixelsPerUnit": ppu}]})
    return {"name": "SkeletonSheet", "index": 99, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Canvas", "components": [
            {"type": "Canvas"},
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}],
         "children": objects}]}


def draw(out, frame, rows):
    """Has the headless game draw the rows' sheet into out at that frame."""
    with tempfile.TemporaryDirectory() as scratch:
        assets = os.path.join(scratch, "assets")
        shutil.copytree(os.path.join(ROOT, "assets"), assets)
        with open(os.path.join(assets, "scenes", "SkeletonSheet.json"), "w") as f:
            json.dump(sheet_scene(rows), f)
        subprocess.run([os.path.join(ROOT, "build", "gunline"), "--headless", "--assets", os.path.abspath(assets),
                        "--scene", "SkeletonSheet", "--save-dir", os.path.join(scratch, "save"), "--frames",
                        str(frame + 2), "--screenshot", "%s@%d" % (os.path.abspath(out), frame)], check=True)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    out = os.path.abspath(sys.argv[1])
    frame = int(sys.argv[2])
    rows = []
    for arg in sys.argv[3:]:
        name, _, rest = arg.partition(":")
        ppu, _, rest = rest.partition(":")
        lift, _, only = rest.partition(":")
        with open(os.path.join(ROOT, "assets", "skeletons", name + ".json")) as f:
            animations = list(json.load(f)["animations"])
        if only:
            animations = [a for a in only.split(",") if a in animations]
        rows.append((name, float(ppu or 30), float(lift or 0), animations))
    draw(out, frame, rows)

if __name__ == "__main__":
    main()
