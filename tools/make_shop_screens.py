#!/usr/bin/env python3
"""Lays out the menu's shop screens as templates.

Writes assets/templates/MenuShop.json (the menu bar, the coin bar, the heroes popup with its
weapon upgrade and firing demo, the shop popup and its three tabs, the buy, confirm, notice,
coin and debug popups, with the MainController and ShopManager that drive them) and the small
templates it instantiates at run time (DebugLevelBtn, DemoPellet, DemoFragment, UnlockBurst).
Canvas pixels of the 1280x720 reference, y up. Run from the repository root:

    python3 tools/make_shop_screens.py
"""

import math
import os

from json_layout import dumps

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "templates")
HEROES = 6
WEAPONS = 6
HERO_NAMES = ["RANGER", "BLAZE", "ECHO", "BRUTUS", "NOVA", "VOLT"]
GUN_NAMES = ["MACHINE GUN", "FLAME THROWER", "SONIC RIFLE", "SHOTGUN", "GRENADE LAUNCHER", "LASER CANNON"]

GOLD, GOLD_TOP = "#f0a020", "#ffe070"
PANEL, PANEL_TOP, PANEL_LINE = "#16222e", "#2a4058", "#0a1118"
CARD, CARD_TOP = "#203246", "#33506c"
GREEN, GREEN_TOP = "#2a8a3a", "#5ad06a"
RED, RED_TOP = "#b02828", "#f06048"
BLUE, BLUE_TOP = "#2456a0", "#4a8ae0"
INK = "#f4f7fb"


# --- building blocks -----------------------------------------------------------------------------

def rt(x, y, w, h, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "offsetMin": [x - w / 2, y - h / 2], "offsetMax": [x + w / 2, y + h / 2]}


def full():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0],
            "offsetMax": [0, 0]}


def el(name, x, y, w, h, comps=(), children=(), anchor=(0.5, 0.5), pivot=None, **kw):
    r = rt(x, y, w, h, anchor)
    if pivot:
        # The box stays where x, y, w, h put it; the pivot (what moves and scales it) is elsewhere.
        r["pivot"] = list(pivot)
    o = {"name": name, "components": [r] + list(comps)}
    if children:
        o["children"] = list(children)
    o.update(kw)
    return o


def shape(color, top=None, radius=14, line=None, width=0, shadow=None, kind="RoundedRect", points=None,
          raycast=True):
    s = {"type": "UiShape", "shape": kind, "color": color, "cornerRadius": radius, "raycastTarget": raycast}
    if top:
        s["gradient"] = True
        s["colorTop"] = top
    if line and width:
        s["outlineColor"] = line
        s["outlineWidth"] = width
    if shadow:
        s["shadowColor"] = shadow
    if points:
        s["points"] = points
    return s


def text(s, size=24, color=INK, align="MiddleCenter", wrap=True):
    return {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align, "wrap": wrap}


def label(name, s, x, y, w, h, size=24, color=INK, align="MiddleCenter", shadow=True, wrap=True):
    """A text with a soft drop shadow under it."""
    kids = []
    if shadow:
        kids.append(el("Shadow", 2, -3, w, h, [text(s, size, "#00000088", align, wrap)]))
    return el(name, x, y, w, h, [text(s, size, color, align, wrap)], kids) if not shadow else \
        el(name, x, y, w, h, [], kids + [el("Text", 0, 0, w, h, [text(s, size, color, align, wrap)])])


def plain(name, s, x, y, w, h, size=24, color=INK, align="MiddleCenter", wrap=True):
    return el(name, x, y, w, h, [text(s, size, color, align, wrap)])


def event(message, argument=None, target="."):
    e = {"target": target, "message": message}
    if argument is not None:
        e["argument"] = str(argument)
    return e


def button(name, x, y, w, h, events, color=BLUE, top=BLUE_TOP, caption=None, size=24, children=(), radius=16,
           anchor=(0.5, 0.5)):
    kids = list(children)
    if caption:
        kids.append(label("Label", caption, 0, 0, w, h, size))
    return el(name, x, y, w, h, [shape(color, top, radius, "#0a1118", 3, "#00000066"),
                                  {"type": "Button", "onClick": events, "pressedColor": [0.8, 0.8, 0.8, 1]}],
              kids, anchor)


def icon(name, x, y, w, h, points, color=INK, top=None, line=None, width=0):
    return el(name, x, y, w, h, [shape(color, top, 0, line, width, kind="Polygon", points=points, raycast=False)])


def ellipse(name, x, y, w, h, color, top=None, line=None, width=0, children=()):
    return el(name, x, y, w, h, [shape(color, top, 0, line, width, kind="Ellipse", raycast=False)], children)


def coin(name, x, y, d):
    return ellipse(name, x, y, d, d, "#d08a10", "#ffe060", "#5a3a05", 2,
                   [ellipse("Inner", 0, 0, d * 0.62, d * 0.62, "#f0b020", "#fff0a0", "#a06a10", 1.5)])


def skeleton(name, x, y, skel, ppu, skin=None, anim="idle", comps=(), children=(), active=True, w=10, h=10):
    a = {"type": "SkeletonAnimation", "skeletonName": skel, "animationName": anim, "loop": True}
    if skin:
        a["initialSkin"] = skin
    o = el(name, x, y, w, h, [a, {"type": "SkeletonGraphic", "pixelsPerUnit": ppu}] + list(comps), children)
    if not active:
        o["active"] = False
    return o


def cross(name, x, y, d, color=INK):
    t = 0.12
    a = [[t, 0], [0.5, 0.5 - t], [1 - t, 0], [1, t], [0.5 + t, 0.5], [1, 1 - t], [1 - t, 1], [0.5, 0.5 + t],
         [t, 1], [0, 1 - t], [0.5 - t, 0.5], [0, t]]
    return icon(name, x, y, d, d, a, color)


def close_button(name, x, y, events):
    return button(name, x, y, 60, 60, events, RED, RED_TOP, radius=30, children=[cross("X", 0, 0, 26)])


def gear(name, x, y, d, color=INK):
    """A cog: eight teeth round a wheel with a hole."""
    pts = []
    for i in range(32):
        a = math.pi * 2 * i / 32
        r = 0.5 if (i // 2) % 2 == 0 else 0.38
        pts.append([round(0.5 + r * math.cos(a), 3), round(0.5 + r * math.sin(a), 3)])
    return el(name, x, y, d, d, [], [icon("Wheel", 0, 0, d, d, pts, color),
                                     ellipse("Hole", 0, 0, d * 0.34, d * 0.34, "#1a2836")])


def arc_points(outer, inner, a0, a1, steps=20, cx=0.5, cy=0.5):
    pts = []
    for i in range(steps + 1):
        a = a0 + (a1 - a0) * i / steps
        pts.append([round(cx + outer * math.cos(a), 3), round(cy + outer * math.sin(a), 3)])
    for i in range(steps, -1, -1):
        a = a0 + (a1 - a0) * i / steps
        pts.append([round(cx + inner * math.cos(a), 3), round(cy + inner * math.sin(a), 3)])
    return pts


def power(name, x, y, d, color=INK):
    """The power sign: a broken ring and its bar."""
    gap = 0.55
    return el(name, x, y, d, d, [], [
        icon("Ring", 0, -d * 0.04, d * 0.9, d * 0.9, arc_points(0.5, 0.36, math.pi / 2 + gap, math.pi * 2.5 - gap),
             color),
        el("Bar", 0, d * 0.16, d * 0.14, d * 0.5, [shape(color, None, d * 0.07, raycast=False)]),
    ])


def star(name, x, y, d, color=GOLD_TOP):
    pts = []
    for i in range(10):
        a = math.pi / 2 + math.pi * i / 5
        r = 0.5 if i % 2 == 0 else 0.21
        pts.append([round(0.5 + r * math.cos(a), 3), round(0.5 + r * math.sin(a), 3)])
    return icon(name, x, y, d, d, pts, color, "#fff6c0", "#6a4208", 2)


def lock_icon(name, x, y, d):
    return el(name, x, y, d, d, [], [
        ellipse("Shackle", 0, d * 0.2, d * 0.56, d * 0.62, "#00000000", None, "#c8ccd4", d * 0.1),
        el("Body", 0, -d * 0.12, d * 0.8, d * 0.56, [shape("#8a8f98", "#d8dce4", 6, "#202428", 2, raycast=False)]),
        ellipse("Hole", 0, -d * 0.1, d * 0.14, d * 0.14, "#202428"),
    ])


def star_points(n, inner):
    import math
    pts = []
    for i in range(2 * n):
        r = 0.5 if i % 2 == 0 else 0.5 * inner
        a = math.pi * i / n + math.pi / 2
        pts.append([round(0.5 + r * math.cos(a), 4), round(0.5 + r * math.sin(a), 4)])
    return pts


def popup(name, w, h, title, close_events, children, x=640, y=350, title_color=GOLD_TOP, back_events=None):
    """A popup: a dimming cover and a rounded panel with its title, hidden (scale 0) at start.
    The back key does what its close button does, or back_events where it has no close button."""
    panel = el("Panel", 0, 0, w, h, [shape(PANEL, PANEL_TOP, 22, PANEL_LINE, 4, "#00000099")],
               [el("Sheen", 0, h / 2 - 40, w - 24, 56, [shape("#ffffff10", "#ffffff22", 16, raycast=False)]),
                label("Title", title, 0, h / 2 - 42, w - 160, 56, 38, title_color)]
               + ([close_button("Close", w / 2 - 40, h / 2 - 40, close_events)] if close_events else [])
               + list(children))
    # The keys and the pad work the open popup only; its back key does what its close button does.
    scope = {"type": "FocusScope"}
    if close_events or back_events:
        scope["onBack"] = close_events or back_events
    return {"name": name, "scale": [0, 0, 1],
            "components": [rt(x - 640, y - 360, 1280, 720), scope],
            "children": [el("Cover", 0, 0, 1600, 1000, [shape("#05080ccc", radius=0)]), panel]}


# --- the heroes popup --------------------------------------------------------------------------------

def hero_card(i):
    kids = [
        ellipse("Spot", 0, -30, 110, 40, "#00000055"),
        skeleton("Portrait", 0, -48, "Hero%d" % (i + 1), 40, "gun0%d" % (i + 1)),
        label("Name", HERO_NAMES[i], 0, -62, 140, 26, 18),
        el("Ready", 52, 52, 30, 30, [shape(GREEN, GREEN_TOP, 15, "#0a2a10", 2, raycast=False)],
           [icon("Tick", 0, 0, 18, 18, [[0, 0.5], [0.15, 0.62], [0.4, 0.35], [0.85, 0.9], [1, 0.78], [0.4, 0.1]])],
           active=(i == 0)),
    ]
    if i > 0:
        kids.append(button("Lock", 0, 0, 150, 150, [event("OnClickBuyCharacterBtn", i)], "#0a1018dd", "#1a2430dd",
                           radius=16, children=[lock_icon("Padlock", 0, 22, 52), coin("Coin", -34, -38, 24),
                                                label("Price", "2000", 12, -38, 80, 28, 22, GOLD_TOP)]))
    return el("Hero%d" % i, -505 + (i % 2) * 160, 150 - (i // 2) * 160, 150, 150,
              [shape(CARD, CARD_TOP, 16, "#0a1118", 3),
               {"type": "Button", "onClick": [event("OnClickSelectCharacter", i)]}], kids)


def gun_button(w):
    return el("Gun%d" % w, 230 + (w % 3) * 140, 182 - (w // 3) * 106, 124, 96,
              [shape(CARD, CARD_TOP, 14, "#0a1118", 3), {"type": "Button", "onClick": [event("OnClickSelectGun", w)]}],
              [el("BG", 0, 0, 84, 84, [shape("#33506c", None, 0, kind="Polygon", points=star_points(10, 0.78),
                                             raycast=False)]),
               skeleton("Icon", 0, 0, "GunIcons", 78, "gun0%d" % (w + 1)),
               skeleton("Upgrade", 0, 0, "UpgradeEffect", 60, anim="",
                        comps=[{"type": "SkeletonAnimController"}], active=False)])


def hero_popup():
    demo = el("DemoStage", 0, 0, 8.6, 2.3, [], [
        el("Floor", 0, -1.05, 8.6, 0.2, [shape("#2a3a4c", "#3a5068", 0.05, raycast=False)]),
        skeleton("DemoHero", -3.4, -0.95, "Hero1", 0.78, "gun01", comps=[{"type": "SkeletonAnimController"}]),
        el("FirePoint", -2.46, 0.4, 0.1, 0.1),
        el("Bullet", -2.46, 0.4, 0.34, 0.1, [shape("#ffb020", "#ffffff", 0.05, raycast=False), ], active=False),
        el("Flame", -2.46 + 1.25, 0.4, 2.5, 0.6,
           [shape("#f04010", "#ffd040", 0.3, kind="Polygon", raycast=False,
                  points=[[0, 0.4], [0.3, 0.1], [0.7, 0.0], [1, 0.25], [0.85, 0.55], [1, 0.8], [0.6, 1.0],
                          [0.3, 0.85], [0, 0.6]])], active=False, pivot=(0, 0.5)),
        el("Wave", -2.46, 0.4, 0.3, 0.7, [shape("#40e0ff66", "#e0ffffff", 0, "#a0ffff", 0.06, kind="Ellipse",
                                               raycast=False)], active=False),
        el("Grenade", -2.46, 0.4, 0.26, 0.26, [shape("#3a5a2a", "#80b050", 0, "#102010", 0.04, kind="Ellipse",
                                                     raycast=False)], active=False),
        el("Beam", -2.46 + 2.5, 0.4, 5.0, 0.16, [shape("#c040ff", "#ffffff", 0.08, "#ff90ff", 0.04, raycast=False)],
           active=False, pivot=(0, 0.5)),
    ], scale=[46, 46, 1])
    hero_stage = [
        el("BgRotate", -60, 60, 400, 400, [shape("#ffd04018", "#ffd04030", 0, kind="Polygon", points=star_points(16, 0.35),
                                                 raycast=False)]),
        ellipse("Platform", -60, -122, 250, 54, "#0c141c", "#2a4058", "#3a5a7a", 3),
        skeleton("HeroAnim", -60, -118, "Hero1", 92, "gun01"),
        label("HeroName", "RANGER", -60, -160, 300, 34, 28, GOLD_TOP, shadow=False),
        el("OwnWeapon", -60, 205, 230, 36, [shape(GOLD, GOLD_TOP, 18, "#4a2a00", 2, raycast=False)],
           [label("Label", "OWN WEAPON BONUS", 0, 0, 230, 36, 17, "#2a1800", shadow=False)]),
        el("Demo", -60, -228, 410, 112, [shape("#0a121a", "#18283a", 12, "#3a5068", 2, raycast=False)], [demo]),
    ]
    weapons = [gun_button(w) for w in range(WEAPONS)]
    weapons.append(el("DefaultGun", 230, 234, 70, 24, [shape(GOLD, GOLD_TOP, 12, "#4a2a00", 2, raycast=False)],
                      [label("Label", "HERO", 0, 0, 70, 24, 15, "#2a1800", shadow=False)]))
    info = el("Info", 370, -130, 410, 280, [shape("#0e1822", "#1a2a3a", 14, "#3a5068", 2, raycast=False)], [
        label("GunName", "MACHINE GUN", 0, 114, 380, 36, 26, GOLD_TOP, shadow=False),
        plain("Description", "", 0, 44, 384, 100, 15, "#c8d4e0", "UpperLeft"),
        plain("LevelCaption", "LEVEL", -140, -26, 100, 24, 16, "#8aa0b8"),
        label("Level", "1", -140, -54, 100, 34, 30, shadow=False),
        plain("LevelMax", "/ 20", -86, -58, 50, 24, 16, "#8aa0b8"),
        plain("DameCaption", "DAMAGE", 40, -26, 120, 24, 16, "#8aa0b8"),
        label("Dame", "10", 40, -54, 120, 34, 30, "#ff9060", shadow=False),
        button("UpgradeBtn", 0, -104, 300, 60, [event("OnClickUpGradeBtn")], GREEN, GREEN_TOP, children=[
            label("Caption", "UPGRADE", -50, 0, 160, 40, 24), coin("Coin", 52, 0, 28),
            label("Price", "200", 104, 0, 80, 40, 24, GOLD_TOP, shadow=False)]),
    ])
    cards = [hero_card(i) for i in range(HEROES)]
    return popup("HeroPopup", 1200, 600, "HEROES", [event("OnClickBackMainBtn", 1)],
                 cards + hero_stage + weapons + [info], y=340)


# --- the shop popup -------------------------------------------------------------------------------------

def shop_hero_card(i):
    return el("Hero%d" % i, -475 + i * 190, -62, 178, 376, [shape(CARD, CARD_TOP, 18, "#0a1118", 3, raycast=False)], [
        ellipse("Glow", 0, 40, 160, 160, "#ffffff0a", "#ffffff20"),
        ellipse("Spot", 0, -70, 130, 36, "#00000066"),
        skeleton("Hero", 0, -70, "Hero%d" % (i + 1), 64, "gun0%d" % (i + 1)),
        label("Name", HERO_NAMES[i], 0, 158, 170, 34, 26, GOLD_TOP),
        plain("Weapon", GUN_NAMES[i], 0, 128, 170, 24, 14, "#a8bccf"),
        button("Buy", 0, -142, 150, 56, [event("OnClickBuyCharacterBtn", i)], GREEN, GREEN_TOP, children=[
            coin("Coin", -40, 0, 26), label("Price", "2000", 14, 0, 90, 40, 24, GOLD_TOP)]),
        el("Owned", 0, -142, 156, 60, [shape("#1a2a38", "#24384a", 18, "#5ad06a", 3, raycast=True)],
           [label("Label", "OWNED", 0, 0, 150, 40, 22, "#7aff8a")], active=(i == 0)),
    ])


def shop_gun_card(w):
    return el("Gun%d" % w, -380 + (w % 3) * 380, 45 - (w // 3) * 200, 360, 186,
              [shape(CARD, CARD_TOP, 18, "#0a1118", 3, raycast=False)], [
                  el("Back", -100, 10, 120, 120, [shape("#ffffff0c", "#ffffff1c", 0, kind="Polygon",
                                                       points=star_points(10, 0.78), raycast=False)]),
                  skeleton("Icon", -100, 10, "GunIcons", 84, "gun0%d" % (w + 1)),
                  label("Name", GUN_NAMES[w], 60, 60, 220, 30, 20, GOLD_TOP),
                  label("Level", "LV 1", 10, 14, 100, 30, 22, shadow=False),
                  plain("DameCaption", "DMG", 78, 14, 56, 24, 16, "#8aa0b8", "MiddleRight"),
                  label("Dame", "10", 146, 14, 64, 30, 22, "#ff9060", "MiddleLeft", shadow=False),
                  button("Upgrade", 60, -50, 220, 56, [event("OnClickSelectGun", w), event("OnClickUpGradeBtn")],
                         GREEN, GREEN_TOP, children=[coin("Coin", -54, 0, 26),
                                                     label("Price", "200", 12, 0, 100, 40, 24, GOLD_TOP, shadow=False)]),
              ])


def info_card(x, title, body, icon_kids):
    return el("Card", x, -62, 340, 376, [shape(CARD, CARD_TOP, 18, "#0a1118", 3, raycast=False)],
              [el("Icon", 0, 90, 120, 120, [], icon_kids), label("Title", title, 0, -10, 300, 40, 26, GOLD_TOP),
               plain("Body", body, 0, -100, 290, 120, 18, "#c8d4e0")])


def shop_popup():
    tabs = []
    for i, (caption, msg) in enumerate((("HEROES", "OnClickHeroesBtn"), ("COINS", "OnClickCoinBtn"),
                                        ("WEAPONS", "OnClickBulletBtn"))):
        tabs.append(button("Tab%d" % i, -300 + i * 300, 190, 270, 60, [event(msg)], "#2a3c52", "#5a7a9a",
                           caption, 24))
    heroes = el("HeroesTab", 0, 0, 1200, 600, [], [shop_hero_card(i) for i in range(HEROES)])
    coins_tab = el("CoinsTab", 0, 0, 1200, 600, [], [
        info_card(-380, "LEVELS", "Every coin you pick up in a level is yours at once.",
                  [coin("Coin", -20, -10, 70), coin("Coin2", 24, 14, 70)]),
        info_card(0, "MISSIONS", "Each level has three missions. Finish them to win coins.",
                  [el("Star", 0, 0, 110, 110, [shape(GOLD, GOLD_TOP, 0, "#5a3a05", 3, kind="Polygon",
                                                     points=star_points(5, 0.45), raycast=False)])]),
        info_card(380, "SPEND", "Buy new heroes and upgrade every weapon up to level 20.",
                  [skeleton("Gun", 0, 0, "GunIcons", 90, "gun06")]),
    ], active=False)
    guns_tab = el("WeaponsTab", 0, 0, 1200, 600, [], [shop_gun_card(w) for w in range(WEAPONS)] +
                  [plain("Owner", "WEAPONS OF RANGER", 0, -273, 600, 30, 20, "#a8bccf")], active=False)
    return popup("ShopPopup", 1200, 600, "SHOP", [event("OnClickBackGunPopup")],
                 [heroes, coins_tab, guns_tab] + tabs, y=340)


# --- small popups -------------------------------------------------------------------------------------------

def buy_popup():
    guns = []
    for i in range(HEROES):
        guns.append(el("Gun%d" % i, 120, -58, 260, 120, [], [
            skeleton("Icon", 0, 20, "GunIcons", 100, "gun0%d" % (i + 1)),
            plain("Name", GUN_NAMES[i], 0, -40, 260, 26, 18, "#a8bccf")], active=(i == 0)))
    return popup("HeroBuyPopup", 700, 480, "NEW HERO", [event("CloseHeroBuy")], [
        el("Burst", -150, -20, 330, 330, [shape("#60e0ff14", "#60e0ff30", 0, kind="Polygon",
                                                points=star_points(14, 0.4), raycast=False)]),
        ellipse("Glow", -150, -30, 240, 240, "#ffffff08", "#ffffff1c"),
        ellipse("Spot", -150, -150, 200, 50, "#00000066"),
        skeleton("Hero", -150, -148, "Hero2", 100, "gun02"),
        label("Name", "BLAZE", 120, 120, 300, 50, 40, INK, shadow=False),
        el("Guns", 0, 0, 10, 10, [], guns),
        el("PriceBox", 120, 40, 220, 50, [shape("#0a1018", "#1a2430", 14, "#3a5068", 2, raycast=False)],
           [coin("Coin", -62, 0, 30), label("Price", "2000", 20, 0, 120, 40, 28, GOLD_TOP, shadow=False)]),
        button("Buy", 120, -170, 240, 64, [event("OnClickBuy")], GREEN, GREEN_TOP, "BUY", 28),
    ])


def title_popup():
    return popup("TitlePopup", 620, 320, "UNLOCK HERO", None, [
        plain("Message", "Unlock this hero?", 0, 20, 520, 60, 26),
        button("Yes", -120, -100, 200, 60, [event("OnClickYesBtn")], GREEN, GREEN_TOP, "YES", 26),
        button("No", 120, -100, 200, 60, [event("OnClickNoBtn")], RED, RED_TOP, "NO", 26),
    ], back_events=[event("OnClickNoBtn")])


def noti_popup():
    return popup("NotiPopup", 620, 320, "NOT ENOUGH COINS", None, [
        coin("Coin", -220, 10, 64),
        plain("Message", "Collect coins in the levels and finish missions to earn more.", 40, 10, 420, 90, 22),
        button("Ok", 0, -100, 200, 60, [event("ExitNotiPopup")], BLUE, BLUE_TOP, "OK", 26),
    ], title_color="#ff8a70", back_events=[event("ExitNotiPopup")])


def rate_popup():
    """The rating prompt: its texts come from the player's language (XMLRate)."""
    p = popup("RatePopup", 760, 440, "Rate me 5 stars", [event("OnNoThanks")], [
        el("Stars", 0, 110, 300, 60, [], [star("Star%d" % i, -120 + 60 * i, 0, 52 if i == 2 else 44)
                                          for i in range(5)]),
        plain("Message", "", 0, 10, 660, 130, 19),
        button("Dislike", -240, -150, 210, 60, [event("OnDislikeButton")], "#3a4a5a", "#5a6e84",
               children=[plain("Label", "Dislike it", 0, 0, 200, 56, 20)]),
        button("NoThanks", 0, -150, 210, 60, [event("OnNoThanks")], BLUE, BLUE_TOP,
               children=[plain("Label", "No, thanks", 0, 0, 200, 56, 20)]),
        button("RateMe", 240, -150, 210, 60, [event("OnRateMeButton")], GREEN, GREEN_TOP,
               children=[plain("Label", "Rate me 5 stars", 0, 0, 200, 56, 19)]),
    ])
    # The title changes with the language: one text that draws its own shadow.
    panel = p["children"][1]
    title = text("Rate me 5 stars", 34, GOLD_TOP)
    title.update({"shadowColor": "#00000088", "shadowOffset": [2, -3]})
    panel["children"] = [el("Title", 0, 440 / 2 - 42, 600, 56, [title]) if c["name"] == "Title" else c
                         for c in panel["children"]]
    return p


def coin_popup():
    return popup("CoinPopup", 620, 340, "COINS", [event("CloseCoinPopup")], [
        coin("Coin", 0, 40, 90),
        plain("Message", "Coins come from the levels and their missions.", 0, -70, 520, 60, 22),
    ])


def debug_room():
    return popup("DebugRoom", 900, 600, "DEBUG ROOM", [event("OnClickBackMainBtn", 2)], [
        plain("LevelsCaption", "PLAY A LEVEL", 0, 200, 400, 30, 20, "#8aa0b8"),
        el("Levels", -220, 150, 10, 10),
        button("TestBossMap", -190, -150, 330, 60, [event("PlayTestMap")], "#6a3a8a", "#9a60c0", "TEST BOSS MAP", 22),
        button("TestEnemy", 190, -150, 330, 60, [event("PlayTestEnemy")], "#6a3a8a", "#9a60c0", "TEST ENEMIES", 22),
        plain("TestMapNote", "", 0, -205, 820, 30, 17, "#ffb080"),
        button("BackToTitle", 0, -255, 300, 50, [event("OnClickBackBtn")], "#3a4a5a", "#5a6e84", "BACK TO TITLE", 20),
    ], y=360)


# --- the menu's bars ----------------------------------------------------------------------------------------

def menu_bar():
    person = [ellipse("Head", 0, 12, 22, 24, INK), icon("Body", 0, -12, 40, 22,
                                                          [[0, 0], [1, 0], [0.85, 0.8], [0.5, 1], [0.15, 0.8]])]
    bag = [el("Handle", 0, 14, 22, 22, [shape("#00000000", None, 11, INK, 4, raycast=False)]),
           icon("Bag", 0, -6, 38, 30, [[0, 0], [1, 0], [0.9, 1], [0.1, 1]])]
    speaker = [[0.05, 0.32], [0.3, 0.32], [0.55, 0.05], [0.55, 0.95], [0.3, 0.68], [0.05, 0.68]]
    waves = [[0.66, 0.3], [0.74, 0.24], [0.86, 0.5], [0.74, 0.76], [0.66, 0.7], [0.75, 0.5]]
    wave2 = [[0.8, 0.16], [0.88, 0.1], [1.0, 0.5], [0.88, 0.9], [0.8, 0.84], [0.92, 0.5]]
    return el("MenuBar", 0, 0, 1280, 720, [], [
        button("HeroesBtn", 1046, 676, 100, 76, [event("OnCliclHeroesBtn")], BLUE, BLUE_TOP, children=[
            el("Icon", 0, 10, 44, 44, [], person), plain("Caption", "HEROES", 0, -24, 100, 20, 14)],
            anchor=(0, 0)),
        button("ShopBtn", 1154, 676, 100, 76, [event("OnClickShopGun")], GREEN, GREEN_TOP, children=[
            el("Icon", 0, 10, 44, 44, [], bag), plain("Caption", "SHOP", 0, -24, 100, 20, 14)],
            anchor=(0, 0)),
        button("VolumeOnBtn", 1240, 676, 64, 64, [event("OnClickVolumeOffBtn")], "#3a4a5a", "#5a6e84", radius=32,
               children=[icon("Speaker", -4, 0, 30, 30, speaker), icon("Wave", -4, 0, 30, 30, waves),
                         icon("Wave2", -4, 0, 30, 30, wave2)], anchor=(0, 0)),
        button("VolumeOffBtn", 1240, 676, 64, 64, [event("OnClickVolumeOnBtn")], "#5a3a3a", "#8a5a5a", radius=32,
               children=[icon("Speaker", -6, 0, 30, 30, speaker), cross("Off", 12, 0, 18, "#ff9090")],
               anchor=(0, 0)),
        button("DebugBtn", 452, 62, 58, 34, [event("OnClickDebugRoom")], "#2a3440", "#3e4c5c", "DEBUG", 12,
               radius=10, anchor=(0, 0)),
        # The desktop's corner: quit (with its confirmation) and the settings.
        button("QuitBtn", 36, 38, 54, 54, [event("OnClickQuitBtn")], RED, RED_TOP, radius=27,
               children=[power("Icon", 0, 0, 30)], anchor=(0, 0)),
        button("SettingsBtn", 96, 38, 54, 54, [event("OnClickSettingsBtn")], "#3a4a5a", "#5a6e84", radius=27,
               children=[gear("Icon", 0, 0, 34)], anchor=(0, 0)),
        button("RateBtn", 1090, 44, 60, 60, [event("ShowRateGame")], "#8a5a10", GOLD, radius=30,
               children=[star("Icon", 0, 2, 40)], anchor=(0, 0)),
        el("SelectedHero", 1200, 60, 10, 10, [], [
            ellipse("Spot", 0, 0, 120, 32, "#00000066"),
            skeleton("Hero", 0, 2, "Hero1", 52, "gun05")], anchor=(0, 0)),
    ])


def coin_bar():
    return el("CoinBar", 874, 676, 196, 56, [shape("#0e1822", "#24384a", 28, "#0a1118", 3, "#00000066",
                                                    raycast=False)], [
        coin("Coin", -70, 0, 38),
        label("Coins", "0", 6, 0, 110, 40, 26, GOLD_TOP, "MiddleLeft", shadow=False),
        button("Add", 80, 0, 36, 36, [event("SwitchShopPopup")], GREEN, GREEN_TOP, radius=18,
               children=[icon("Plus", 0, 0, 18, 18, [[0.38, 0], [0.62, 0], [0.62, 0.38], [1, 0.38], [1, 0.62],
                                                       [0.62, 0.62], [0.62, 1], [0.38, 1], [0.38, 0.62], [0, 0.62],
                                                       [0, 0.38], [0.38, 0.38]])]),
    ], anchor=(0, 0))


# --- the controller's references --------------------------------------------------------------------------------

def controller():
    hp = "HeroPopup/Panel/"
    sp = "ShopPopup/Panel/"
    stage = hp + "Demo/DemoStage/"
    return {
        "type": "MainController",
        "defaultGunOffset": 52,
        "CharacterList": ["Hero%d" % (i + 1) for i in range(HEROES)],
        "CharacterAnim": hp + "HeroAnim",
        "ShowHeroAnimSelected": "MenuBar/SelectedHero/Hero",
        "DemoCharacterShoot": stage + "DemoHero",
        "HeroAnim": "HeroBuyPopup/Panel/Hero",
        "SkeletonCharacterShoot": stage + "DemoHero",
        "ListHeroesBtn": [hp + "Hero%d" % i for i in range(HEROES)],
        "ListCharacterBtn": [sp + "HeroesTab/Hero%d/Buy" % i for i in range(HEROES)],
        "ListGunBtn": [hp + "Gun%d" % w for w in range(WEAPONS)],
        "ListBGGunBtn": [hp + "Gun%d/BG" % w for w in range(WEAPONS)],
        "CharacterActiveList": [hp + "Hero%d/Ready" % i for i in range(HEROES)],
        "CharacterLockList": [""] + [hp + "Hero%d/Lock" % i for i in range(1, HEROES)],
        "CharacterOwnedList": [sp + "HeroesTab/Hero%d/Owned" % i for i in range(HEROES)],
        "ActiveHeroBtn": "#7a5a14", "UnActiveHeroBtn": CARD,
        "ActiveGunBtn": "#ffc840", "UnActiveGunBtn": "#33506c",
        "effectDefaultGun": hp + "DefaultGun",
        "effectDefaultPlayer": hp + "OwnWeapon",
        "effectUpgrade": [hp + "Gun%d/Upgrade" % w for w in range(WEAPONS)],
        "effectUnlock": "UnlockBurst",
        "UnlockHero": hp + "UnlockHero",
        "ListBulletDemo": [stage + n for n in ("Bullet", "Flame", "Wave")] + [""] + [stage + "Grenade", "",
                                                                                    stage + "Beam"],
        "pelletDemo": "DemoPellet",
        "fragmentDemo": "DemoFragment",
        "FirePointDemo": stage + "FirePoint",
        "InfoGun": hp + "Info/Description",
        "TxtPrice": hp + "Info/UpgradeBtn/Price",
        "TxtLevel": hp + "Info/Level",
        "TxtDame": hp + "Info/Dame",
        "NameGun": hp + "Info/GunName",
        "NameHeroSelected": hp + "HeroName",
        "NameHeroGuns": sp + "WeaponsTab/Owner",
        "CoinPlayer": "CoinBar/Coins",
        "NameCharacter": "HeroBuyPopup/Panel/Name",
        "PriceHero": "HeroBuyPopup/Panel/PriceBox/Price",
        "ListGunLevelTxt": [sp + "WeaponsTab/Gun%d/Level" % w for w in range(WEAPONS)],
        "ListGunDameTxt": [sp + "WeaponsTab/Gun%d/Dame" % w for w in range(WEAPONS)],
        "ListGunPriceTxt": [sp + "WeaponsTab/Gun%d/Upgrade/Price" % w for w in range(WEAPONS)],
        "ListGun": ["HeroBuyPopup/Panel/Guns/Gun%d" % i for i in range(HEROES)],
        "heroPopup": "HeroPopup",
        "ShopPopup": "ShopPopup",
        "HeroBuyPopup": "HeroBuyPopup",
        "TitlePopup": "TitlePopup",
        "notiPopup": "NotiPopup",
        "coinPopup": "CoinPopup",
        "DebugRoom": "DebugRoom",
        "BgRotate": hp + "BgRotate",
        "volumeOnBtn": "MenuBar/VolumeOnBtn",
        "volumeOffBtn": "MenuBar/VolumeOffBtn",
        "ratePopup": "RatePopup",
        "rateMessageTxt": "RatePopup/Panel/Message",
        "rateTitleTxt": "RatePopup/Panel/Title",
        "rateDislikeTxt": "RatePopup/Panel/Dislike/Label",
        "rateNoThanksTxt": "RatePopup/Panel/NoThanks/Label",
        "rateFiveStarTxt": "RatePopup/Panel/RateMe/Label",
        "btnLevel": "DebugLevelBtn",
        "listLevelContent": "DebugRoom/Panel/Levels",
    }


def shop_manager():
    sp = "ShopPopup/Panel/"
    return {"type": "ShopManager", "selectedColor": "#2a8a3a", "idleColor": "#2a3c52", "ListButton": [sp + "Tab%d" % i for i in range(3)],
            "list": [sp + "HeroesTab", sp + "CoinsTab", sp + "WeaponsTab"]}


def menu_shop():
    hp = hero_popup()
    # The unlock burst plays over the heroes popup.
    hp["children"][1]["children"].append(skeleton("UnlockHero", -60, 0, "UnlockHero", 140, anim="",
                                                  comps=[{"type": "SkeletonAnimController"}], active=False))
    return {"name": "MenuShop", "components": [{"type": "Canvas", "sortingOrder": 20}, full(), controller(),
                                                shop_manager()],
            "children": [menu_bar(), hp, shop_popup(), buy_popup(), title_popup(), coin_popup(), debug_room(),
                         noti_popup(), coin_bar(), rate_popup()]}


def small_templates():
    level_btn = button("DebugLevelBtn", 0, 0, 56, 48, [], "#2a5a8a", "#4a8ac0", "1", 22, radius=10)
    pellet = {"name": "DemoPellet", "components": [rt(0, 0, 0.24, 0.24), shape("#ffc030", "#ffffff", 0, "#a05000", 0.04,
                                                                                kind="Ellipse", raycast=False),
                                                    {"type": "DemoBullet"}]}
    fragment = {"name": "DemoFragment", "components": [rt(0, 0, 0.18, 0.18), shape("#ff8030", "#ffe080", 0, "#802000",
                                                                                    0.03, kind="Ellipse",
                                                                                    raycast=False),
                                                        {"type": "DemoBullet"}]}
    burst = skeleton("UnlockBurst", 0, 0, "UnlockHero", 90, anim="unlock")
    burst["components"][1]["loop"] = False
    return {"DebugLevelBtn": level_btn, "DemoPellet": pellet, "DemoFragment": fragment, "UnlockBurst": burst}


def write(name, doc):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(dumps(doc) + "\n")


def main():
    write("MenuShop", menu_shop())
    for name, doc in small_templates().items():
        write(name, doc)


if __name__ == "__main__":
    main()
