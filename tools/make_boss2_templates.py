#!/usr/bin/env python3
"""Writes the object templates of the second and third bosses and their shots:

    python3 tools/make_boss2_templates.py

assets/templates/Boss02_01.json (the siege crawler), Boss02_02 (its gunship), their shots
Boss02Shot, Boss02Mortar, Boss02Shell, Boss02Bomb, Boss02Rocket; Boss03_01 (the gantry with its
six hands, its hammer and four crystals), Boss03_02 (the war machine), Boss03Shot, Boss03Grenade,
Boss03Gatling, Boss03FireBall, Boss03GroundFire, Boss03Shock.

The positions of fire points and hit boxes follow the skeletons of tools/make_boss2_art.py (boss
art faces left; y = 0 is the ground under a boss unless said otherwise). Health and timing values
are the fights' tuning: change them here and run the tool again.
"""

import os

from json_layout import dumps

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "templates")

# --- tuning ------------------------------------------------------------------------------------------
BOSS02_01_HEALTH = 2000
BOSS02_02_HEALTH = 3000
BOSS03_02_HEALTH = 3200
HAND_SPREAD = [-17.5, -14.5, -11.5, -8.5, -5.5, -2.5]  # hands' x along the gantry's rail
CRYSTAL_HP = 600
CRYSTAL_X = [-12.0, -9.0, -6.0, -3.0]                   # crystals' x on the floor


def skeleton(name, anim="idle", order=10, layer="Enemy", loop=True):
    c = {"type": "SkeletonAnimation", "skeletonName": name, "animationName": anim, "sortingLayer": layer,
         "sortingOrder": order}
    if not loop:
        c["loop"] = False
    return c


def art(name, anim="idle", order=10, position=None):
    """A child "Skeleton" drawing `name`, with the controller the behaviours play it through."""
    child = {"name": "Skeleton", "components": [skeleton(name, anim, order), {"type": "SkeletonAnimController"}]}
    if position:
        child["position"] = position
    return child


def point(name, x, y, rotation=None):
    p = {"name": name, "position": [x, y]}
    if rotation is not None:
        p["rotation"] = [0, 0, rotation]
    return p


def hit_box(name, size, bone=None, position=(0, 0), enabled=True):
    """A trigger that kills the hero; with `bone` it follows that bone of the skeleton above it."""
    components = [{"type": "BoxCollider", "size": size, "isTrigger": True},
                  {"type": "AttackBox"}]
    if not enabled:
        components[0]["enabled"] = False
    if bone:
        components.append({"type": "FollowBone", "bone": bone})
    return {"name": name, "layer": "HeroSensor", "position": list(position), "components": components}


def health_bar():
    return {"template": "BossHealthBar", "name": "HealthBar"}


def enemy_shot(name, skeleton_name, radius, behaviour="BulletEnemy", extra=None, order=45, gravity=0):
    fields = {"type": behaviour}
    fields.update(extra or {})
    return {"name": name, "tag": "BulletEnemy", "layer": "BulletEnemy", "components": [
        {"type": "RigidBody", "gravityScale": gravity, "continuous": True},
        {"type": "CircleCollider", "radius": radius, "isTrigger": True},
        skeleton(skeleton_name, order=order),
        fields]}


# --- the second boss ----------------------------------------------------------------------------------

def boss02_01():
    return {"name": "Boss02_01", "tag": "Enemy", "layer": "Miniboss", "components": [
        {"type": "RigidBody", "bodyType": "Kinematic"},
        {"type": "BoxCollider", "size": [6.4, 4.6], "offset": [-0.4, 2.3]},
        {"type": "MiniBossController", "MaxHealthEnemy": BOSS02_01_HEALTH,
         "enemyHealthBar": "HealthBar/Frame/Track/Fill"},
        {"type": "Boss02_01", "firePoint1": "FirePoint1", "firePoint2": "FirePoint2", "firePoint3": "FirePoint3",
         "bullet01": "Boss02Shot", "bullet02": "Boss02Mortar", "bullet03": "Boss02Shell",
         "Boss02_02": "Boss02_02", "skeleton": "Skeleton", "BigBoss02_01": "."}],
        "children": [art("Boss02_01"), point("FirePoint1", -3.75, 3.15), point("FirePoint2", -0.15, 5.05),
                     point("FirePoint3", 1.9, 3.35, 60), health_bar()]}


def boss02_02():
    # Its origin hovers 4 units above the ground; the gun pod hangs to about 1 unit above it.
    return {"name": "Boss02_02", "tag": "Enemy", "layer": "Miniboss", "components": [
        {"type": "RigidBody", "bodyType": "Kinematic"},
        {"type": "BoxCollider", "size": [5.2, 4.4], "offset": [-0.3, -0.9]},
        {"type": "MiniBossController", "MaxHealthEnemy": BOSS02_02_HEALTH,
         "enemyHealthBar": "HealthBar/Frame/Track/Fill"},
        {"type": "Boss02_02", "firePoint4": "FirePoint4", "firePoint5": "FirePoint5", "bullet": "Boss02Shot",
         "rocket": "Boss02Rocket", "bomb": "Boss02Bomb", "coin": "Coin 1", "silver": "Silver",
         "skeleton": "Skeleton", "BigBoss02_02": "."}],
        "children": [art("Boss02_02"), point("FirePoint4", -2.7, -2.7, 180), point("FirePoint5", 0.6, 1.8),
                     health_bar()]}


def boss02_shots():
    return {
        "Boss02Shot": enemy_shot("Boss02Shot", "Boss02Shot", 0.18),
        "Boss02Mortar": {"name": "Boss02Mortar", "layer": "Effect", "components": [skeleton("Boss02Mortar", order=45)]},
        "Boss02Shell": {"name": "Boss02Shell", "tag": "BulletEnemy", "layer": "BulletEnemy", "components": [
            {"type": "RigidBody", "bodyType": "Kinematic", "gravityScale": 1.2},
            {"type": "CircleCollider", "radius": 0.28, "isTrigger": True},
            skeleton("Boss02Shell", order=45),
            {"type": "Bullet3BigBos0201"}]},
        "Boss02Bomb": {"name": "Boss02Bomb", "tag": "BulletEnemy", "layer": "BulletEnemy", "components": [
            {"type": "RigidBody", "bodyType": "Kinematic", "gravityScale": 1, "freezeRotation": True},
            {"type": "CircleCollider", "radius": 0.32},
            {"type": "TrapBoss01", "rigidbody": ".", "playerSkeleton": "Skeleton"}],
            "children": [art("Boss02Bomb", order=44)]},
        # On "Enemy", as every enemy rocket, so that the hero's shots meet it.
        "Boss02Rocket": {"name": "Boss02Rocket", "tag": "BulletEnemy", "layer": "Enemy", "components": [
            {"type": "RigidBody", "gravityScale": 0, "continuous": True},
            {"type": "BoxCollider", "size": [0.8, 0.26], "isTrigger": True},
            skeleton("Boss02Rocket", order=45),
            {"type": "RocketBigBoss0202", "TimeLife": 6}]},
    }


# --- the third boss -----------------------------------------------------------------------------------

def hand(i, x):
    kind, art_name = "HandMachineBigBoss03", "Boss03Hand"
    if i % 3 == 1:
        kind, art_name = "HandRocketMachineBigBoss03", "Boss03HandRocket"
    name = "Hand%d" % (i + 1)
    return {"name": name, "tag": "Enemy", "layer": "Enemy", "position": [x, 0],
            "components": [
                {"type": "RigidBody", "bodyType": "Kinematic"},
                {"type": "BoxCollider", "size": [1.6, 1.6], "offset": [0, 3.2]},
                skeleton(art_name, order=12),
                {"type": "SkeletonAnimController"},
                {"type": kind, "boss": ".", "skeleton": name, "enemyHealthBar": name + "/Bar/Fill"}],
            "children": [hit_box("AttackBox", [1.5, 1.1], bone="tip"), hand_bar()]}


def hand_bar():
    """A small world bar under the trolley: a dark track and a fill whose x scale shows health."""
    return {"name": "Bar", "position": [0, 5.9], "components": [
        {"type": "ShapeRenderer", "shape": "Rectangle", "size": [1.4, 0.18], "fillColor": "#1a0c10",
         "outlineColor": "#000000", "outlineWidth": 0.03, "sortingLayer": "Enemy", "sortingOrder": 30}],
        "children": [{"name": "Fill", "position": [-0.66, 0], "components": [
            {"type": "ShapeRenderer", "shape": "Polygon", "points": [[0, -0.06], [1.32, -0.06], [1.32, 0.06], [0, 0.06]],
             "fillColor": "#e8283a", "sortingLayer": "Enemy", "sortingOrder": 31}]}]}


def boss03_01():
    # The war machine's bay: solid up to the rail, so that no one stands where it will climb out;
    # on "JumpBoost", which the gantry's own wall and floor probes pass through.
    children = [{"name": "Skeleton", "components": [skeleton("Boss03Frame", order=4)]},
                {"name": "Bay", "layer": "JumpBoost", "position": [-0.2, 3.5], "components": [
                    {"type": "BoxCollider", "size": [4.2, 7.0]}]}]
    children += [hand(i, x) for i, x in enumerate(HAND_SPREAD)]
    children.append({"name": "Hammer", "tag": "Enemy", "layer": "Enemy", "position": [-9, 12],
                     "components": [
                         {"type": "RigidBody", "bodyType": "Kinematic"},
                         {"type": "BoxCollider", "size": [3.2, 1.8], "offset": [0, 3.2]},
                         skeleton("Boss03Hammer", order=12),
                         {"type": "SkeletonAnimController"},
                         {"type": "HandHammer", "boss": ".", "skeleton": "Hammer"}],
                     "children": [hit_box("AttackBox", [3.0, 1.2], bone="tip")]})
    for i, x in enumerate(CRYSTAL_X):
        # On the gantry's own layer: the crystals are its body, what the hero shoots from the floor.
        children.append({"name": "crystal%d" % (i + 1), "layer": "Miniboss", "position": [x, 0.95],
                         "components": [
                             {"type": "RigidBody", "bodyType": "Kinematic"},
                             {"type": "BoxCollider", "size": [0.9, 1.7]},
                             {"type": "SpriteRenderer", "sprite": "FX/Crystal1", "sortingLayer": "Enemy",
                              "sortingOrder": 8},
                             {"type": "Crystal", "boss": ".", "HP": CRYSTAL_HP,
                              "sprites": ["FX/Crystal1", "FX/Crystal2", "FX/Crystal3"]}]})
    return {"name": "Boss03_01", "tag": "Enemy", "layer": "Miniboss", "components": [
        {"type": "Boss03_01", "boss0302": "Boss03_02", "hammer": "Hammer", "layerMaskWall": ["Ground"]}],
        "children": children}


def boss03_02():
    # The origin is the body's centre (2.6 above the feet), which its floor probe keeps.
    lift = -2.6
    return {"name": "Boss03_02", "tag": "Enemy", "layer": "Miniboss", "components": [
        {"type": "RigidBody", "bodyType": "Kinematic"},
        {"type": "BoxCollider", "size": [4.2, 5.2]},
        {"type": "MiniBossController", "MaxHealthEnemy": BOSS03_02_HEALTH,
         "enemyHealthBar": "HealthBar/Frame/Track/Fill"},
        {"type": "Boss03_02", "firePoint4": "FirePoint4", "firePointGun2Left": "GunLeft",
         "firePointGun2Right": "GunRight", "firePointGun3": "FirePointGun3", "R_hand": "Skeleton/R_hand",
         "fire": "Fire", "effectAtk1": "Boss03Shock", "effectAtkFirerOnGround": "Boss03GroundFire",
         "bullet2": "Boss03Shot", "bullet3": "Boss03Grenade", "bulletGatlingGun": "Boss03Gatling",
         "bulletFirerBall": "Boss03FireBall", "coin": "Coin 1", "silver": "Silver", "skeleton": "Skeleton",
         "shield": "Shield", "BigBoss03_02": ".", "layerMask": ["Ground"], "entranceWall": "EntranceWall"}],
        "children": [
            {"name": "Skeleton", "position": [0, lift], "components": [
                skeleton("Boss03_02"), {"type": "SkeletonAnimController"}],
             "children": [hit_box("R_hand", [1.6, 1.6], bone="fist", enabled=False)]},
            point("FirePoint4", -2.6, 0.9 + lift + 1.8),
            point("GunLeft", -2.1, 5.15 + lift), point("GunRight", -1.9, 5.25 + lift),
            point("FirePointGun3", 1.6, 5.6 + lift),
            {"name": "Fire", "layer": "HeroSensor", "position": [-2.9, 2.9 + lift], "components": [
                {"type": "BoxCollider", "size": [4.0, 1.2], "offset": [-2.0, 0], "isTrigger": True, "enabled": False},
                {"type": "AttackBox"}],
             "children": [flame("Flame1", 0.55, 9), flame("Flame2", 0.3, 18, "#fff0a0", "#ff8020")]},
            # Keeps the hero out while it climbs out; its floor probe looks for "Ground" only.
            {"name": "EntranceWall", "layer": "JumpBoost", "components": [{"type": "BoxCollider", "size": [4.2, 5.2]}]},
            # Taller than the hero leaps, so that the hero cannot stand on the machine's head.
            {"name": "Crown", "layer": "Miniboss", "position": [0, 3.4], "components": [
                {"type": "BoxCollider", "size": [3.6, 1.6]}]},
            {"name": "Shield", "components": [
                skeleton("Boss03Shield", "shield", order=30), {"type": "SkeletonAnimController"}],
             "position": [0, lift]},
            health_bar()]}


def flame(name, size, speed, start="#ffb030", end="#ff3010"):
    return {"name": name, "components": [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": True, "duration": 1, "rate": 60,
        "lifetime": 0.35, "speed": speed, "direction": 180, "spread": 14, "startSize": size,
        "endSize": size * 2.4, "startColor": start + "ff", "endColor": end + "00"}]}


def boss03_shots():
    return {
        # The energy ball homes as an enemy rocket does; the hero's shots meet it on "Enemy".
        "Boss03Shot": {"name": "Boss03Shot", "tag": "BulletEnemy", "layer": "Enemy", "components": [
            {"type": "RigidBody", "gravityScale": 0, "continuous": True},
            {"type": "CircleCollider", "radius": 0.35, "isTrigger": True},
            skeleton("Boss03Shot", order=45),
            {"type": "EnergyBullet", "TimeLife": 6}]},
        # Thrown, it drops on its way: from the usual distance it comes in at the hero's legs.
        "Boss03Grenade": enemy_shot("Boss03Grenade", "Boss03Grenade", 0.22, "Bullet2BigBoss03",
                                    {"layerMask": ["Ground"]}, gravity=0.6),
        "Boss03Gatling": enemy_shot("Boss03Gatling", "Boss03Gatling", 0.12),
        "Boss03FireBall": {"name": "Boss03FireBall", "layer": "HeroSensor", "components": [
            {"type": "CircleCollider", "radius": 0.4, "isTrigger": True}, {"type": "AttackBox"},
            skeleton("Boss03FireBall", order=45)]},
        "Boss03GroundFire": {"name": "Boss03GroundFire", "layer": "HeroSensor", "components": [
            {"type": "BoxCollider", "size": [2.2, 1.0], "offset": [0, 0.5], "isTrigger": True},
            {"type": "AttackBox"}, skeleton("Boss03GroundFire", order=44)]},
        "Boss03Shock": {"name": "Boss03Shock", "layer": "Effect", "components": [
            skeleton("Boss03Shock", order=44), {"type": "EffectBigBoss03Atk1"}]},
    }


def boss_fight_anchor():
    """The marker of the left end of the gantry hands' patrol (tag "BossFight")."""
    return {"name": "BossFight", "tag": "BossFight", "components": []}


def write(name, doc):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(dumps(doc) + "\n")


def main():
    write("Boss02_01", boss02_01())
    write("Boss02_02", boss02_02())
    for name, doc in boss02_shots().items():
        write(name, doc)
    write("BossFight", boss_fight_anchor())
    write("Boss03_01", boss03_01())
    write("Boss03_02", boss03_02())
    for name, doc in boss03_shots().items():
        write(name, doc)


if __name__ == "__main__":
    main()
