"""The level tool's kit: a level as columns of ground, steel steps and catwalks with its actors,
written as a Tiled map; and `Course`, which lays a level out left to right one stretch at a time.

Layer order matters to the level build:
  0 "Enemies"  troops and snipers        - switched on and off by the activity window
  1 "Items"    crates, rocks, coins, weapon pickups, crumbling platforms - windowed too
  2 "Markers"  first a plain "Backdrop" marker (the first object of this layer keeps its
               authored position when the level is shifted), then the spawn point, Lock0, the
               checkpoints, the death line, the exit and Lock (1)
  3.. tile layers: "Ground", "Steel", "Platforms" (solid) and "Decor" (drawn only)

The rules every level keeps, so that a player (and the bot) can play it through:
  - gaps are 2-4 columns and steps 1-2 tiles: one jump clears either;
  - an enemy stands on the ground or on a perch one tile high, in the line of the hero's fire;
  - a coin is at most 4.5 units above the ground under it or beside a gap it hangs over;
  - the ground after a gap or a step is clear of troops for a few columns, so a landing is safe;
  - a checkpoint stands before every hard stretch (a combo yard, a marksman's nest, a new kind).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import make_tileset as ts  # noqa: E402

TILE = ts.TILE
HEIGHT = 16      # map height in tiles
BASE = 3         # ground surface height (tiles above the map's bottom)
FIRSTGID = 1
CATWALK = BASE + 3   # tile row of a catwalk: high enough to run under, low enough to jump onto
MAX_WIDTH = 1200     # columns a course may use before it is trimmed to its length


def gid(tile_id):
    return FIRSTGID + tile_id


class Level:
    def __init__(self, name, width, music="Game_Play", tileset="zone1"):
        self.name, self.width, self.tileset, self.music = name, width, tileset, music
        self.surface = [BASE] * width   # ground height per column, 0 = gap
        self.steel = [0] * width        # steel blocks stacked on the ground per column
        self.platforms = []             # (x, y, length): catwalk tiles, y = tile row from bottom
        self.groups = {"Enemies": [], "Items": [], "Markers": []}
        self.decor = []                 # (x, y, tile)
        self.next_id = 1

    # --- terrain --------------------------------------------------------------------------
    def gap(self, x, w):
        for c in range(x, x + w):
            self.surface[c] = 0

    def step(self, x, w, h):
        """Steel blocks h tiles high on the ground: a wall to jump, or a perch for a sniper."""
        for c in range(x, x + w):
            self.steel[c] = h

    def platform(self, x, y, length):
        self.platforms.append((x, y, length))

    def top(self, x):
        """Height of the walking surface at column x (0 over a gap)."""
        c = int(x)
        if self.surface[c] == 0:
            return 0
        return self.surface[c] + self.steel[c]

    def trim(self, width):
        """Cuts the level to `width` columns (a course is laid out on a longer strip)."""
        self.width = width
        self.surface = self.surface[:width]
        self.steel = self.steel[:width]

    # --- objects --------------------------------------------------------------------------
    def obj(self, group, name, x, y, w=1, h=1, kind="", props=None):
        """An object whose bottom-centre is at world (x, y)."""
        o = dict(id=self.next_id, name=name, type=kind, x=(x - w / 2) * TILE,
                 y=(HEIGHT - y - h) * TILE, w=w * TILE, h=h * TILE, props=props or [])
        self.next_id += 1
        self.groups[group].append(o)
        return o

    def on_ground(self, group, name, x, w=1, h=2, kind="", props=None):
        y = self.top(x)
        assert y > 0, f"{self.name}: {name} at x={x} stands over a gap"
        return self.obj(group, name, x + 0.5, y, w, h, kind, props)

    # Enemy kinds the level build has no placeholder for: they are built from their template,
    # named by the object's class.
    BY_CLASS = {"Sniper02"}

    def enemy(self, name, x):
        return self.on_ground("Enemies", name, x, kind=name if name in self.BY_CLASS else "")

    def box(self, x):
        return self.on_ground("Items", "Box", x, 1, 1, "Box")

    def rock(self, x):
        return self.on_ground("Items", "Rock", x, 2, 2, "Rock")

    def coins(self, x, y_above, count=1, spacing=1.5):
        for i in range(count):
            cx = x + i * spacing
            base = max(self.top(cx), BASE)
            self.obj("Items", "Coin", cx + 0.5, base + y_above, 1, 1, "CoinManager")

    def gun(self, x, weapon, y=None):
        """A weapon pickup on the ground at column x, or standing at height y (a catwalk)."""
        props = [("IDGun", "int", str(weapon))]
        if y is None:
            self.on_ground("Items", f"Gun{weapon}", x, 1, 1, "SelectGun", props)
        else:
            self.obj("Items", f"Gun{weapon}", x + 0.5, y, 1, 1, "SelectGun", props)

    def weak(self, x, length=3):
        """A crumbling platform over flat ground, high enough to run under and low enough to
        jump onto, with coins on it."""
        for c in range(x - 2, x + length + 2):
            assert self.surface[c] == BASE and not self.steel[c], f"{self.name}: Weak at {x} not over flat ground"
        top = BASE + 3.5
        self.obj("Items", "Weak", x + length / 2, top - 0.5, length, 0.5, "WeakPlatform")
        self.coins(x, top + 0.2 - BASE, length - 1)

    def marker(self, name, x, y, w=1, h=1, kind="", props=None):
        return self.obj("Markers", name, x, y, w, h, kind, props)

    def checkpoint(self, x):
        self.marker("CheckPoint", x + 0.5, 0, 1, HEIGHT, "CheckPointManager")

    # --- writing --------------------------------------------------------------------------
    def finish(self, checkpoints, exit_x):
        """Lays out the markers every level has and the end walls."""
        w = self.width
        for c in range(0, 2):                  # a wall at each end keeps the hero inside
            self.steel[c] = HEIGHT - BASE
        for c in range(w - 2, w):
            self.steel[c] = HEIGHT - BASE
        assert self.groups["Markers"] == [], "markers are laid out here, the backdrop first"
        # The first marker keeps its authored world position when the level is aligned: a
        # plain backdrop marker, so that the spawn point moves with the rest of the level.
        self.marker("Backdrop", 0.5, 0, 1, 1)
        self.marker("SpawnPoint", 4.5, BASE, 1, 1, "SpawnPoint")
        self.marker("Lock0", 2.5, BASE, 1, 1)
        for x in checkpoints:
            self.checkpoint(x)
        self.marker("DeathLine", w / 2, -2.5, w + 20, 1, "DeathLine")  # under every pit
        self.marker("NextLevel", exit_x + 0.5, self.top(exit_x), 1, 4, "NextLevel")
        self.marker("Lock (1)", w - 2.5, BASE, 1, 1)
        for c in range(exit_x - 1, exit_x + 2):
            self.decor.append((c, self.top(c), ts.HAZARD))

    def layers_csv(self):
        ground = [[0] * self.width for _ in range(HEIGHT)]
        steel = [[0] * self.width for _ in range(HEIGHT)]
        plat = [[0] * self.width for _ in range(HEIGHT)]
        decor = [[0] * self.width for _ in range(HEIGHT)]

        def put(grid, c, y, tile):  # y: tile row counted from the bottom
            if 0 <= c < self.width and 0 <= y < HEIGHT:
                grid[HEIGHT - 1 - y][c] = gid(tile)

        for c in range(self.width):
            h = self.surface[c]
            if h == 0:
                continue
            left_open = c > 0 and self.surface[c - 1] == 0
            right_open = c + 1 < self.width and self.surface[c + 1] == 0
            for y in range(h):
                if y == h - 1:
                    tile = (ts.GROUND_TOP_LEFT if left_open else
                            ts.GROUND_TOP_RIGHT if right_open else ts.GROUND_TOP)
                else:
                    tile = ts.FILL_LEFT if left_open else ts.FILL_RIGHT if right_open else ts.GROUND_FILL
                put(ground, c, y, tile)
            for y in range(h, h + self.steel[c]):
                put(steel, c, y, ts.CRATE_WALL)
        for x, y, length in self.platforms:
            for i in range(length):
                tile = ts.PLATFORM_LEFT if i == 0 else ts.PLATFORM_RIGHT if i == length - 1 else ts.PLATFORM_MID
                put(plat, x + i, y, tile)
            for c in (x, x + length - 1):  # girders down to the ground
                for y in range(self.top(c), y):
                    put(decor, c, y, ts.GIRDER)
        for c, y, tile in self.decor:
            put(decor, c, y, tile)
        # Plants on every fourth free ground cell, so long runs read as the zone's country.
        for c in range(2, self.width - 2):
            if self.surface[c] and not self.steel[c] and c % 4 == 1:
                y = self.surface[c]
                if decor[HEIGHT - 1 - y][c] == 0:
                    put(decor, c, y, ts.BUSH if c % 8 == 1 else ts.FERN)

        def csv(grid):
            return ",\n".join(",".join(str(v) for v in row) for row in grid)

        return [("Ground", ground, True), ("Steel", steel, True), ("Platforms", plat, True),
                ("Decor", decor, False)], csv

    def tmx(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               f'<map version="1.10" tiledversion="1.10.2" class="Level" orientation="orthogonal" '
               f'renderorder="right-down" width="{self.width}" height="{HEIGHT}" tilewidth="{TILE}" '
               f'tileheight="{TILE}" infinite="0" nextlayerid="8" nextobjectid="{self.next_id}">',
               ' <properties>',
               f'  <property name="music" value="{self.music}"/>',
               ' </properties>',
               f' <tileset firstgid="{FIRSTGID}" source="../tiles/{self.tileset}.tsx"/>']
        layer_id = 1
        for group in ("Enemies", "Items", "Markers"):
            out.append(f' <objectgroup id="{layer_id}" name="{group}">')
            layer_id += 1
            for o in self.groups[group]:
                attrs = f'id="{o["id"]}" name="{o["name"]}"'
                if o["type"]:
                    attrs += f' type="{o["type"]}"'
                attrs += f' x="{o["x"]:g}" y="{o["y"]:g}" width="{o["w"]:g}" height="{o["h"]:g}"'
                if not o["props"]:
                    out.append(f'  <object {attrs}/>')
                    continue
                out.append(f'  <object {attrs}>')
                out.append('   <properties>')
                for name, kind, value in o["props"]:
                    out.append(f'    <property name="{name}" type="{kind}" value="{value}"/>')
                out.append('   </properties>')
                out.append('  </object>')
            out.append(' </objectgroup>')
        layers, csv = self.layers_csv()
        for name, grid, solid in layers:
            out.append(f' <layer id="{layer_id}" name="{name}" width="{self.width}" height="{HEIGHT}">')
            layer_id += 1
            if not solid:
                out += [' <properties>', '  <property name="solid" type="bool" value="false"/>',
                        ' </properties>']
            out.append('  <data encoding="csv">')
            out.append(csv(grid))
            out.append('</data>')
            out.append(' </layer>')
        out.append('</map>')
        return "\n".join(out) + "\n"


def troops(lv, xs, kinds):
    """Troops at the given columns, their kinds taken in turn."""
    for i, x in enumerate(xs):
        lv.enemy(kinds[i % len(kinds)], x)


# --- the course builder ------------------------------------------------------------------------

LANDING = 10      # columns after a gap or a step kept clear of troops
TROOP_SPACING = 8 # columns between troops of a skirmish: the hero meets them one at a time
CHECKPOINT_EVERY = 45  # columns at most between two revive points
# Kinds that take long to fell or strike from afar: each gets room of its own in a skirmish.
TOUGH = {"Ground04", "Ground05", "Ground06", "Ground07", "Ground08", "Ground10"}
TOUGH_ROOM = 4         # extra columns before and after a tough troop


class Course:
    """Lays a level out left to right: each call adds one stretch at the cursor `x` and moves it
    on. Checkpoints go before the hard stretches by themselves; `finish` places the exit and cuts
    the level to its length."""

    def __init__(self, number, zone, kinds):
        self.number = number
        self.lv = Level(f"level{number:02d}", MAX_WIDTH, music=zone.music, tileset=zone.tileset)
        self.kinds = list(kinds)   # troop kinds, taken in turn
        self.turn = 0
        self.x = 12                # the spawn's run-in comes first
        self.checkpoints = [6]
        self.last_checkpoint = 6

    def next_kind(self):
        kind = self.kinds[self.turn % len(self.kinds)]
        self.turn += 1
        return kind

    def checkpoint(self):
        """A revive point here, unless one stands a few columns back."""
        if self.x - self.last_checkpoint >= 12:
            self.checkpoints.append(self.x)
            self.last_checkpoint = self.x
        self.x += 2

    def keep_checkpoints_close(self):
        """A revive point at least every CHECKPOINT_EVERY columns, so a fall costs little ground."""
        if self.x - self.last_checkpoint > CHECKPOINT_EVERY:
            self.checkpoint()

    def run(self, n, coins=0):
        """n columns of open ground; `coins` in a trail at running height lead the way."""
        if coins:
            self.lv.coins(self.x + 1, 1.5, coins, max(1.5, (n - 2) / coins))
        self.x += n

    def skirmish(self, count, kinds=None, spacing=TROOP_SPACING):
        """Troops one after another on open ground."""
        self.keep_checkpoints_close()
        self.x += 3
        for i in range(count):
            kind = kinds[i % len(kinds)] if kinds else self.next_kind()
            room = TOUGH_ROOM if kind in TOUGH else 0
            self.x += room
            self.lv.enemy(kind, self.x)
            self.x += spacing + room

    def yard(self, count, kinds, spacing=3):
        """The combo stretch: a long flat yard where troops come close behind one another, so a
        steady hand kills each within moments of the last. A checkpoint stands at its gate."""
        self.checkpoint()
        self.x += 4
        for i in range(count):
            self.lv.enemy(kinds[i % len(kinds)], self.x + i * spacing)
        self.x += count * spacing + 6

    def gap(self, w, reward=False):
        """A pit. Coins hang over it; a `reward` arc hangs high, for a jump taken at full run."""
        assert 2 <= w <= 4, "one jump clears a gap of 2-4 columns"
        self.keep_checkpoints_close()
        lv = self.lv
        lv.gap(self.x, w)
        if reward:
            for i, h in enumerate((3, 3.8, 3)):
                lv.obj("Items", "Coin", self.x - 0.5 + i * (w + 1) / 2 + 0.5, BASE + h, 1, 1, "CoinManager")
        else:
            lv.coins(self.x, 3, 2, max(1, w - 1))
        self.x += w + LANDING

    def hurdle(self, h=1, w=2):
        """A steel step to jump."""
        self.lv.step(self.x, w, h)
        self.x += w + LANDING

    def perch(self, sniper, w=2):
        """A marksman on a steel step one tile high, in the line of the hero's fire; a checkpoint
        before him."""
        self.checkpoint()
        self.x += 6
        self.lv.step(self.x, w, 1)
        self.lv.enemy(sniper, self.x)
        self.x += w + LANDING

    def sniper(self, sniper):
        """A marksman on the open ground."""
        self.checkpoint()
        self.x += 8
        self.lv.enemy(sniper, self.x)
        self.x += LANDING

    def catwalk(self, length=8, coins=True, gun=None):
        """A catwalk to jump onto, with coins along it (and a weapon a player may take or leave)."""
        self.lv.platform(self.x, CATWALK, length)
        if coins:
            self.lv.coins(self.x, CATWALK + 1.5 - BASE, length // 2, 2)
        if gun:
            self.lv.gun(self.x + length - 2, gun, CATWALK + 1)
        self.x += length + 3

    def weak(self, length=3):
        """A crumbling platform with coins over flat ground."""
        self.x += 2
        self.lv.weak(self.x, length)
        self.x += length + 4

    def crate(self):
        self.lv.box(self.x)
        self.x += 4

    def rock(self):
        self.lv.rock(self.x)
        self.x += 5

    def gun(self, weapon):
        """A weapon pickup on the way, for the enemies that come next."""
        self.lv.gun(self.x, weapon)
        self.x += 4

    # --- traps, platforms and machines ----------------------------------------------------------
    # Each is met first on a quiet stretch with a checkpoint before it, and coins that show the
    # way over or onto it. Sizes and places as the README's tables give them.

    def _quiet(self, room=4):
        """A checkpoint, then a few columns of empty ground before the next thing met."""
        self.checkpoint()
        self.x += room

    def item(self, kind, x, y, w, h, name=None, props=None):
        """A trap or platform, its rectangle's bottom-centre at (x, y): an object of class `kind`,
        or, given a `name`, the placeholder of that name the level build replaces."""
        return self.lv.obj("Items", name or kind, x, y, w, h, "" if name else kind, props)

    def floor_trap(self, kind):
        """A trap on the floor to jump: spikes, a mine, rising spikes, an acid pool, a saw."""
        self._quiet()
        top = self.lv.top(self.x)
        w = {"Spike01": 2, "NonMoveTrap": 1, "SpikeEnemy": 1.2, "TrapEnemy": 3, "CircleTrap": 1.24}[kind]
        if kind == "SpikeEnemy":
            self.item(kind, self.x + w / 2, top - 0.5, w, 1)          # centred on the ground's top
        elif kind == "TrapEnemy":
            self.item(kind, self.x + w / 2, top - 0.5, w, 0.5)        # its surface at the top
        elif kind == "CircleTrap":
            self.item(kind, self.x + w / 2, top + 0.1, w, w)
        elif kind == "NonMoveTrap":
            self.item(kind, self.x + 0.5, top, 1, 1.5)
        else:
            self.item(kind, self.x + w / 2, top, w, 0.6)
        for i, h in enumerate((2.4, 3.2, 2.4)):  # the arc of the jump, in coins
            self.lv.obj("Items", "Coin", self.x - 1 + i * (w + 2) / 2 + 0.5, top + h, 1, 1, "CoinManager")
        self.x += int(w + 0.99) + LANDING

    def hanging_trap(self, kind):
        """A trap over the way: a bomb that drops, or under a catwalk an icicle, a spiked ball or
        a crusher that falls or lunges at the hero passing below."""
        self._quiet()
        top = self.lv.top(self.x)
        if kind == "FallingTrap":
            self.item(kind, self.x + 4, top + 5.5, 1, 1)
            self.lv.coins(self.x + 1, 1.5, 4, 2)
            self.x += 9 + LANDING
            return
        self.lv.platform(self.x, CATWALK, 8)
        self.lv.coins(self.x, CATWALK + 1.5 - BASE, 4, 2)
        under = CATWALK + 0.6  # the underside of the catwalk as drawn (its tile's upper part)
        w, h = {"IceShard": (0.4, 1.2), "Trap03": (1, 1), "Trap06": (1.4, 0.7)}[kind]
        self.item(kind, self.x + 4, under - h, w, h, name=kind)  # placeholders, by name
        self.x += 8 + LANDING

    def lunging_spear(self):
        """A spear in the floor that lunges at whoever passes over it: a dash past it, with a trail
        of coins."""
        self._quiet()
        self.item("Trap04", self.x + 0.5, self.lv.top(self.x), 1, 0.5, name="Trap04")
        self.lv.coins(self.x - 2, 1.5, 4, 1.5)
        self.x += 2 + LANDING

    def bridge(self, w=4):
        """A rope bridge over a pit, with a lantern post at each end."""
        self.keep_checkpoints_close()
        lv = self.lv
        lv.gap(self.x, w)
        self.item("Bridge", self.x + w / 2, BASE - 0.3, w, 0.3, name="Bridge")
        for px in (self.x - 0.5, self.x + w + 0.5):
            self.item("bridge_decor_2", px, BASE - 0.3, 0.6, 1.6, name="bridge_decor_2")
        lv.coins(self.x, 1.5, 3, (w - 1) / 2)
        self.x += w + LANDING

    def planks(self):
        """Wooden planks the hero jumps up through, a step to a catwalk's coins."""
        self._quiet()
        self.item("OneWayGround", self.x + 1.5, BASE + 2.2, 3, 0.3)
        self.lv.coins(self.x + 0.5, 3.7, 2, 1)
        self.lv.platform(self.x + 4, BASE + 4, 6)
        self.lv.coins(self.x + 5, 6, 3, 1.5)
        self.x += 10 + LANDING

    def lift(self, kind="Elevator"):
        """A lift up to a high catwalk of coins (a way to take or leave)."""
        self._quiet()
        if kind == "Elevator":
            self.item(kind, self.x + 1.5, BASE + 0.05, 3, 0.4, props=[("distance", "float", "4")])
        else:
            self.item(kind, self.x + 1.5, BASE + 0.05, 3, 0.4, props=[("Distance", "float", str(BASE + 4.5))])
        self.lv.platform(self.x + 4, BASE + 4, 6)  # its top at BASE + 5, a hop from the lift's top
        self.lv.coins(self.x + 4, 6, 3, 2)
        self.x += 10 + LANDING

    def spring(self):
        """A spring pad that throws the hero up through a column of coins."""
        self._quiet()
        top = self.lv.top(self.x)
        self.item("JumpBoost", self.x + 0.6, top, 1.2, 0.5)
        for h in (3, 5, 7):
            self.lv.obj("Items", "Coin", self.x + 0.6, top + h, 1, 1, "CoinManager")
        self.x += 2 + LANDING

    def cart(self):
        """A rail cart that drives between two low walls and carries the hero."""
        self._quiet(2)
        self.lv.step(self.x, 1, 1)
        self.item("Elevator2", self.x + 4, BASE + 0.05, 3, 0.45, name="Elevator2")
        self.lv.coins(self.x + 2, 2.2, 4, 1.5)
        self.lv.step(self.x + 10, 1, 1)
        self.x += 11 + LANDING

    def raft(self):
        """A stone raft in a pit that sinks a step each time the hero lands on it."""
        self.keep_checkpoints_close()
        self.lv.gap(self.x, 4)
        self.item("ElevatorGravity", self.x + 2, BASE - 0.5, 2.5, 0.5)
        self.lv.coins(self.x + 1, 2.2, 2, 1)
        self.x += 4 + LANDING

    def machine(self, kind):
        """A turret, a flame vent or a shielded gunner on the ground."""
        self._quiet(6)
        top = self.lv.top(self.x)
        w, h = {"Machine01": (1.5, 1.7), "Machine02": (1.6, 1.4), "Unmove01": (1.6, 1.8)}[kind]
        self.lv.obj("Enemies", kind, self.x + 0.5, top, w, h)
        self.x += 2 + LANDING

    def mace(self):
        """A mace turning on its arm over the way: it sweeps a catwalk of coins and passes over
        the head of a hero who keeps to the ground."""
        self._quiet()
        top = self.lv.top(self.x)
        self.lv.platform(self.x, CATWALK, 10)
        self.lv.coins(self.x + 1, CATWALK + 1.5 - BASE, 4, 2)
        self.item("CircleRotate", self.x + 5, top + 5.5, 1, 1)  # its centre 6 over the ground
        self.x += 10 + LANDING

    def drones(self):
        """Two weapon carriers that come in behind the hero."""
        self.lv.obj("Items", "CheckpointFly01", self.x + 0.5, 0, 1, 16, "CheckpointFly01")
        self.x += 2

    def high_trap(self, kind):
        """On a catwalk of coins, a trap that guards them: a sliding saw or an electric barrier."""
        self._quiet()
        self.lv.platform(self.x, CATWALK, 10)
        self.lv.coins(self.x + 1, CATWALK + 1.5 - BASE, 4, 2)
        if kind == "MoveXYTrap":
            self.item(kind, self.x + 2, CATWALK + 1, 1.24, 1.24, props=[("distance", "float", "5")])
        else:
            self.item(kind, self.x + 2, CATWALK + 1, 0.6, 3.2)
        self.x += 10 + LANDING

    def play(self, script):
        """Lays out a script of stretches, one token each, separated by spaces:
            r12   run 12 columns with a coin trail      T3    3 troops (kinds in turn)
            T2:Ground07  2 troops of one kind           Y12:Ground01,Ground02  a combo yard
            G3    a gap of 3 (G4! with a high arc)      H1    a hurdle 1 high (H2: 2 high)
            P:Sniper03  a marksman on a perch           S:Sniper  a marksman on the ground
            C8    a catwalk of 8 (C8:5 with weapon 5)    W3    a crumbling platform of 3
            B     a crate      R  a rock                g5    weapon 5 on the ground
            K     a checkpoint
        and a trap, platform or machine by its name: Spike01, TrapEnemy, Bridge, Machine01, ..."""
        furniture = {
            "Spike01": lambda: self.floor_trap("Spike01"), "NonMoveTrap": lambda: self.floor_trap("NonMoveTrap"),
            "SpikeEnemy": lambda: self.floor_trap("SpikeEnemy"), "TrapEnemy": lambda: self.floor_trap("TrapEnemy"),
            "CircleTrap": lambda: self.floor_trap("CircleTrap"), "FallingTrap": lambda: self.hanging_trap("FallingTrap"),
            "IceShard": lambda: self.hanging_trap("IceShard"), "Trap03": lambda: self.hanging_trap("Trap03"),
            "Trap06": lambda: self.hanging_trap("Trap06"), "Trap04": self.lunging_spear, "Bridge": self.bridge,
            "OneWayGround": self.planks, "Elevator": self.lift, "ElevatorVer": lambda: self.lift("ElevatorVer"),
            "JumpBoost": self.spring, "Elevator2": self.cart, "ElevatorGravity": self.raft,
            "Machine01": lambda: self.machine("Machine01"), "Machine02": lambda: self.machine("Machine02"),
            "Unmove01": lambda: self.machine("Unmove01"), "CheckpointFly01": self.drones,
            "CircleRotate": self.mace, "MoveXYTrap": lambda: self.high_trap("MoveXYTrap"), "ElectricEnemy": lambda: self.high_trap("ElectricEnemy"),
        }
        for token in script.split():
            if token in furniture:
                furniture[token]()
                continue
            head, _, arg = token.partition(":")
            op, num = head[0], head[1:].rstrip("!")
            n = int(num) if num else 0
            if op == "r":
                self.run(n, coins=n // 5)
            elif op == "T":
                self.skirmish(n, [arg] if arg else None)
            elif op == "Y":
                self.yard(n, arg.split(","))
            elif op == "G":
                self.gap(n, reward=head.endswith("!"))
            elif op == "H":
                self.hurdle(n)
            elif op == "P":
                self.perch(arg)
            elif op == "S":
                self.sniper(arg)
            elif op == "C":
                self.catwalk(n, gun=int(arg) if arg else None)
            elif op == "W":
                self.weak(n)
            elif op == "B":
                self.crate()
            elif op == "R":
                self.rock()
            elif op == "g":
                self.gun(n)
            elif op == "K":
                self.checkpoint()
            else:
                raise ValueError(f"level {self.number}: unknown stretch {token!r}")
        return self

    def finish(self):
        """The exit after a short run-out, then the level's right end."""
        self.run(4, coins=2)
        exit_x = self.x + 4
        self.lv.trim(exit_x + 12)
        self.lv.finish(self.checkpoints, exit_x)
        return self.lv


class Zone:
    def __init__(self, number, tileset, music):
        self.number, self.tileset, self.music = number, tileset, music


ZONE1 = Zone(1, "zone1", "Game_Play")
ZONE2 = Zone(2, "zone2", "Game_Play_Zone2")
ZONE3 = Zone(3, "zone3", "Game_Play_Zone3")
