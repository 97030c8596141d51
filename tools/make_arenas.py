#!/usr/bin/env python3
"""Writes the boss levels (assets/levels/level05.tmx, level40.tmx, ...) as Tiled maps.

    python3 tools/make_arenas.py [--out assets/levels] [--only 5]

A boss level is a short run in (a few troops, crates and coins, revive points), then the arena:
its entry (an "IamCheckFightBoss" trigger as tall as the map, which becomes a wall behind the
hero, plays the warning and frames the arena with the camera), a "BossFightCheckpoint" a few
columns in, and the boss itself, waiting switched off on layer "Miniboss" until the entry wakes
it. There is no exit: beating the boss ends the level.

Each arena is one function below that lays out its level with the shared `arena()` helper and
returns it; ARENAS maps level numbers to them. Add an arena by writing its function and one
line in ARENAS. The maps are plain Tiled files and can be tuned in Tiled afterwards; running
this again overwrites the levels it makes, and only those.

The camera frames the arena from the entry to "Lock (1)": its width (about 25 columns) sets the
zoom, which the entry clamps to an orthographic size of 4.5 ... 7.2.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_levels import BASE, HEIGHT, Level  # noqa: E402

ARENA_WIDTH = 26   # columns from the entry to the level's right end
RUN_IN = 64        # columns of the run before the entry
BOSS_MUSIC = "Boss_Fight"


def zone_of(n):
    return (n - 1) // 15 + 1


class Arena(Level):
    """A boss level: the run in, the entry, the arena; the markers every level has but no exit."""

    def __init__(self, n, run_in=RUN_IN, arena_width=ARENA_WIDTH, music=BOSS_MUSIC):
        super().__init__(f"level{n:02d}", run_in + arena_width, music)
        self.n = n
        self.entry_x = run_in
        self.zone = zone_of(n)

    @property
    def arena_left(self):
        return self.entry_x + 1

    @property
    def arena_right(self):
        return self.width - 2   # the end wall's first column

    def boss(self, kind, x, props=None):
        """The boss standing on the arena floor at column x: a boss template's root is the
        middle of its feet, so the marker is a point on the floor's surface (a point, not a
        rectangle, so that the level build leaves the boss's own collider as it is)."""
        return self.obj("Enemies", kind, x, self.top(x), 0, 0, kind, props)

    def zone_box(self, kind, x0, x1, y0=None, h=6):
        """A trigger zone from column x0 to x1 (a template of class `kind`, sized by the rect);
        laid out after finish_arena, which puts the level's own markers first. Its name must not
        contain "Box", which the level build would take for a crate."""
        y = BASE if y0 is None else y0
        return self.marker("Zone" + kind.replace("Box", ""), (x0 + x1) / 2, y, x1 - x0, h, kind)

    def finish_arena(self, checkpoints):
        """The markers and end walls, the entry and the arena checkpoint (no exit)."""
        w = self.width
        for c in range(0, 2):
            self.steel[c] = HEIGHT - BASE
        for c in range(w - 2, w):
            self.steel[c] = HEIGHT - BASE
        assert self.groups["Markers"] == [], "markers are laid out here, the backdrop first"
        self.marker("Backdrop", 0.5, 0, 1, 1)
        self.marker("SpawnPoint", 4.5, BASE, 1, 1, "SpawnPoint")
        self.marker("Lock0", 2.5, BASE, 1, 1)
        for x in checkpoints:
            self.checkpoint(x)
        # Deep enough that the entry's rays down from the boss (10 units) find the arena floor,
        # not the kill zone, when the camera is placed.
        self.marker("DeathLine", w / 2, -9, w + 20, 1, "DeathLine")
        self.marker("IamCheckFightBoss", self.entry_x + 0.5, 0, 1, HEIGHT, "IamCheckFightBoss")
        self.marker("BossFightCheckpoint", self.entry_x + 3.5, 0, 1, HEIGHT, "BossFightCheckpoint")
        self.marker("Lock (1)", w - 2.5, BASE, 1, 1)

    def tmx(self):
        text = super().tmx()
        tiles = f"../tiles/zone{self.zone}.tsx"
        here = os.path.dirname(os.path.abspath(__file__))
        if self.zone != 1 and os.path.exists(os.path.join(here, "..", "assets", "tiles", f"zone{self.zone}.tsx")):
            text = text.replace("../tiles/zone1.tsx", tiles)
        return text


def run_in(lv, troops, snipers=(), boxes=(), coins=()):
    """The way to the arena: troops and snipers at columns, crates, coin rows (x, height, n)."""
    for x, kind in troops:
        lv.enemy(kind, x)
    for x, kind in snipers:
        lv.enemy(kind, x)
    for x in boxes:
        lv.box(x)
    for x, y, n in coins:
        lv.coins(x, y, n)


# --- the arenas ------------------------------------------------------------------------------------

def level05():
    """Zone 1's boss: the iron giant, standing at the arena's far end."""
    lv = Arena(5)
    lv.gap(22, 3)
    lv.step(36, 2, 1)
    lv.gap(48, 3)
    run_in(lv, troops=[(14, "Ground01"), (30, "Ground02"), (42, "Ground03"), (56, "Ground02")],
           snipers=[(37, "Sniper")], boxes=[18, 52], coins=[(8, 1.5, 3), (22, 3, 2), (48, 3, 2)])
    lv.boss("BigBoss01", lv.arena_right - 6)
    lv.finish_arena(checkpoints=[6, 34, lv.entry_x - 4])
    return lv


def level35():
    """Zone 3's heavy trooper: it roars, sprays its gatling, sends homing rockets and charges the
    length of the yard until it slams into a wall; the hero leaps it when it comes."""
    lv = Arena(35)
    lv.gap(16, 3)
    lv.step(30, 2, 1)
    lv.gap(42, 3)
    run_in(lv, troops=[(10, "Ground04"), (24, "Ground07"), (36, "Ground05"), (50, "Ground08")],
           snipers=[(31, "Sniper03")], boxes=[20, 54], coins=[(6, 1.5, 3), (16, 3, 2), (42, 3, 2)])
    lv.boss("SuperSoldier", lv.arena_right - 4)
def level10():
    """Zone 1's second boss: the siege crawler at the arena's far end; beaten, it gives way to
    its gunship, which glides 15 columns back and forth over the arena."""
    lv = Arena(10)
    lv.gap(18, 3)
    lv.step(30, 2, 1)
    lv.gap(44, 3)
    run_in(lv, troops=[(12, "Ground01"), (26, "Ground03"), (38, "Ground02"), (52, "Ground01"), (58, "Ground03")],
           snipers=[(31, "Sniper")], boxes=[15, 48], coins=[(6, 1.5, 3), (18, 3, 2), (44, 3, 2)])
    # The far wall comes two columns in, so that the crawler (and the gunship it becomes) stands
    # against it, whole in the arena's view, with no room behind it.
    wall = lv.arena_right - 2
    for c in range(wall, lv.arena_right):
        lv.steel[c] = HEIGHT - BASE
    lv.boss("Boss02_01", wall - 2.9)
    lv.finish_arena(checkpoints=[6, 28, lv.entry_x - 4])
    return lv


def level15():
    """The end of zone 1: a gantry over the arena whose six hands patrol its rail and strike,
    four crystals on the floor below; break them (or the hands, then the hammer that drops in)
    and the war machine climbs out of the wreck."""
    lv = Arena(15)
    lv.gap(16, 3)
    lv.step(28, 2, 2)
    lv.gap(40, 3)
    lv.step(50, 3, 1)
    run_in(lv, troops=[(10, "Ground02"), (24, "Ground03"), (36, "Ground01"), (46, "Ground02"), (57, "Ground03")],
           snipers=[(29, "Sniper"), (51, "Sniper")], boxes=[13, 44, 55],
           coins=[(6, 1.5, 3), (16, 3, 2), (40, 3, 2), (50, 2.5, 2)])
    # The far wall comes two columns in: the war machine climbs out pressed against it (no room
    # behind it), whole in view.
    wall = lv.arena_right - 2
    for c in range(wall, lv.arena_right):
        lv.steel[c] = HEIGHT - BASE
    lv.boss("Boss03_01", wall - 1.8)
    lv.finish_arena(checkpoints=[6, 26, lv.entry_x - 4])
    # The left end of the hands' patrol.
    lv.marker("BossFight", lv.arena_left + 2.5, lv.top(lv.arena_left + 2), 1, 1, "BossFight")
    return lv


def level40():
    """Zone 3's fortress core: a machine hovering just inside the arena, hurt only through the
    glowing core under it. The hero comes in under it and turns to fight: close by (the red
    zone) it rakes the floor with its tri-shot, farther off (the blue zone) it drops its crusher
    from the ceiling, and beyond both it creeps toward the hero."""
    lv = Arena(40)
    lv.gap(20, 3)
    lv.step(32, 2, 2)
    lv.gap(46, 4)
    run_in(lv, troops=[(12, "Ground05"), (28, "Ground08"), (40, "Ground09"), (54, "Ground10")],
           snipers=[(33, "Sniper04")], boxes=[16, 52], coins=[(8, 1.5, 3), (20, 3, 2), (46, 3, 3)])
    boss_x = lv.entry_x + 4
    lv.boss("BossManager", boss_x)
    lv.finish_arena(checkpoints=[6, 30, lv.entry_x - 4])
    lv.zone_box("RedBox", boss_x + 1, boss_x + 6)
    lv.zone_box("BlueBox", boss_x + 6, boss_x + 12)
    return lv


def level45():
    """The last level: the war robot waits at the far end of the fortress yard. It walks the
    hero down, sweeps the floor and the air above with its beams and, hurt, bursts bullets all
    round."""
    lv = Arena(45)
    lv.gap(18, 3)
    lv.step(28, 2, 2)
    lv.gap(40, 4)
    lv.step(50, 2, 1)
    run_in(lv, troops=[(12, "Ground07"), (24, "Ground09"), (36, "Ground10"), (46, "Ground08"), (56, "Ground10")],
           snipers=[(29, "Sniper04"), (51, "Sniper03")], boxes=[14, 44],
           coins=[(8, 1.5, 3), (18, 3, 2), (40, 3, 3), (58, 1.5, 3)])
    lv.boss("Terminator", lv.arena_right - 4)
    lv.finish_arena(checkpoints=[6, 26, 48, lv.entry_x - 4])
    return lv


# Zone 2's arenas: desert and ruins, khaki troops on the way in.

def body_boss(lv, kind, x, w, h):
    """A boss whose template's root is the middle of its body: the marker is its body's rect
    standing on the floor at column x (the level build gives the body's collider that size)."""
    return lv.obj("Enemies", kind, x, lv.top(x), w, h, kind)


def level20():
    """The king slime's pit-free sand floor: it sits at the far end, throws arcing blobs, calls
    troops down and, hurt, drops on the hero from above; there is room to run under its arcs."""
    lv = Arena(20)
    lv.gap(18, 2)
    lv.step(30, 2, 1)
    lv.gap(44, 3)
    lv.step(54, 3, 2)
    run_in(lv, troops=[(12, "Ground04"), (26, "Ground05"), (38, "Ground02"), (50, "Ground04"),
                       (60, "Ground07")],
           snipers=[(31, "Sniper01"), (55, "Sniper")], boxes=[22, 48],
           coins=[(8, 1.5, 3), (18, 3, 2), (44, 3, 2), (54, 4, 2)])
    body_boss(lv, "KingSlime", lv.arena_right - 6, 3.8, 3.3)
    lv.finish_arena(checkpoints=[6, 36, lv.entry_x - 4])
    return lv


def level25():
    """Mr. O's yard: a flat stretch to walk and fight on, his cannon rounds flying at waist
    height and his shells coming down on where the hero stands."""
    lv = Arena(25)
    lv.gap(16, 3)
    lv.step(28, 2, 2)
    lv.gap(40, 2)
    lv.step(50, 2, 1)
    run_in(lv, troops=[(10, "Ground05"), (24, "Ground07"), (34, "Ground03"), (46, "Ground02"),
                       (58, "Ground05")],
           snipers=[(29, "Sniper03"), (51, "Sniper01")], boxes=[20, 44, 56],
           coins=[(8, 1.5, 3), (16, 3, 2), (40, 3, 2), (50, 3, 2)])
    body_boss(lv, "MrO", lv.arena_right - 6, 1.8, 3.5)
    lv.finish_arena(checkpoints=[6, 32, lv.entry_x - 4])
    return lv


def level30():
    """The end of zone 2: a long run through the ruins to the sand king's floor, where it walks,
    spits fans, strikes with its tail and, hurt, sweeps its laser."""
    lv = Arena(30, run_in=72, arena_width=28)
    lv.gap(14, 3)
    lv.step(24, 2, 1)
    lv.gap(34, 3)
    lv.step(44, 3, 2)
    lv.gap(56, 4)
    run_in(lv, troops=[(10, "Ground02"), (20, "Ground07"), (30, "Ground04"), (40, "Ground05"),
                       (50, "Ground07"), (62, "Ground02"), (66, "Ground04")],
           snipers=[(25, "Sniper03"), (45, "Sniper01")], boxes=[18, 38, 52],
           coins=[(8, 1.5, 3), (14, 3, 2), (34, 3, 2), (56, 3, 3)])
    body_boss(lv, "Sandking", lv.arena_right - 7, 3.3, 1.3)
    lv.finish_arena(checkpoints=[6, 30, 52, lv.entry_x - 4])
    return lv


ARENAS = {5: level05, 10: level10, 15: level15, 20: level20, 25: level25, 30: level30, 35: level35, 40: level40,
          45: level45}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "assets", "levels"))
    parser.add_argument("--only", type=int, choices=sorted(ARENAS))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for n, make in sorted(ARENAS.items()):
        if args.only and n != args.only:
            continue
        lv = make()
        path = os.path.join(args.out, f"{lv.name}.tmx")
        with open(path, "w", encoding="utf-8") as f:
            f.write(lv.tmx())
        print(f"wrote {path}: {lv.width} columns, entry at {lv.entry_x}")


if __name__ == "__main__":
    main()
