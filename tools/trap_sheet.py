#!/usr/bin/env python3
"""A contact sheet of the traps, hazards and platforms: every skeleton of tools/make_trap_art.py
in each of its animations, on a grid in world space, with the icicle's sprite beside them.

Copies assets/ to a scratch folder, adds a scene that lays the pieces out under an orthographic
camera, and has the headless game draw it:

    python3 tools/trap_sheet.py [out.png] [frame]

The frame (default 12) is how far into each animation the picture is taken, at 60 frames a
second; 12 catches the bomb's blast and the pad's spring at their fullest.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# (skeleton, animation, scale) in rows, back to front as the game draws them.
ROWS = [
    [("TrapBomb", "idle", 1), ("TrapBomb", "explode", 0.7), ("TrapSaw", "idle", 1), ("TrapSawSmall", "idle", 1),
     ("TrapSpikes", "idle", 1), ("TrapMine", "idle", 1), ("TrapMace", "idle", 1), ("TrapSpikeBall", "idle", 1)],
    [("TrapMaceArm", "idle", 0.6), ("TrapHousingDown", "idle", 1), ("TrapHousingSide", "idle", 1),
     ("TrapHousingUp", "idle", 1), ("TrapSpear", "idle", 1), ("TrapCrusher", "idle", 0.9), ("TrapClaw", "idle", 1),
     ("IceCluster", "idle", 1)],
    [("IceShatter", "burst", 1.4), ("PlatformPlank", "idle", 0.6), ("PlatformLift", "idle", 0.6),
     ("PlatformCart", "idle", 0.3), ("PlatformRaft", "idle", 0.7)],
    [("SpringPad", "idle", 1), ("SpringPad", "jump", 1), ("Bridge", "idle", 0.5), ("BridgeDecor", "idle", 1)],
]
COLUMN = 2.1  # units between pieces
ROW = 2.4


def sheet_scene():
    objects = []
    for r, row in enumerate(ROWS):
        for c, (skeleton, animation, scale) in enumerate(row):
            x = -7.35 + c * COLUMN
            y = 3.4 - r * ROW
            objects.append({"name": "%s %s" % (skeleton, animation), "position": [x, y, 0],
                            "scale": [scale, scale, 1], "components": [
                                {"type": "SkeletonAnimation", "skeletonName": skeleton, "animationName": animation,
                                 "loop": True, "sortingLayer": "Object"}]})
    objects.append({"name": "IceShard sprite", "position": [7.4, -3.8, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "FX/IceShard", "sortingLayer": "Object"}]})
    return {"name": "TrapSheet", "index": 99, "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#9fc8e0"}]}] + objects}


def main():
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "trap-sheet.png")
    frame = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    with tempfile.TemporaryDirectory() as scratch:
        assets = os.path.join(scratch, "assets")
        shutil.copytree(os.path.join(ROOT, "assets"), assets)
        with open(os.path.join(assets, "scenes", "TrapSheet.json"), "w") as f:
            json.dump(sheet_scene(), f)
        subprocess.run([os.path.join(ROOT, "build", "gunline"), "--headless", "--assets", assets, "--scene",
                        "TrapSheet", "--save-dir", os.path.join(scratch, "save"), "--frames", str(frame + 2),
                        "--screenshot", "%s@%d" % (out, frame)], check=True)


if __name__ == "__main__":
    main()
