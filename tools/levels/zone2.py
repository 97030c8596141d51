"""Zone 2, desert and ruins at dusk (levels 16-30; the boss arenas 20, 25 and 30 are made apart).

The kinds met in zone 1 come back together: fast troops beside heavies, marksmen behind troops,
wider gaps. The levels that ask for one weapon carry their pickups on catwalks, out of the way.
"""

from .kit import ZONE2, Course


def level16():
    """Against the clock, with the shotgun alone for its mission: short, open, coins over every
    pit."""
    c = Course(16, ZONE2, ("Ground02", "Ground09", "Ground04"))
    c.play("r14 T2:Ground01 T2:Ground02 G3 T2 H1 P:Sniper01 T2 TrapEnemy C8 G3! B Elevator2 R T2 "
           "OneWayGround W3 T2 G4! ElectricEnemy S:Sniper03 T2 Bridge C8:4 T2 G3! T2 r8")
    return c.finish()


def level17():
    """A shotgun at the gate of the yard (its ten-kill combo); all the enemies, in three
    minutes."""
    c = Course(17, ZONE2, ("Ground05", "Ground02", "Ground04", "Ground09"))
    c.play("r12 T1:Ground01 B T2:Ground09 W3 G3! T1:Ground02 T2 H1 P:Sniper03 FallingTrap T2 C8 "
           "G3! T2 ElevatorGravity g4 Y12:Ground01,Ground01,Ground02 H2 P:Sniper04 Elevator T2 "
           "W3 G4 T1:Ground07 Machine01 r6 T2 B P:Sniper01 JumpBoost T2 G3! T2 R T2 T2 r10")
    return c.finish()


def level18():
    """A yard of sixteen for the fifteen-kill combo, and a quick finish."""
    c = Course(18, ZONE2, ("Ground09", "Ground02", "Ground04"))
    c.play("r16 T3:Ground01 H1 T1:Ground02 G2! T2 C8 P:Sniper01 NonMoveTrap g7 "
           "Y16:Ground01,Ground01,Ground02 Trap06 R B ElevatorVer G3! T2 Machine02 W3 P:Sniper04 "
           "SpikeEnemy T2 G4! T2 T2 r8")
    return c.finish()


def level19():
    """Ruins to clear without a scratch: every enemy, every coin, full health."""
    c = Course(19, ZONE2, ("Ground06", "Ground02", "Ground10", "Ground04", "Ground09"))
    c.play("r12 T2:Ground02 R T1:Ground01 G3 T2 W3 H1 P:Sniper T2 Bridge C8 G4! T2 W3 OneWayGround T2 "
           "g5 T1:Ground08 r6 H2 DeathObject P:Sniper03 T2 G3! T2 Unmove01 C10 T2 P:Sniper04 T2 "
           "Trap05 Spike01 B G4! T2 R T2 T2 r10")
    return c.finish()


def level21():
    """Coins everywhere, every enemy to clear, health to keep: the zone's long middle march."""
    c = Course(21, ZONE2, ("Ground04", "Ground05", "Ground09", "Ground10", "Ground02"))
    c.play("r12 T1:Ground01 B T2:Ground09 W3 G3! T1:Ground02 T2 H1 P:Sniper01 T2 ElectricEnemy "
           "C8 G4! T2 W3 T2 Bridge g3 T1:Ground07 H2 P:Sniper03 T2 R FallingTrap G3! T3 C10 T2 "
           "W4 ElevatorGravity P:Sniper04 T2 G4! T1:Ground08 r6 Elevator T2 B P:Sniper T2 G3! T2 "
           "T2 r10")
    return c.finish()


def level22():
    """The laser alone for its mission; every enemy to clear in three minutes."""
    c = Course(22, ZONE2, ("Ground06", "Ground09", "Ground03", "Ground10"))
    c.play("r16 T3:Ground01 H1 T1:Ground02 G2! T2 C8 P:Sniper04 T2 C8:6 Machine01 G4! T2 W3 T2 "
           "JumpBoost T1:Ground07 H2 R P:Sniper01 NonMoveTrap T2 G3! T3 C8 Trap06 T2 P:Sniper03 "
           "T2 G4! ElevatorVer T2 T1:Ground08 r6 B T2 T2 r10")
    return c.finish()


def level23():
    """The shotgun alone, and a yard of light troops for a ten-kill combo with it."""
    c = Course(23, ZONE2, ("Ground02", "Ground05", "Ground09", "Ground04"))
    c.play("r12 T2:Ground02 R T1:Ground01 G3 T2 W3 H1 P:Sniper Machine02 T2 C8:4 G3 T2 "
           "SpikeEnemy Y12:Ground01,Ground01,Ground02 H2 P:Sniper03 R Bridge T2 W3 G4! T2 OneWayGround "
           "T1:Ground07 r6 P:Sniper04 T2 Trap07 DeathObject B T2 G3! T2 T2 r10")
    return c.finish()


def level24():
    """The flame thrower alone: close work, full health, every enemy."""
    c = Course(24, ZONE2, ("Ground01", "Ground02", "Ground05", "Ground06", "Ground09"))
    c.play("r14 T2:Ground01 T2:Ground02 G3 T2 H1 P:Sniper01 T2 C8:2 Unmove01 G3! T2 W3 T2 "
           "Spike01 T1:Ground07 H2 R P:Sniper03 MoveXYTrap T3 G4! T2 C8 CheckpointFly01 T2 "
           "P:Sniper T2 G3! TrapEnemy T2 T1:Ground10 B T2 T2 r10")
    return c.finish()


def level26():
    """Full health and every enemy in three minutes: heavies in the narrows between pits."""
    c = Course(26, ZONE2, ("Ground10", "Ground04", "Ground06", "Ground09", "Ground05"))
    c.play("r16 T3:Ground01 H1 T1:Ground02 G2! T2 C8 P:Sniper03 T2 C8 ElevatorGravity G4! T2 g5 "
           "T1:Ground08 Elevator r6 W3 H2 P:Sniper04 T3 Machine01 G4 T2 C10 T1:Ground07 "
           "Trap05 JumpBoost T2 P:Sniper01 T2 G3! NonMoveTrap T2 B T2 R T2 T2 r10")
    return c.finish()


def level27():
    """The flame thrower alone again, with every coin to find and every enemy to burn."""
    c = Course(27, ZONE2, ("Ground02", "Ground05", "Ground09", "Ground06", "Ground03"))
    c.play("r12 T2:Ground02 R T1:Ground01 G3 T2 W3 H1 P:Sniper T2 Trap06 C8:2 G4! T2 W3 T2 "
           "ElevatorVer T1:Ground07 H2 P:Sniper04 R Machine02 T3 G3! T2 C10 T2 SpikeEnemy W4 "
           "P:Sniper03 T2 G4! Bridge T2 T1:Ground08 r6 B T2 T2 r10")
    return c.finish()


def level28():
    """The laser alone again: every enemy, three minutes, the zone's hardest march before its
    last boss."""
    c = Course(28, ZONE2, ("Ground10", "Ground06", "Ground04", "Ground09", "Ground05", "Ground02"))
    c.play("r14 T2:Ground01 T2:Ground02 G3 T2 H1 P:Sniper04 T2 C8:6 G4! OneWayGround T3 W3 "
           "T1:Ground07 H2 P:Sniper01 Spike01 T3 G4 T2 Unmove01 T1:Ground08 P:Sniper03 T2 G3! "
           "Spike01 T3 B T2 P:Sniper MoveXYTrap T2 G4! T2 R r10")
    return c.finish()


def level29():
    """Full health, every enemy, three minutes: the last march of the desert."""
    c = Course(29, ZONE2, ("Ground04", "Ground06", "Ground10", "Ground09", "Ground05", "Ground03"))
    c.play("r12 T1:Ground01 B T2:Ground09 W3 G3! T1:Ground02 T2 H1 P:Sniper03 T2 CheckpointFly01 "
           "C8 G4! T3 g5 T1:Ground08 TrapEnemy W3 H2 P:Sniper04 R Elevator2 T3 G4 T2 T1:Ground07 "
           "OneWayGround T2 P:Sniper01 T3 G3! T2 ElectricEnemy B T2 P:Sniper T2 G4! r10")
    return c.finish()


LEVELS = {16: level16, 17: level17, 18: level18, 19: level19, 21: level21, 22: level22,
          23: level23, 24: level24, 26: level26, 27: level27, 28: level28, 29: level29}
