"""Zone 1, green hills in daylight (levels 1-15; the boss arenas 5, 10 and 15 are made apart).

The first four levels teach the basics one at a time; from level 6 on each level brings one new
kind in where it is safe to learn, and the zone ends with every troop and marksman met.
"""

from .kit import BASE, ZONE1, Course, Level, troops

# Gaps are 2-4 tiles, steps 1-2 tiles: the hero clears both with one jump. Enemies stand where
# the hero can shoot them from the ground, so "kill all enemies" can always be done. The hero
# runs 9 units a second; with the fights on the way a level of 250-450 columns takes a player
# one to two minutes, inside the two minutes of zone 1's time missions.


def level01():
    """The first level teaches: short gaps, low steps, troops that walk in ones and twos."""
    lv = Level("level01", 260)
    lv.gap(30, 2)
    lv.step(46, 2, 1)
    lv.gap(64, 2)
    lv.platform(72, BASE + 3, 6)
    lv.step(92, 3, 1)
    lv.gap(110, 3)
    lv.step(128, 2, 2)
    lv.gap(150, 2)
    lv.platform(160, BASE + 3, 8)
    lv.step(184, 2, 1)
    lv.gap(200, 3)
    lv.step(222, 2, 2)
    lv.gap(236, 2)
    troops(lv, (16, 24, 38, 42, 54, 58, 80, 86, 100, 104, 118, 138, 142, 170, 176, 192, 212, 230),
           ("Ground01", "Ground01", "Ground02"))
    lv.enemy("Sniper", 47)
    lv.enemy("Sniper", 93)
    lv.enemy("Sniper", 185)
    lv.box(36)
    lv.box(70)
    lv.box(146)
    lv.rock(114 + 3)
    lv.rock(206)
    lv.coins(10, 1.5, 3)
    lv.coins(30, 3, 2)   # over the first gap
    lv.coins(72, 4.5, 4)  # on the catwalk
    lv.coins(110, 3, 2)
    lv.coins(160, 4.5, 5)
    lv.coins(200, 3, 2)
    lv.coins(244, 1.5, 3)
    lv.weak(8, 3)
    lv.weak(132, 3)
    lv.gun(52, 2)
    lv.gun(180, 4)
    lv.finish(checkpoints=[6, 62, 126, 196], exit_x=250)
    return lv


def level02():
    """Faster troops and the first marksmen on their perches; gaps of three."""
    lv = Level("level02", 320)
    lv.gap(22, 3)
    lv.step(36, 2, 1)
    lv.gap(52, 2)
    lv.platform(60, BASE + 3, 8)
    lv.step(76, 2, 2)
    lv.gap(92, 3)
    lv.step(106, 3, 1)
    lv.gap(124, 3)
    lv.step(142, 2, 1)
    lv.gap(156, 3)
    lv.platform(166, BASE + 3, 8)
    lv.step(186, 2, 2)
    lv.gap(202, 3)
    lv.step(218, 3, 1)
    lv.gap(236, 3)
    lv.platform(246, BASE + 3, 6)
    lv.step(266, 2, 2)
    lv.gap(282, 3)
    lv.step(296, 2, 1)
    troops(lv, (12, 16, 28, 31, 44, 47, 68, 72, 84, 87, 98, 114, 117, 130, 134, 148, 151, 176, 180,
                194, 210, 226, 229, 256, 260, 274, 290, 306),
           ("Ground01", "Ground02", "Ground09", "Ground02"))
    lv.enemy("Sniper01", 37)
    lv.enemy("Sniper", 77)
    lv.enemy("Sniper01", 107)
    lv.enemy("Sniper01", 143)
    lv.enemy("Sniper", 187)
    lv.enemy("Sniper01", 267)
    lv.box(26)
    lv.box(58)
    lv.rock(96 + 4)
    lv.box(128 + 2)
    lv.rock(206 + 6)
    lv.box(240 + 4)
    lv.coins(8, 1.5, 3)
    lv.coins(22, 3, 2)
    lv.coins(60, 4.5, 5)
    lv.coins(92, 3, 2)
    lv.coins(124, 3, 2)
    lv.coins(166, 4.5, 5)
    lv.coins(236, 3, 2)
    lv.coins(246, 4.5, 4)
    lv.coins(304, 1.5, 3)
    lv.weak(112, 4)
    lv.weak(196, 3)
    lv.gun(64, 4)
    lv.gun(170, 3)
    lv.finish(checkpoints=[6, 50, 104, 154, 200, 264], exit_x=312)
    return lv


def level03():
    """A long flat yard where the troops come one after another: the level's kill combo."""
    lv = Level("level03", 380)
    lv.gap(22, 3)
    lv.step(36, 2, 1)
    lv.gap(48, 3)
    # The long flat yard from 56 to 100 is the combo stretch: fourteen troops in a row.
    lv.step(102, 2, 2)
    lv.gap(114, 3)
    lv.platform(124, BASE + 3, 8)
    lv.gap(140, 4)
    lv.step(154, 3, 1)
    lv.gap(170, 3)
    lv.step(182, 2, 2)
    lv.gap(198, 3)
    lv.platform(208, BASE + 3, 8)
    lv.step(226, 2, 1)
    lv.gap(242, 4)
    lv.step(258, 3, 2)
    lv.gap(276, 3)
    lv.platform(286, BASE + 3, 8)
    lv.step(304, 2, 1)
    lv.gap(320, 4)
    lv.step(336, 2, 2)
    lv.gap(350, 3)
    troops(lv, (14, 18, 30, 42), ("Ground02",))
    # The yard's troops are the slower kinds, so that a steady hand keeps the combo going.
    troops(lv, range(58, 100, 3), ("Ground01", "Ground02", "Ground01", "Ground03"))
    troops(lv, (110, 120, 134, 148, 162, 176, 192, 212, 236, 266, 280, 296, 330, 362),
           ("Ground02", "Ground01", "Ground03", "Ground05", "Ground02", "Ground09"))
    lv.enemy("Sniper03", 37)
    lv.enemy("Sniper01", 103)
    lv.enemy("Sniper03", 155)
    lv.enemy("Sniper", 183)
    lv.enemy("Sniper01", 259)
    lv.enemy("Sniper03", 337)
    lv.box(28)
    lv.rock(52 + 1)
    lv.box(108)
    lv.box(150)
    lv.rock(230)
    lv.box(280 + 2)
    lv.box(326 + 2)
    lv.coins(8, 1.5, 3)
    lv.coins(22, 3, 2)
    lv.coins(60, 1.5, 6, 6)
    lv.coins(124, 4.5, 5)
    lv.coins(140, 3, 3)
    lv.coins(208, 4.5, 5)
    lv.coins(286, 4.5, 5)
    lv.coins(320, 3, 3)
    lv.coins(366, 1.5, 2)
    lv.weak(8, 4)
    lv.weak(188, 3)
    lv.weak(308, 4)
    lv.gun(32, 3)
    lv.gun(128, 5)
    lv.gun(290, 6)
    lv.finish(checkpoints=[6, 46, 104, 152, 196, 256, 318], exit_x=370)
    return lv


def level04():
    """The zone's hardest so far: wide gaps, marksmen on every rise (each within the hero's line
    of fire), heavy troops."""
    lv = Level("level04", 440)
    lv.gap(18, 3)
    lv.step(30, 2, 1)
    lv.gap(42, 4)
    lv.step(54, 2, 1)
    lv.platform(62, BASE + 3, 8)
    lv.gap(78, 3)
    lv.step(92, 3, 1)
    lv.gap(106, 4)
    lv.step(120, 2, 1)
    lv.gap(134, 3)
    lv.platform(142, BASE + 3, 8)
    lv.gap(158, 4)
    lv.step(172, 2, 1)
    lv.gap(186, 3)
    lv.step(198, 2, 1)
    lv.gap(214, 4)
    lv.platform(224, BASE + 3, 8)
    lv.step(240, 3, 1)
    lv.gap(256, 4)
    lv.step(272, 2, 1)
    lv.gap(288, 4)
    lv.platform(298, BASE + 3, 8)
    lv.step(316, 2, 1)
    lv.gap(332, 4)
    lv.step(348, 3, 1)
    lv.gap(364, 4)
    lv.step(380, 2, 1)
    lv.gap(396, 3)
    lv.step(410, 2, 1)
    # Light troops first, the fast and the tough ones once the hero has a weapon pickup or two.
    # Troops come one at a time, a few columns apart, so each can be dealt with before the next.
    troops(lv, (10, 24, 36, 50, 60, 70, 86, 100),
           ("Ground01", "Ground02", "Ground01", "Ground03"))
    troops(lv, (114, 128, 140, 150, 166, 180, 194, 208, 232),
           ("Ground02", "Ground03", "Ground09", "Ground10", "Ground02"))
    troops(lv, (248, 266, 282, 306, 326, 342, 358, 372, 390, 404, 420),
           ("Ground10", "Ground05", "Ground02", "Ground04", "Ground06", "Ground09", "Ground03"))
    lv.enemy("Sniper", 31)
    lv.enemy("Sniper03", 55)
    lv.enemy("Sniper01", 93)
    lv.enemy("Sniper01", 121)  # a rifleman, not a grenadier, right after the wide pit
    lv.enemy("Sniper01", 173)
    lv.enemy("Sniper03", 199)
    lv.enemy("Sniper04", 241)
    lv.enemy("Sniper01", 273)
    lv.enemy("Sniper04", 317)
    lv.enemy("Sniper03", 349)
    lv.enemy("Sniper04", 381)
    lv.box(22)
    lv.rock(46 + 6)
    lv.box(82 + 2)
    lv.rock(110 + 1)
    lv.box(138)
    lv.box(162 + 2)
    lv.rock(218 + 1)
    lv.box(262)
    lv.rock(292 + 2)
    lv.box(338)
    lv.box(400 + 2)
    lv.coins(6, 1.5, 3)
    lv.coins(18, 3, 2)
    lv.coins(42, 3, 3)
    lv.coins(62, 4.5, 5)
    lv.coins(106, 3, 3)
    lv.coins(142, 4.5, 5)
    lv.coins(158, 3, 3)
    lv.coins(224, 4.5, 5)
    lv.coins(298, 4.5, 5)
    lv.coins(364, 3, 3)
    lv.coins(426, 1.5, 3)
    lv.weak(8, 4)
    lv.weak(84, 3)
    lv.weak(354, 3)
    lv.gun(34, 6)
    lv.gun(130, 7)
    lv.gun(276, 2)
    # A revive point after the pit at 288, before the heavies and the perch beyond it.
    lv.finish(checkpoints=[6, 40, 90, 132, 170, 212, 254, 294, 330, 394], exit_x=430)
    return lv


# --- from level 6 on, laid out by stretches (see Course.play) ------------------------------------


def level06():
    """The heavy trooper (Ground07) arrives alone on open ground, after a grenade launcher; a
    yard of light troops for the ten-kill combo."""
    c = Course(6, ZONE1, ("Ground01", "Ground02", "Ground05"))
    c.play("r10 T2 G2 Spike01 T2 H1 P:Sniper T2 C8 G3 T2 g5 K r6 T1:Ground07 r6 W3 T2 G3! "
           "Y11:Ground01 Bridge Machine01 H1 P:Sniper01 T3 G3 T1:Ground07 r8 B T2 H2 T2 R T2 r10")
    return c.finish()


def level07():
    """A short coin run against the clock: coins over every gap, on catwalks and crumbling
    ledges, and every troop on the way to be cleared."""
    c = Course(7, ZONE1, ("Ground01", "Ground09", "Ground02"))
    c.play("r12 T2 G3! C8:4 T2 OneWayGround W3 G2! T2 H1 P:Sniper T2 C10 R G3! T2 DeathObject W4 B "
           "NonMoveTrap T2 G4! CheckpointFly01 P:Sniper01 T2 C8 T2 G3! r8")
    return c.finish()


def level08():
    """The armoured trooper (Ground08) comes in: slow, and worth a rocket; twenty troops to
    fell before the clock runs out."""
    c = Course(8, ZONE1, ("Ground02", "Ground01", "Ground10"))
    c.play("r10 T3 G3 T2 H1 P:Sniper03 T2 Machine02 C8 g3 K T1:Ground08 G3! T3 JumpBoost B W3 "
           "FallingTrap T2 H2 P:Sniper T2 G3 T1:Ground08 T2 R G2! T3 r8")
    return c.finish()


def level09():
    """A sonic rifle at the gate of a long yard: its ten-kill combo. Marksmen on the rises, and
    twenty troops in all."""
    c = Course(9, ZONE1, ("Ground01", "Ground02", "Ground03", "Ground09"))
    c.play("r10 T2 G3 T2 H1 P:Sniper01 T2 Elevator C8 G3! T2 g3 Y12:Ground01,Ground01,Ground02 "
           "H1 R P:Sniper03 T3 SpikeEnemy W3 G3 Unmove01 T2 Trap05 T2 B T2 G4! P:Sniper T2 r10")
    return c.finish()


def level11():
    """Quick and clean: a level to clear without a scratch inside two minutes. Troops come in
    pairs, marksmen shoot from the open ground."""
    c = Course(11, ZONE1, ("Ground02", "Ground04", "Ground01", "Ground05"))
    c.play("r10 T2:Ground02 G3 T2 S:Sniper T2 H1 C8:1 G3! T2 CircleTrap W3 R T2 P:Sniper04 T2 G3 "
           "T2 Elevator2 B T2 IceShard H2 S:Sniper01 T2 G2! r8")
    return c.finish()


def level12():
    """A sonic rifle run: no weapon on the way but one on a catwalk, to take or leave. All the
    enemies to clear, all the coins to find; the shielded marksman (Sniper02) on the last rise."""
    c = Course(12, ZONE1, ("Ground01", "Ground03", "Ground06", "Ground02"))
    c.play("r10 T2 G3! T2 H1 P:Sniper T2 C8 G3! T2 TrapEnemy W3 T2 C10:5 G4! ElevatorGravity R "
           "T2 H2 Trap03 P:Sniper03 T2 B T3 G3! T2 W4 P:Sniper02 T2 G3! T2 r10")
    return c.finish()


def level13():
    """A long march with a yard of sixteen for the fifteen-kill combo, and coins high over the
    wide gaps."""
    c = Course(13, ZONE1, ("Ground02", "Ground05", "Ground06", "Ground10"))
    c.play("r10 T2 G3! T2 H1 P:Sniper01 T2 C8 G4! T2 g7 Y16:Ground01,Ground01,Ground09 H1 "
           "P:Sniper04 T2 MoveXYTrap W3 G3! T2 H2 T2 CircleRotate ElevatorVer C8 T2 Trap06 G4! "
           "P:Sniper03 T2 B T2 G3! T2 R T2 r10")
    return c.finish()


def level14():
    """The zone's last march, with the rifle alone for whoever takes that mission: every troop
    kind seen so far, heavies with room to shoot them, marksmen of every kind."""
    c = Course(14, ZONE1, ("Ground04", "Ground06", "Ground09", "Ground10", "Ground03"))
    c.play("r10 T2:Ground01 G3 T2 H1 P:Sniper T2 C8:5 G3! T2 T1:Ground07 H2 P:Sniper01 T2 "
           "ElectricEnemy W3 G4! T1:Ground08 r6 T2 P:Sniper03 T2 Trap04 B G3! T2 P:Sniper04 T2 "
           "Trap07 C10 G4! T2 T1:Ground07 R T2 r10")
    return c.finish()


LEVELS = {1: level01, 2: level02, 3: level03, 4: level04, 6: level06, 7: level07, 8: level08,
          9: level09, 11: level11, 12: level12, 13: level13, 14: level14}
