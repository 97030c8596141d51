#!/usr/bin/env python3
"""Writes the menu scene's level-select screen as a template: assets/templates/LevelSelect.json.

    python3 tools/make_level_select.py [--out assets/templates/LevelSelect.json]

The template's root carries the LevelManager (and the screen controller); below it the screen
("Screen", a canvas under the menu's own) and the popups ("Popups", a canvas over it). The 45
level buttons per difficulty and the lists the LevelManager is given are many and regular, so
they are made here rather than by hand. Places are designed in pixels of the 1280x720 screen
with y running down, and written as the canvas's anchors and offsets (y up).
"""

import argparse
import json
import os

ART = "UI/LevelSelect/"
W, H = 1280, 720
LEVELS, PER_STAGE, ZONES = 45, 15, 3

# Map nodes of the zone buttons, as the world map picture has them (see make_level_select_art).
MAP_BOX = (24, 108, 480, 608)
MAP_NODES = [(118, 176), (336, 150), (228, 380)]
GRID_BOX = (508, 108, 1256, 600)

WHITE = "#ffffff"
GOLD = "#ffd23f"
INK = "#0b1226"


def rect(box, parent, pivot=(0.5, 0.5)):
    """A RectTransform placing design box (x0, y0, x1, y1) inside the parent's design box."""
    x0, y0, x1, y1 = box
    px0, py0, px1, py1 = parent
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "offsetMin": [x0 - px0, py1 - y1], "offsetMax": [x1 - px0, py1 - y0], "pivot": list(pivot)}


def around(cx, cy, w, h):
    return (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)


class Node:
    def __init__(self, name, box, parent_box, pivot=(0.5, 0.5), active=True, scale=None):
        self.name, self.box = name, box
        self.entry = {"name": name, "components": [rect(box, parent_box, pivot)]}
        if not active:
            self.entry["active"] = False
        if scale is not None:
            self.entry["scale"] = scale
        self.children = []

    def add(self, component):
        self.entry["components"].append(component)
        return self

    def child(self, name, box, **kw):
        n = Node(name, box, self.box, **kw)
        self.children.append(n)
        return n

    def json(self):
        e = dict(self.entry)
        if self.children:
            e["children"] = [c.json() for c in self.children]
        return e


def image(sprite=None, color=None, touch=False):
    c = {"type": "Image", "raycastTarget": touch}
    if sprite:
        c["sprite"] = ART + sprite
    if color:
        c["color"] = color
    return c


def text(s, size, color=WHITE, align="MiddleCenter", outline=None, shadow=True, wrap=True):
    c = {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align, "wrap": wrap}
    if outline:
        c["outlineColor"] = outline
        c["outlineWidth"] = 2.5 if size >= 30 else 1.5
    if shadow:
        c["shadowColor"] = "#000000a0"
        c["shadowOffset"] = [0, -3 if size >= 30 else -2]
    return c


def button(message=None, argument=None, sink=True):
    c = {"type": "Button", "pressedScale": 0.95 if sink else 1, "pressedColor": "#d0d0d0"}
    if message:
        ev = {"target": ".", "message": message}
        if argument is not None:
            ev["argument"] = str(argument)
        c["onClick"] = [ev]
    return c


def label(node, name, box, s, size, **kw):
    return node.child(name, box).add(text(s, size, **kw))


def screen():
    full = (0, 0, W, H)
    s = Node("Screen", full, full)
    s.entry["components"].insert(0, {"type": "Canvas", "sortingOrder": 5})
    # The back key on the level select asks to quit, as the menu bar's quit button does.
    s.add({"type": "FocusScope", "firstSelected": "Screen/ContinueButton",
           "onBack": [{"target": ".", "message": "AskToQuit"}]})

    # A zone panel each: its backdrop and its level grid.
    zones = s.child("Zones", full)
    slots = []  # (open, active) paths per level
    for z in range(ZONES):
        zone = zones.child("Zone%d" % (z + 1), full, active=(z == 0))
        zone.child("Backdrop", full).add(image("ZoneBG%d" % (z + 1)))
        panel = zone.child("Panel", GRID_BOX).add(image("GlassPanel"))
        first = z * PER_STAGE + 1
        label(panel, "Levels", (900, 124, 1236, 174), "LEVELS %d - %d" % (first, first + PER_STAGE - 1), 22,
              color="#bcd0ff", align="MiddleRight")
        for k in range(PER_STAGE):
            n = first + k
            cx, cy = 610 + (k % 5) * 136, 240 + (k // 5) * 120
            slot = panel.child("Level%02d" % n, around(cx, cy, 112, 112))
            slot.child("Locked", around(cx, cy, 104, 104)).add(image("LevelLocked"))
            active = slot.child("Active", around(cx, cy, 156, 156), active=False)
            active.add(image("LevelHalo", touch=True)).add(button(sink=False))
            opened = slot.child("Open", around(cx, cy, 104, 104), active=False)
            opened.add(image("Level%d" % (z + 1), touch=True)).add(button())
            opened.child("Number", around(cx, cy - 5, 100, 80)).add(text(str(n), 44, outline=INK))
            base = "Screen/Zones/Zone%d/Panel/Level%02d/" % (z + 1, n)
            slots.append((base + "Open", base + "Active"))

    bar = s.child("TopBar", (0, 0, W, 96)).add(image("TopBar"))
    # The bar's right part, from x 770 on, holds the shop's coins and its heroes and shop buttons.
    label(bar, "Title", (24, 10, 300, 84), "SELECT LEVEL", 34, color=GOLD, outline=INK, align="MiddleLeft")
    drop = bar.child("Difficulty", (316, 16, 556, 76))
    drop.add(image("Dropdown", touch=True))
    drop.add({"type": "Dropdown", "options": ["Easy", "Normal", "Hard"], "captionText": "Screen/TopBar/Difficulty/Label",
              "listColor": "#1d2f5c", "itemTextColor": "#ffffff", "highlightColor": "#3d7be0", "listBorderColor": "#0b1430",
              "pressedColor": "#d0d0d0"})
    drop.child("Label", (334, 16, 500, 76)).add(text("Easy", 28, align="MiddleLeft", shadow=True))
    for name, x, w in (("Normal", 570, 84), ("Hard", 680, 56)):
        label(bar, name + "Mark", (x + 26, 20, x + 26 + w, 76), name.upper(), 17, color="#8fa3cc", align="MiddleLeft")
        bar.child("Lock%s" % name, around(x + 12, 48, 22, 26)).add(image("LockSmall"))

    # The world map with the zone buttons on it, their locks and the hero's marker.
    world = s.child("Map", MAP_BOX).add(image("WorldMap"))
    label(world, "Title", (44, 118, 460, 160), "WORLD MAP", 28, color=GOLD, outline=INK)
    stages, locks = [], []
    for z, (nx, ny) in enumerate(MAP_NODES):
        cx, cy = MAP_BOX[0] + nx, MAP_BOX[1] + ny
        label(world, "ZoneName%d" % (z + 1), around(cx, cy - 70, 160, 30), "Zone %d" % (z + 1), 22, outline=INK)
        zone_button = button()
        zone_button["disabledColor"] = "#d8d8d8"  # the locked emblem is grey already: keep it solid
        world.child("Stage%d" % (z + 1), around(cx, cy, 112, 112)).add(image("ZoneLocked%d" % (z + 1), touch=True)).add(zone_button)
        world.child("StageLock%d" % (z + 1), around(cx + 36, cy + 34, 44, 52)).add(image("Lock"))
        stages.append("Screen/Map/Stage%d" % (z + 1))
        locks.append("Screen/Map/StageLock%d" % (z + 1))
    cx, cy = MAP_BOX[0] + MAP_NODES[0][0], MAP_BOX[1] + MAP_NODES[0][1]
    world.child("player (1)", (cx - 27, cy + 36, cx + 27, cy + 106), pivot=(0.5, 1)).add(image("HeroMarker"))

    label(s, "NameZone", (540, 124, 900, 174), "Zone 1", 36, color=GOLD, outline=INK, align="MiddleLeft")

    # The bottom: where the player is (a tag that bobs) and the way on.
    # (The shop's debug button sits at the lower left and its chosen hero stands at the lower right.)
    tag = s.child("ProgressTag", (124, 628, 424, 688)).add(image("Tag"))
    label(tag, "Label", (144, 628, 270, 688), "STAGE", 24, color=INK, shadow=False, align="MiddleLeft")
    label(tag, "NumStageTxt", (250, 628, 300, 688), "1", 30, color=INK, shadow=False, align="MiddleRight")
    label(tag, "NumLevelTxt", (306, 628, 396, 688), " - 1", 30, color=INK, shadow=False, align="MiddleLeft")
    s.child("ContinueGlow", around(900, 660, 420, 170)).add(image("Glow"))
    go = s.child("ContinueButton", around(900, 658, 300, 88)).add(image("ButtonGreen", touch=True)).add(button("NextTap"))
    go.child("Label", around(900, 652, 280, 70)).add(text("CONTINUE", 34, outline="#1b5e20"))
    return s, slots, stages, locks


def popups():
    full = (0, 0, W, H)
    p = Node("Popups", full, full)
    p.entry["components"].insert(0, {"type": "Canvas", "sortingOrder": 30})

    cp = p.child("CheckpointPopup", full, scale=[0, 0, 1])
    cp.add({"type": "FocusScope", "onBack": [{"target": ".", "message": "OnClickBackBtn"}],
            "firstSelected": "Popups/CheckpointPopup/ContinueButton"})
    cp.child("Cover", (-W, -H, 2 * W, 2 * H)).add(image(color="#000000a8", touch=True))
    win = (210, 70, 1070, 660)
    cp.child("Window", win).add(image("Window"))
    rib = cp.child("Ribbon", around(640, 78, 520, 92)).add(image("Ribbon"))
    label(rib, "NameZoneDetail", (400, 36, 880, 104), "Zone 1", 40, outline="#5a0d0d")
    cp.child("CloseButton", around(1052, 100, 68, 68)).add(image("ButtonClose", touch=True)).add(button("OnClickBackBtn"))
    label(cp, "StageLabel", (300, 142, 470, 196), "STAGE", 26, color="#bcd0ff", align="MiddleRight")
    label(cp, "StageID", (484, 136, 560, 200), "1", 44, color=GOLD, outline=INK, align="MiddleLeft")
    label(cp, "LevelLabel", (640, 142, 810, 196), "LEVEL", 26, color="#bcd0ff", align="MiddleRight")
    label(cp, "LevelID", (824, 136, 900, 200), "1", 44, color=GOLD, outline=INK, align="MiddleLeft")

    label(cp, "MissionsTitle", (250, 204, 780, 240), "MISSIONS", 24, color=GOLD, align="MiddleLeft", outline=INK)
    marks = []
    for i in range(3):
        y = 246 + i * 74
        m = cp.child("Mission%d" % (i + 1), (240, y, 780, y + 62)).add(image("MissionRow"))
        m.child("Slot", around(276, y + 31, 46, 46)).add(image("StarOff"))
        m.child("Done", around(276, y + 31, 46, 46), active=False).add(image("StarOn"))
        m.child("Text", (312, y, 770, y + 62)).add(text("", 24, align="MiddleLeft"))
        marks.append("Popups/CheckpointPopup/Mission%d/Done" % (i + 1))

    label(cp, "LivesTitle", (808, 204, 1044, 240), "LIVES", 24, color=GOLD, align="MiddleLeft", outline=INK)
    hearts = []
    for i in range(5):
        cx = 831 + i * 48
        cp.child("Life%dSlot" % (i + 1), around(cx, 272, 46, 42)).add(image("HeartOff"))
        cp.child("Life%d" % (i + 1), around(cx, 272, 46, 42)).add(image("HeartOn"))
        hearts.append("Popups/CheckpointPopup/Life%d" % (i + 1))
    label(cp, "WeaponTitle", (808, 304, 1044, 340), "WEAPON", 24, color=GOLD, align="MiddleLeft", outline=INK)
    frame = cp.child("WeaponFrame", (808, 344, 1044, 494)).add(image("WeaponFrame"))
    guns = []
    for g in range(7):
        frame.child("Gun%d" % (g + 1), around(926, 419, 180, 84), active=(g == 0)).add(image("Gun%d" % (g + 1)))
        guns.append("Popups/CheckpointPopup/WeaponFrame/Gun%d" % (g + 1))

    cp.child("BackButtonSelect", around(290, 574, 84, 84)).add(image("ButtonPrev", touch=True)).add(button("BackBtnSelect"))
    restart = cp.child("RestartButton", around(470, 572, 230, 80)).add(image("ButtonOrange", touch=True)).add(button("OnClickRestart"))
    restart.child("Label", around(470, 566, 220, 64)).add(text("RESTART", 30, outline="#7a3a00"))
    go = cp.child("ContinueButton", around(754, 570, 300, 88)).add(image("ButtonGreen", touch=True)).add(button("OnClickContinueBtn"))
    go.child("Label", around(754, 564, 280, 70)).add(text("CONTINUE", 34, outline="#1b5e20"))
    cp.child("NextButtonSelect", around(990, 574, 84, 84)).add(image("ButtonNext", touch=True)).add(button("NextBtnSelect"))

    noti = p.child("NotiLevelPopup", full, scale=[0, 0, 1])
    noti.add({"type": "FocusScope", "onBack": [{"target": ".", "message": "OnClickYes"}],
              "firstSelected": "Popups/NotiLevelPopup/YesButton"})
    noti.child("Cover", (-W, -H, 2 * W, 2 * H)).add(image(color="#000000a8", touch=True))
    noti.child("Window", (310, 195, 970, 525)).add(image("SmallWindow"))
    noti.child("Lock", around(640, 200, 88, 104)).add(image("LockBig"))
    label(noti, "Message", (360, 262, 920, 420), "", 30)
    yes = noti.child("YesButton", around(640, 462, 180, 72)).add(image("ButtonBlue", touch=True)).add(button("OnClickYes"))
    yes.child("Label", around(640, 456, 170, 60)).add(text("OK", 32, outline="#0d2a66"))
    return p, marks, hearts, guns


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "assets", "templates", "LevelSelect.json"))
    args = ap.parse_args()

    scr, slots, stages, locks = screen()
    pop, marks, hearts, guns = popups()
    manager = {
        "type": "LevelManager",
        "dropdownLevel": "Screen/TopBar/Difficulty",
        "lockobject": ["Screen/TopBar/LockNormal", "Screen/TopBar/LockHard"],
        "popupNotiLevel": "Popups/NotiLevelPopup",
        "notiReward": "Popups/NotiLevelPopup/Message",
        "level_unlock": [o for o, _ in slots],
        "level_active": [a for _, a in slots],
        "stage": stages,
        "ActiveBtn": [ART + "Zone%d" % (z + 1) for z in range(ZONES)],
        "UnActiveBtn": [ART + "ZoneLocked%d" % (z + 1) for z in range(ZONES)],
        "LockStage": locks,
        "player": "Screen/Map/player (1)",
        "StageBtn": "fx_stage_select",
        "ListZone": ["Screen/Zones/Zone%d" % (z + 1) for z in range(ZONES)],
        "NameZone": "Screen/NameZone",
        "NameZoneDetail": "Popups/CheckpointPopup/Ribbon/NameZoneDetail",
        "NumStageTxt": "Screen/ProgressTag/NumStageTxt",
        "NumLevelTxt": "Screen/ProgressTag/NumLevelTxt",
        "StageID": "Popups/CheckpointPopup/StageID",
        "LevelID": "Popups/CheckpointPopup/LevelID",
        "CheckpointPopup": "Popups/CheckpointPopup",
        "BackButtonSelect": "Popups/CheckpointPopup/BackButtonSelect",
        "NextButtonSelect": "Popups/CheckpointPopup/NextButtonSelect",
        "completeLogo": marks,
        "ListCurrentHP": hearts,
        "ListCurrentWeapon": guns,
        "HiddenGameObject": [],
        "bgFillText": "Screen/ProgressTag",
        "bgBtnWatchVideo": "Screen/ContinueGlow",
    }
    root = {"name": "LevelManager", "components": [manager, {"type": "UIController"}],
            "children": [scr.json(), pop.json()]}
    with open(args.out, "w") as f:
        json.dump(root, f, indent=1)
        f.write("\n")
    print("wrote", args.out)


if __name__ == "__main__":
    main()
