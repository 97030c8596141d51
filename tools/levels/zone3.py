"""Zone 3, snow and a night fortress (levels 31-45; the boss arenas 35, 40 and 45 are made
apart).

The longest and hardest marches: heavies in numbers, every marksman, the widest gaps. The
levels that ask for one weapon carry their pickups on catwalks, out of the way.
"""

from .kit import ZONE3, Course


def level31():
    """The flame thrower alone, every enemy, three minutes: the fortress's outer wall."""
    c = Course(31, ZONE3, ("Ground05", "Ground06", "Ground09", "Ground10"))
    c.play("r12 T2:Ground02 R T1:Ground01 G3 T2 W3 H1 P:Sniper04 JumpBoost T2 C8:2 G4! "
           "NonMoveTrap T3 W3 T1:Ground07 H2 Trap06 R P:Sniper01 T3 ElevatorVer G4 T2 C10 "
           "T1:Ground08 Machine02 r6 P:Sniper03 T2 IceShard G3! T3 B T2 T3 r10")
    return c.finish()


def level32():
    """A yard in the snow for the ten-kill combo; every enemy and every coin."""
    c = Course(32, ZONE3, ("Ground04", "Ground06", "Ground09", "Ground05"))
    c.play("r14 T2:Ground01 T2:Ground02 G3 T2 H1 P:Sniper03 T2 C8 SpikeEnemy G4! T2 g7 Bridge "
           "Y12:Ground01,Ground01,Ground02 H2 P:Sniper04 B OneWayGround T3 W3 G4! Spike01 T2 "
           "T1:Ground07 r6 C10 Unmove01 T2 P:Sniper01 T2 IceShard G3! T2 R T2 T3 r10")
    return c.finish()


def level33():
    """Full health, every enemy, three minutes: heavies behind the gaps."""
    c = Course(33, ZONE3, ("Ground06", "Ground10", "Ground04", "Ground09", "Ground05"))
    c.play("r12 T1:Ground01 B T2:Ground09 W3 G3! T1:Ground02 T2 H1 P:Sniper01 Spike01 T2 C8 "
           "G4! T3 MoveXYTrap g5 T1:Ground08 r6 W3 CheckpointFly01 H2 R P:Sniper04 T3 TrapEnemy "
           "G4 T2 C10 T1:Ground07 Trap07 DeathObject Elevator2 T2 P:Sniper03 T3 G3! IceShard T2 B T2 P:Sniper T2 T3 "
           "r10")
    return c.finish()


def level34():
    """The shotgun alone, and a yard for its ten-kill combo."""
    c = Course(34, ZONE3, ("Ground05", "Ground02", "Ground09", "Ground04", "Ground10"))
    c.play("r16 T3:Ground01 H1 T1:Ground02 G2! T2 C8 P:Sniper03 T2 OneWayGround C8:4 G4! T2 "
           "ElectricEnemy Y12:Ground01,Ground01,Ground02 H2 P:Sniper04 T3 Bridge R W3 G4 "
           "FallingTrap T2 T1:Ground07 r6 C10 ElevatorGravity T2 P:Sniper01 T3 IceShard G3! T2 B "
           "T2 T3 r10")
    return c.finish()


def level36():
    """The rifle alone, every enemy, three minutes: the fortress's courtyard."""
    c = Course(36, ZONE3, ("Ground06", "Ground09", "Ground04", "Ground10", "Ground05"))
    c.play("r14 T2:Ground01 T2:Ground02 G3 T2 H1 P:Sniper04 T2 C8:5 ElevatorVer G4! T3 W3 "
           "Machine02 T1:Ground07 H2 P:Sniper03 R SpikeEnemy T3 G4 T2 Bridge T1:Ground08 "
           "P:Sniper01 OneWayGround T3 G3! T2 IceShard B T2 P:Sniper T2 r10")
    return c.finish()


def level37():
    """The flame thrower alone, with every coin and every enemy: the frozen stores."""
    c = Course(37, ZONE3, ("Ground02", "Ground05", "Ground06", "Ground09", "Ground03"))
    c.play("r12 T1:Ground01 B T2:Ground09 W3 G3! T1:Ground02 T2 H1 P:Sniper03 Spike01 T2 C8:2 "
           "G4! T3 Unmove01 W3 T2 T1:Ground07 H2 Spike01 P:Sniper04 R T3 G3! MoveXYTrap T2 "
           "Trap05 C10 T2 W4 CheckpointFly01 P:Sniper01 T2 G4! T2 IceShard T1:Ground08 r6 B T2 T3 r10")
    return c.finish()


def level38():
    """The sonic rifle alone, and a yard for the ten-kill combo: the barracks."""
    c = Course(38, ZONE3, ("Ground04", "Ground06", "Ground09", "Ground10"))
    c.play("r16 T3:Ground01 H1 T1:Ground02 G2! T2 C8 P:Sniper01 T2 TrapEnemy C8:3 G4! T2 "
           "Elevator2 Y12:Ground01,Ground01,Ground02 H2 P:Sniper03 T3 OneWayGround B W3 G4 "
           "ElectricEnemy T2 T1:Ground07 r6 C10 Bridge T2 P:Sniper04 T3 IceShard G3! T2 R T2 T3 "
           "r10")
    return c.finish()


def level39():
    """The longest march: four minutes, every coin, every enemy along the ramparts."""
    c = Course(39, ZONE3, ("Ground10", "Ground06", "Ground04", "Ground09", "Ground05", "Ground03"))
    c.play("r12 T2:Ground02 R T1:Ground01 G3 T2 W3 H1 P:Sniper04 T2 FallingTrap C8 G4! T3 W3 g5 "
           "ElevatorGravity T1:Ground08 r6 H2 P:Sniper01 T3 Elevator G4! R T2 C10 T1:Ground07 "
           "Machine01 T2 P:Sniper03 T3 G3! T2 JumpBoost W4 T2 P:Sniper T3 G4! IceShard T2 C8 T2 "
           "B T2 T3 r10")
    return c.finish()


def level41():
    """The laser alone, every coin and every enemy: the ice halls."""
    c = Course(41, ZONE3, ("Ground06", "Ground10", "Ground09", "Ground04", "Ground05"))
    c.play("r12 T1:Ground01 B T2:Ground09 W3 G3! T1:Ground02 T2 H1 Bridge P:Sniper03 T2 C8:6 G4! "
           "OneWayGround T3 W3 T1:Ground07 H2 Spike01 P:Sniper04 R T3 G4! Unmove01 T2 C10 T1:Ground08 "
           "r6 DeathObject P:Sniper01 T3 G3! T2 IceShard W4 T2 B T2 T3 r10")
    return c.finish()


def level42():
    """The rifle alone again, every enemy, three minutes: the inner wall."""
    c = Course(42, ZONE3, ("Ground10", "Ground06", "Ground04", "Ground09", "Ground05", "Ground03"))
    c.play("r16 T3:Ground01 H1 T1:Ground02 G2! T2 C8 P:Sniper04 T2 MoveXYTrap C8:5 G4! T3 W3 "
           "CheckpointFly01 T1:Ground07 H2 P:Sniper01 T3 TrapEnemy R G4 T2 Elevator2 T1:Ground08 "
           "P:Sniper03 T3 OneWayGround G3! T2 B T2 IceShard P:Sniper T3 G4! T2 r10")
    return c.finish()


def level43():
    """Every coin, every enemy, full health: the keep's approach."""
    c = Course(43, ZONE3, ("Ground04", "Ground06", "Ground10", "Ground09", "Ground05", "Ground02"))
    c.play("r12 T2:Ground02 R T1:Ground01 G3 T2 W3 H1 P:Sniper03 T2 ElectricEnemy C8 G4! T3 g5 "
           "Bridge T1:Ground08 r6 W3 H2 FallingTrap P:Sniper04 R T3 G4! T2 ElevatorGravity Trap07 C10 "
           "T1:Ground07 T2 P:Sniper01 Elevator T3 G3! T2 W4 IceShard T2 P:Sniper T2 B T2 T3 r10")
    return c.finish()


def level44():
    """The last march before the last boss: a yard of sixteen for the fifteen-kill combo, and
    every enemy in three minutes."""
    c = Course(44, ZONE3, ("Ground10", "Ground06", "Ground04", "Ground09", "Ground05", "Ground03"))
    c.play("r14 T2:Ground01 T2:Ground02 G3 T2 H1 P:Sniper04 T2 C8 Machine01 G4! T2 g7 "
           "Y16:Ground01,Ground01,Ground02 JumpBoost H2 P:Sniper03 T3 NonMoveTrap R W3 G4 "
           "T1:Ground08 Trap06 T1:Ground07 T2 P:Sniper01 T3 IceShard G3! T2 B T2 r10")
    return c.finish()


LEVELS = {31: level31, 32: level32, 33: level33, 34: level34, 36: level36, 37: level37,
          38: level38, 39: level39, 41: level41, 42: level42, 43: level43, 44: level44}
