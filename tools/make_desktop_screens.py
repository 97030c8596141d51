#!/usr/bin/env python3
"""Lays out the desktop's own screens, in the look of the shop's (tools/make_shop_screens.py).

Writes assets/templates/SettingsScreen.json (the settings screen that both the menu and the
level's pause popup open), puts the pause popup into assets/scenes/GamePlay.json (resume,
settings, restart level, home) and the quit confirmation and the connection notice into
assets/templates/CoinOffer.json. Canvas pixels of the 1280x720 reference, y up. Run from the
repository root after tools/make_shop_screens.py:

    python3 tools/make_desktop_screens.py
"""

import json
import math
import os

from json_layout import dumps
from make_shop_screens import (BLUE, BLUE_TOP, GOLD, GOLD_TOP, GREEN, GREEN_TOP, INK, PANEL, PANEL_LINE,
                               PANEL_TOP, RED, RED_TOP, arc_points, button, close_button, el, ellipse, event,
                               full, gear, icon, label, plain, popup, power, shape)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
CONTROLS = ["left", "right", "jump", "shoot", "autoFire", "pause"]
CONTROL_NAMES = ["RUN LEFT", "RUN RIGHT", "JUMP", "FIRE", "AUTO-FIRE", "PAUSE"]
TOGGLES = ["FULL SCREEN", "PAUSE WHEN IN BACKGROUND", "SCREEN SHAKE", "FLASHES"]
MUTED = "#8aa0b8"
SLOT, SLOT_TOP = "#203246", "#33506c"


# --- icons ----------------------------------------------------------------------------------------------

def play_icon(name, x, y, d, color=INK):
    return icon(name, x, y, d, d, [[0.15, 0], [1, 0.5], [0.15, 1]], color)


def restart_icon(name, x, y, d, color=INK):
    pts = arc_points(0.5, 0.34, 0.5, 2 * math.pi - 0.2)
    tip = [[0.62, 0.86], [1.0, 0.72], [0.74, 0.46]]
    return el(name, x, y, d, d, [], [icon("Arc", 0, 0, d, d, pts, color), icon("Tip", 0, 0, d, d, tip, color)])


def home_icon(name, x, y, d, color=INK):
    return el(name, x, y, d, d, [], [
        icon("Roof", 0, d * 0.2, d, d * 0.6, [[0, 0.35], [0.5, 1], [1, 0.35], [0.86, 0.35], [0.5, 0.78],
                                              [0.14, 0.35]], color),
        icon("House", 0, -d * 0.18, d * 0.64, d * 0.56, [[0, 0], [0.36, 0], [0.36, 0.5], [0.64, 0.5], [0.64, 0],
                                                         [1, 0], [1, 0.82], [0.5, 1.15], [0, 0.82]], color),
    ])


def wifi_off(name, x, y, d):
    """Three waves over a dot, struck through."""
    kids = [icon("Wave%d" % k, 0, 0, d, d, arc_points(r, r - 0.09, math.pi / 4, math.pi * 3 / 4, 12, cy=0.1),
                 "#9ab8d8") for k, r in enumerate((0.5, 0.34, 0.18))]
    kids.append(ellipse("Dot", 0, -d * 0.36, d * 0.14, d * 0.14, "#9ab8d8"))
    kids.append(icon("Slash", 0, 0, d, d, [[0.12, 0.05], [0.2, 0], [0.92, 0.92], [0.84, 0.98]], "#ff6a5a", None,
                     "#5a1010", 2))
    return el(name, x, y, d, d, [], kids)


# --- the settings screen ------------------------------------------------------------------------------------

def toggle(name, x, y, index):
    """A switch: a pill whose knob sits right and green when on, left and grey when off."""
    w, h = 112, 44
    return el(name, x, y, w, h, [shape("#2a8a3a", "#5ad06a", h / 2, "#0a1118", 3, "#00000066"),
                                 {"type": "Button", "onClick": [event("OnToggle", index)],
                                  "pressedColor": [0.85, 0.85, 0.85, 1], "pressedScale": 0.95}], [
        plain("State", "ON", 0, 0, w, h, 16, INK),
        ellipse("KnobOn", w / 2 - h / 2, 0, h - 10, h - 10, "#e8eef4", "#ffffff", "#0a1118", 2),
        ellipse("KnobOff", -w / 2 + h / 2, 0, h - 10, h - 10, "#b8c2cc", "#e0e6ec", "#0a1118", 2),
    ])


def slider(name, x, y, w, message):
    h = 26
    path = "Screen/Panel/Sound/" + name
    return el(name, x, y, w, h, [shape("#0a1420", "#1a2a3a", h / 2, "#04080c", 3),
                                 {"type": "Slider", "minValue": 0, "maxValue": 100, "wholeNumbers": True,
                                  "fillRect": path + "/Fill", "handleRect": path + "/Handle",
                                  "onValueChanged": [event(message)]}], [
        {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                         "offsetMin": [4, 4], "offsetMax": [-4, -4]},
                                        shape("#e07a10", "#ffc24a", (h - 8) / 2, raycast=False)]},
        {"name": "Handle", "components": [{"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
                                           "offsetMin": [-20, -20], "offsetMax": [20, 20]},
                                          shape("#d8e0e8", "#ffffff", 20, "#0a1118", 3, "#00000066", kind="Ellipse",
                                                raycast=False)]},
    ])


def section(name, x, y, w, title, children):
    return el(name, x, y, w, 10, [], [label("Header", title, 0, 0, w, 34, 22, GOLD_TOP)] + children)


def settings_screen():
    sound = section("Sound", -280, 205, 500, "SOUND", [
        plain("MusicLabel", "MUSIC", -170, -52, 150, 40, 20, INK, "MiddleLeft"),
        slider("Music", 30, -52, 230, "OnMusicVolume"),
        plain("MusicValue", "100 %", 200, -52, 90, 40, 20, GOLD_TOP, "MiddleRight"),
        plain("EffectsLabel", "EFFECTS", -170, -108, 150, 40, 20, INK, "MiddleLeft"),
        slider("Effects", 30, -108, 230, "OnEffectsVolume"),
        plain("EffectsValue", "100 %", 200, -108, 90, 40, 20, GOLD_TOP, "MiddleRight"),
    ])
    rows = []
    for i, t in enumerate(TOGGLES):
        ry = -52 - 56 * i
        rows.append(plain("Label%d" % i, t, -90, ry, 330, 40, 19, INK, "MiddleLeft"))
        rows.append(toggle("Toggle%d" % i, 190, ry, i))
    ry = -52 - 56 * len(TOGGLES)
    rows.append(plain("LanguageLabel", "LANGUAGE", -90, ry, 330, 40, 19, INK, "MiddleLeft"))
    drop = el("Language", 150, ry, 200, 44, [shape(SLOT, SLOT_TOP, 12, "#0a1118", 3),
                                            {"type": "Dropdown", "options": ["System"],
                                             "captionText": "Screen/Panel/Play/Language/Caption",
                                             "listColor": "#1d2f5c", "itemTextColor": "#ffffff",
                                             "highlightColor": "#3d7be0", "listBorderColor": "#0b1430",
                                             "onValueChanged": [event("OnLanguage")]}], [
        plain("Caption", "System", -14, 0, 160, 40, 18, INK, "MiddleLeft"),
        icon("Arrow", 78, 0, 16, 12, [[0, 1], [1, 1], [0.5, 0]], GOLD_TOP),
    ])
    rows.append(drop)
    play = section("Play", -280, 30, 500, "SCREEN AND PLAY", rows)

    keys = [plain("KeyHead", "KEY", 0, -40, 120, 26, 15, MUTED),
            plain("AltHead", "ALTERNATIVE", 125, -40, 130, 26, 15, MUTED),
            plain("PadHead", "PAD", 240, -40, 100, 26, 15, MUTED)]
    for c, name in enumerate(CONTROL_NAMES):
        ry = -80 - 52 * c
        keys.append(plain("Name%d" % c, name, -190, ry, 170, 40, 19, INK, "MiddleLeft"))
        for s in range(2):
            keys.append(el("Slot%d_%d" % (c, s), 125 * s, ry, 115, 42,
                           [shape(SLOT, SLOT_TOP, 10, "#0a1118", 3, "#00000055"),
                            {"type": "Button", "onClick": [event("OnBindSlot", c * 2 + s)],
                             "pressedColor": [0.8, 0.8, 0.8, 1], "pressedScale": 0.95}],
                           [plain("Key", "-", 0, 0, 111, 40, 18, INK)]))
        keys.append(plain("Pad%d" % c, "-", 240, ry, 110, 40, 15, MUTED))
    keys.append(button("Reset", 20, -80 - 52 * 6 - 6, 300, 50, [event("OnResetKeys")], BLUE, BLUE_TOP,
                       "RESET TO DEFAULTS", 19))
    controls = section("Controls", 290, 205, 520, "CONTROLS", keys)

    w, h = 1160, 660
    panel = el("Panel", 0, -6, w, h, [shape(PANEL, PANEL_TOP, 24, PANEL_LINE, 4, "#00000099")], [
        el("Sheen", 0, h / 2 - 40, w - 24, 56, [shape("#ffffff10", "#ffffff22", 16, raycast=False)]),
        gear("TitleIcon", -150, h / 2 - 42, 40, GOLD_TOP),
        label("Title", "SETTINGS", 20, h / 2 - 42, 400, 56, 38, GOLD_TOP),
        close_button("Close", w / 2 - 40, h / 2 - 40, [event("Close")]),
        el("Divider", 10, -20, 4, 520, [shape("#ffffff18", None, 2, raycast=False)]),
        sound, play, controls,
        plain("Message", "", 0, -h / 2 + 28, w - 80, 34, 19, "#ffd080"),
    ])
    screen = {"name": "Screen", "components": [full(), {"type": "FocusScope", "onBack": [event("Close")],
                                                        "firstSelected": "Screen/Panel/Close"}],
              "children": [el("Cover", 0, 0, 1600, 1000, [shape("#05080cd8", radius=0)]), panel]}
    p = "Screen/Panel/"
    menu = {
        "type": "SettingsMenu",
        "screen": "Screen",
        "panel": "Screen/Panel",
        "musicSlider": p + "Sound/Music", "effectsSlider": p + "Sound/Effects",
        "musicValue": p + "Sound/MusicValue", "effectsValue": p + "Sound/EffectsValue",
        "toggles": [p + "Play/Toggle%d" % i for i in range(len(TOGGLES))],
        "language": p + "Play/Language",
        "bindSlots": [p + "Controls/Slot%d_%d" % (c, s) for c in range(6) for s in range(2)],
        "padButtons": [p + "Controls/Pad%d" % c for c in range(6)],
        "message": p + "Message",
        "onColor": "#2a8a3a", "onColorTop": "#5ad06a", "offColor": "#3a4450", "offColorTop": "#5c6a7a",
        "listenColor": "#ffc840",
    }
    return {"name": "SettingsScreen", "components": [{"type": "Canvas", "sortingOrder": 50}, full(), menu],
            "children": [screen]}


# --- the pause popup --------------------------------------------------------------------------------------------

def pause_popup():
    """The level's pause popup: a panel of four big icon buttons, each with its word under it."""
    def big(name, x, message, color, top, caption, face, target="GameController"):
        return el(name, x, -20, 150, 150, [shape(color, top, 30, "#0a1118", 4, "#00000077"),
                                           {"type": "Button", "onClick": [{"target": target, "message": message}],
                                            "pressedColor": [0.8, 0.8, 0.8, 1], "pressedScale": 0.95}],
                  [face, label("Label", caption, 0, -100, 180, 34, 22)])
    w, h = 820, 400
    panel = el("Window", 0, 10, w, h, [shape(PANEL, PANEL_TOP, 26, PANEL_LINE, 4, "#00000099")], [
        el("Sheen", 0, h / 2 - 44, w - 24, 60, [shape("#ffffff10", "#ffffff22", 18, raycast=False)]),
        el("Bars", -130, h / 2 - 46, 40, 40, [], [
            el("Left", -9, 0, 12, 36, [shape(GOLD, GOLD_TOP, 3, "#5a3a05", 2, raycast=False)]),
            el("Right", 9, 0, 12, 36, [shape(GOLD, GOLD_TOP, 3, "#5a3a05", 2, raycast=False)])]),
        label("Title", "PAUSED", 20, h / 2 - 46, 300, 60, 44, GOLD_TOP),
        big("ContinueButton", -285, "OnClickContinueBtn", GREEN, GREEN_TOP, "RESUME", play_icon("Icon", 8, 0, 64)),
        big("SettingsButton", -95, "Show", BLUE, BLUE_TOP, "SETTINGS", gear("Icon", 0, 0, 72), "SettingsScreen"),
        big("RestartButton", 95, "OnClickRestartLevel", "#b06a10", "#f0a840", "RESTART",
            restart_icon("Icon", 0, 0, 70), "Canvas/PausePopup"),
        big("HomeButton", 285, "BackToMain", RED, RED_TOP, "HOME", home_icon("Icon", 0, 0, 70)),
    ])
    return {"name": "PausePopup", "active": False,
            "components": [full(), {"type": "UiShape", "shape": "RoundedRect", "color": "#05080cb8", "cornerRadius": 0,
                                    "raycastTarget": True},
                           {"type": "FocusScope", "firstSelected": "Canvas/PausePopup/Window/ContinueButton"},
                           {"type": "PauseMenu"}],
            "children": [panel]}


def put_pause_popup():
    path = os.path.join(ROOT, "scenes", "GamePlay.json")
    with open(path) as f:
        scene = json.load(f)
    canvas = next(o for o in scene["objects"] if o.get("name") == "Canvas")
    kids = canvas["children"]
    i = next(k for k, o in enumerate(kids) if o.get("name") == "PausePopup")
    kids[i] = pause_popup()
    if not any(o.get("name") == "SettingsScreen" for o in scene["objects"]):
        scene["objects"].append({"name": "SettingsScreen", "template": "SettingsScreen"})
    write_scene(path, scene)


def write_scene(path, scene):
    # The scenes keep the layout they were written in, so that their diffs stay small.
    with open(path, "w") as f:
        f.write(json.dumps(scene, indent=1) + "\n")


# --- the menu's quit confirmation and connection notice -------------------------------------------------------

def quit_popup():
    p = popup("QuitPopup", 620, 330, "QUIT GUNLINE?", [event("ExitPopup")], [
        power("Icon", -220, 10, 70, "#ff9a80"),
        plain("Message", "Your coins, heroes and progress are saved.", 50, 10, 400, 80, 22),
        button("Stay", -120, -100, 200, 62, [event("ExitPopup")], BLUE, BLUE_TOP, "STAY", 26),
        button("Quit", 120, -100, 200, 62, [event("Quit", target="QuitPopup/Panel/Quit")], RED, RED_TOP, "QUIT", 26),
    ], title_color="#ff9a80")
    quit_btn = next(c for c in p["children"][1]["children"] if c["name"] == "Quit")
    quit_btn["components"].append({"type": "QuitGame"})
    # A canvas of its own, over the menu's bar and popups (the offer's canvas is under them).
    p["components"].insert(0, {"type": "Canvas", "sortingOrder": 45})
    return p


def connection_popup():
    close = [event("OnClickConfirmBtn", target="AdmobVideo")]
    return popup("NotiConnection", 640, 330, "NO CONNECTION", close, [
        wifi_off("Icon", -230, 10, 80),
        plain("Message", "The store page could not be opened. Please try again later.", 50, 10, 420, 90, 22),
        button("Ok", 0, -100, 200, 62, close, BLUE, BLUE_TOP, "OK", 26),
    ], title_color="#9ab8d8")


def put_menu_popups():
    path = os.path.join(ROOT, "templates", "CoinOffer.json")
    with open(path) as f:
        offer = json.load(f)
    offer["children"] = [c for c in offer["children"] if c["name"] != "QuitPopup"] + [quit_popup()]
    ads = next(c for c in offer["components"] if c["type"] == "AdsManager")
    ads["NotiPopup"] = "QuitPopup"
    with open(path, "w") as f:
        f.write(json.dumps(offer, indent=2) + "\n")

    # The connection notice stays with the countdown object, which outlives the menu.
    path = os.path.join(ROOT, "scenes", "MainScene.json")
    with open(path) as f:
        scene = json.load(f)
    video = next(o for o in scene["objects"] if o.get("name") == "AdmobVideo")
    video["components"] = [{"type": "Canvas", "sortingOrder": 60}, full(),
                           {"type": "AdmobVideo", "notiConnection": "AdmobVideo/NotiConnection"}]
    video["children"] = [connection_popup()]
    if not any(o.get("name") == "SettingsScreen" for o in scene["objects"]):
        scene["objects"].append({"name": "SettingsScreen", "template": "SettingsScreen"})
    write_scene(path, scene)


def main():
    with open(os.path.join(ROOT, "templates", "SettingsScreen.json"), "w") as f:
        f.write(dumps(settings_screen()) + "\n")
    put_pause_popup()
    put_menu_popups()


if __name__ == "__main__":
    main()
