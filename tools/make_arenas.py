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
try:  # the map model the zones' levels are written with, with a tileset per zone
    from levels.kit import BASE, HEIGHT, Level  # noqa: E402
    ZONED_TILESETS = True
except ImportError:  # the older single-file model, zone 1's tiles only
    from make_levels import BASE, HEIGHT, Level  # noqa: E402
    ZONED_TILESETS = False

ARENA_WIDTH = 26   # columns from the entry to the level's right end
RUN_IN = 64        # columns of the run before the entry
BOSS_MUSIC = "Boss_Fight"


def zone_of(n):
    return (n - 1) // 15 + 1


class Arena(Level):
    """A boss level: the run in, the entry, the arena; the markers every level has but no exit."""

    def __init__(self, n, run_in=RUN_IN, arena_width=ARENA_WIDTH, music=BOSS_MUSIC):
        self.n = n
        self.entry_x = run_in
        self.zone = zone_of(n)
        if ZONED_TILESETS:
            super().__init__(f"level{n:02d}", run_in + arena_width, tileset=f"zone{self.zone}", music=music)
        else:
            super().__init__(f"level{n:02d}", run_in + arena_width, music=music)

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
    lv.finish_arena(checkpoints=[6, 28, lv.entry_x - 4])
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


ARENAS = {5: level05, 35: level35, 40: level40, 45: level45}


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
