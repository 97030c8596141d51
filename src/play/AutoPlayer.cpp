#include "play/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "bosses/AttackBox.h"
#include "data/DataGameGlobal.h"
#include "objects/Trap02.h"
#include "platform/app/Startup.h"
#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Controls.h"
#include "play/TagsAndLayers.h"

namespace gunline {

namespace {

/// Reads one declared bool field by name from a component, without knowing its class: the bot
/// sees the hero's button lights as a player would, not its code.
class BoolFieldReader final : public FieldSkipper {
  public:
    explicit BoolFieldReader(const char* name) : name_(name) {}
    bool found = false;
    bool value = false;

    using FieldSkipper::visit;
    void visit(const char* name, bool& v) override {
        if (name && !found && std::strcmp(name, name_) == 0) {
            found = true;
            value = v;
        }
    }

  private:
    const char* name_;
};

bool readBool(const SceneObject& o, const char* field, bool fallback) {
    for (const auto& c : o.components()) {
        BoolFieldReader reader(field);
        c->describe(reader);
        if (reader.found) return reader.value;
    }
    return fallback;
}

/// The hero's body in world space: its first collider, or a hero-sized box at its position.
Rect heroBox(const SceneObject& hero) {
    if (const Collider* c = hero.getComponent<Collider>()) {
        Rect r = c->bounds();
        if (r.w > 0 && r.h > 0) return r;
    }
    Vec3 p = hero.transform().position();
    return {p.x - 0.4f, p.y - 1, 0.8f, 2};
}

/// Something to stand on within `depth` below `from`: solid, and no kill zone (the death line
/// under a pit is solid too, but it is no floor).
bool floorBelow(Vec2 from, float depth, LayerMask solid) {
    // The bot looks every frame: its list of hits is kept between looks.
    static std::vector<RaycastHit> hits;
    Physics::raycastAll(from, {0, -1}, depth, solid, hits);
    for (const RaycastHit& hit : hits) {
        const Collider* c = hit.collider;
        if (!c || c->isTrigger()) continue;
        return !c->object().compareTag(tag::DeadLine);
    }
    return false;
}

/// The boss's body: the union of its enabled colliders on its own layer (its body, or the weak
/// point it is hurt through), or a small box at its position while it waits switched off.
std::optional<Rect> bossBody(const SceneObject& boss) {
    std::optional<Rect> body;
    for (const Collider* c : boss.getComponentsInChildren<Collider>()) {
        if (!c->enabled() || c->object().layer() != boss.layer()) continue;
        const Rect r = c->bounds();
        if (r.w <= 0 || r.h <= 0) continue;
        if (!body) {
            body = r;
            continue;
        }
        const float x0 = std::min(body->x, r.x), y0 = std::min(body->y, r.y);
        const float x1 = std::max(body->xMax(), r.xMax()), y1 = std::max(body->yMax(), r.yMax());
        body = Rect{x0, y0, x1 - x0, y1 - y0};
    }
    if (!body && !boss.activeInHierarchy()) {
        const Vec3 p = boss.transform().position();
        body = Rect{p.x - 1, p.y - 1, 2, 2};
    }
    return body;
}

}  // namespace

void startBot(AppContext& app) {
    app.claim("--bot");
    if (app.options.bot) app.own(std::make_unique<AutoPlayer>());
}

LayerMask AutoPlayer::solidMask() const {
    return LayerMask::of({layer::Ground, layer::JumpBoost, layer::Box, layer::Rock});
}
LayerMask AutoPlayer::enemyMask() const {
    return LayerMask::of({layer::Enemy});
}
LayerMask AutoPlayer::obstacleMask() const {
    return LayerMask::of({layer::Enemy, layer::Box, layer::Rock});
}

SceneObject* AutoPlayer::findHero() {
    // Held from frame to frame; looked up again only once it is gone, off or re-tagged.
    static Ref<SceneObject> held;
    SceneObject* hero = held.get();
    if (!hero || !hero->activeInHierarchy() || hero->destroyPending() ||
        !hero->compareTag(tag::Player)) {
        hero = engine().findWithTag(tag::Player);
        held = hero;
    }
    if (!hero || !hero->activeInHierarchy()) return nullptr;
    int layer = hero->layer();
    if (layer != layer::Player && layer != layer::NoDie) return nullptr;
    return hero;
}

SceneObject* AutoPlayer::findBoss() {
    // A level has one boss at most: looked for now and then until one is found, then held.
    static Ref<SceneObject> held;
    static double lookedAt = -1e9;
    SceneObject* boss = held.get();
    if (!boss || boss->destroyPending()) {
        boss = nullptr;
        const double now = engine().clock().time();
        if (now - lookedAt < 0.5 && now >= lookedAt) return nullptr;
        lookedAt = now;
        engine().visitAll([&](SceneObject& o) {
            if (!boss && o.layer() == layer::Miniboss && o.compareTag(tag::Enemy) &&
                !o.destroyPending())
                boss = &o;
        });
        held = boss;
    }
    if (!boss || !bossBody(*boss)) return nullptr;  // dying: its body no longer collides
    return boss;
}

AutoPlayer::View AutoPlayer::look(const SceneObject& hero) const {
    View v;
    v.heroFound = true;
    const Rect box = heroBox(hero);
    const float dir = static_cast<float>(direction_);
    const float front = dir > 0 ? box.xMax() : box.x;
    const float feet = box.y;
    const float centre = box.x + box.w * 0.5f;
    v.x = centre;
    const LayerMask solid = solidMask();

    // Two probes under the feet, so a hero standing on a ledge's corner still counts as standing.
    for (float px : {box.x + 0.05f, box.xMax() - 0.05f})
        if (floorBelow({px, feet + 0.05f}, groundedProbe + 0.05f, solid)) v.grounded = true;
    // Falling: is there ground under the front and under the back of the body?
    if (const RigidBody* body = hero.getComponent<RigidBody>()) v.falling = body->velocity().y < 0;
    v.groundUnderFront = floorBelow({front, feet}, groundProbe, solid);
    v.groundUnderBack = floorBelow({dir > 0 ? box.x : box.xMax(), feet}, groundProbe, solid);
    const float back = dir > 0 ? box.x : box.xMax();
    v.gapBehind =
        !floorBelow({back - dir * gapLookAhead * 2, feet + 0.5f}, groundProbe + 0.5f, solid);
    v.gapAhead = !floorBelow({front + dir * gapLookAhead, feet + 0.5f}, groundProbe + 0.5f, solid);
    for (float h : {0.3f, box.h * 0.5f})
        if (Physics::raycast({front, feet + h}, {dir, 0}, wallLookAhead, solid)) v.wallAhead = true;

    const float probeY = feet + fightHeight * 0.5f;
    v.targetAhead = Physics::overlapBox({front + dir * fireRange * 0.5f, probeY},
                                        {fireRange, fightHeight}, 0, obstacleMask()) != nullptr;
    v.enemyClose = Physics::overlapBox({front + dir * fightRange * 0.5f, probeY},
                                       {fightRange, fightHeight}, 0, enemyMask()) != nullptr;
    v.autoFireOn = readBool(hero, "isAutoFire", false);
    v.reloading = readBool(hero, "doCountDown", false);
    // A weapon that cannot fire yet gives a troop coming on more room.
    const float backOff = v.reloading ? reloadBackOff : backOffRange;
    v.enemyTooClose = Physics::overlapBox({front + dir * backOff * 0.5f, probeY},
                                          {backOff, fightHeight}, 0, enemyMask()) != nullptr;
    v.weaponInHand = DataGameGlobal::IDBullet;
    v.facing = hero.transform().localScale().x < 0 ? -1 : 1;
    v.shotIncoming = Physics::overlapBox({front + dir * dodgeRange * 0.5f, feet + box.h * 0.5f},
                                         {dodgeRange, box.h * 0.8f}, 0,
                                         LayerMask::of({layer::BulletEnemy})) != nullptr;
    v.hazardAhead = trapOnTheFloor({front, feet}, feet, dir, hazardLookAhead, true);
    v.tooCloseToJump = trapOnTheFloor({front, feet}, feet, dir, jumpRoom, false);
    watchLungers(box, lungeWatch, v);
    v.enemyOverGap = Physics::overlapBox({front + dir * landingWatch * 0.5f, probeY},
                                         {landingWatch, fightHeight}, 0, enemyMask()) != nullptr;

    SceneObject* boss = findBoss();
    std::optional<Rect> body = boss ? bossBody(*boss) : std::nullopt;
    if (!body) return v;
    // A boss waiting to be woken that has no solid body (one that hovers over the floor) is
    // passed like scenery; one with a body is kept at a distance from the start.
    if (!boss->activeInHierarchy()) {
        bool solid = false;
        for (const Collider* c : boss->getComponentsInChildren<Collider>(true))
            solid = solid || !c->isTrigger();
        if (!solid) return v;
    }
    v.bossAwake = boss->activeInHierarchy();
    const float bossCentre = body->x + body->w * 0.5f;
    v.bossSide = bossCentre >= centre ? 1 : -1;
    v.bossGap = v.bossSide > 0 ? body->x - box.xMax() : box.x - body->xMax();
    v.bossAhead = v.bossGap < bossRange;
    if (!v.bossAhead) return v;
    const float away = static_cast<float>(-v.bossSide);
    const float backEdge = away > 0 ? box.xMax() : box.x;
    // The arena's closed entry is a wall too: a solid collider on the trigger layer.
    static std::vector<RaycastHit> behind;
    for (float h : {0.3f, box.h * 0.5f}) {
        Physics::raycastAll({backEdge, feet + h}, {away, 0}, wallLookAhead * 1.5f,
                            LayerMask{solid.bits | LayerMask::of({layer::Trigger}).bits}, behind);
        for (const RaycastHit& hit : behind)
            if (hit.collider && !hit.collider->isTrigger()) v.wallBehind = true;
    }

    // Shots and traps about the hero: a shot is followed to the hero's x — one that would meet
    // its legs is jumped, unless another would meet the hero higher up, where a jump goes; one
    // that meets the floor first or passes over a jump is let be; what falls on it is stepped from,
    // and what rises underfoot is run from.
    static std::vector<Collider*> near;
    Physics::overlapBoxAll({centre, feet + dangerHeight * 0.5f - 1},
                           {std::max(dangerRange, strikeRange) * 2, dangerHeight}, 0,
                           LayerMask::of({layer::BulletEnemy, layer::Enemy, layer::Trigger}), near);
    for (Collider* c : near) {
        if (!c || !c->enabled()) continue;
        const SceneObject& o = c->object();
        if (&o == &hero || &o == boss) continue;
        const Rect r = c->bounds();
        if (o.layer() == layer::Trigger) {
            // Of the trigger zones only a strike's hit box (a beam, an arm) is a danger, seen as
            // soon as it is out: one at the legs is jumped, one higher up keeps the hero down.
            if (!o.getComponent<AttackBox>() || r.x > box.xMax() + strikeRange ||
                r.xMax() < box.x - strikeRange)
                continue;
            if (r.yMax() < feet + 1.0f)
                v.dangerLow = true;
            else if (r.y < feet + jumpReach && r.y > feet + box.h * 0.8f)
                v.dangerHigh = true;
            continue;
        }
        const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
        const RigidBody* rb = o.getComponentInChildren<RigidBody>();
        const Vec2 vel = rb ? rb->velocity() : Vec2{};
        if (r.y < feet - 0.2f && r.xMax() > box.x - 0.6f && r.x < box.xMax() + 0.6f) {
            v.dangerUnder = true;
            v.dangerUnderX = cx;
        } else if (vel.y < -0.5f && std::fabs(vel.x) < 1.5f && r.y > feet + box.h * 0.5f) {
            if (std::fabs(cx - centre) < r.w * 0.5f + box.w * 0.5f + 0.25f) {
                v.dangerAbove = true;
                v.dangerAboveX = cx;
            }
        } else if (std::fabs(vel.x) > 0.5f && (centre - cx) * vel.x > 0) {
            const float t = (centre - cx) / vel.x;
            if (t > shotLookAhead) continue;
            const float yAt = cy + vel.y * t;
            if (yAt < feet - 0.15f) continue;  // into the floor first
            if (yAt < feet + 0.9f)
                v.dangerLow = true;
            else if (yAt < feet + jumpReach)
                v.dangerHigh = true;
        }
    }
    return v;
}

AutoPlayer::Decision AutoPlayer::decide(const View& v, double now) {
    Decision d;
    if (!v.heroFound) {
        progressAt_ = now;
        fightSince_ = -1;
        return d;
    }
    // A boss still waiting for its arena gives way to the troops on the way there.
    if (v.bossAhead && (v.bossAwake || !v.enemyClose)) return decideBoss(v, now);

    // Moving on, or standing to fight what is close: a troop that comes too near is backed
    // away from for a moment (facing away, so shots pause), one that will not die is leapt.
    const float ahead = static_cast<float>(direction_);
    bool fight = (v.enemyClose && v.grounded) || holdAtGap(v);
    if (fight && fightSince_ < 0) fightSince_ = now;
    if (!v.enemyClose && !holdAtGap(v)) fightSince_ = -1;
    const bool leap = fight && now - fightSince_ > maxFightTime;
    if (v.enemyTooClose && v.grounded && !v.gapBehind && !leap && now - backOffUntil_ > backOffRest)
        backOffUntil_ = now + backOffTime;
    const bool backingOff = now < backOffUntil_ && !v.gapBehind;
    d.axis = backingOff ? -ahead : fight && !leap ? 0.0f : ahead;
    faceTheFight(v, d);
    keepJumpRoom(v, ahead, d);
    // Coming down at the near edge of a gap: stop in the air, land, and jump it properly.
    if (!v.grounded && v.falling && !v.groundUnderFront && v.groundUnderBack) d.axis = 0;

    // A lunger from the side darts at where the hero stepped into its reach and cannot be
    // outrun towards it: step straight back out and let it spend itself.
    if (v.lungeComing && !v.gapBehind) d.axis = static_cast<float>(v.lungeAway);

    // Progress: running into something unseen for a while is met with a jump.
    if (d.axis != ahead || (v.x - progressX_) * ahead > stuckDistance) {
        progressX_ = v.x;
        progressAt_ = now;
    }
    const bool stuck = now - progressAt_ > stuckTime;

    // Jump is an edge: hold it briefly, then let go before the next one.
    const bool wantJump = (v.grounded && d.axis == ahead &&
                           (v.gapAhead || v.wallAhead || v.hazardAhead || stuck || leap)) ||
                          dodge(v);
    if (last_.jump && now - jumpPressedAt_ < jumpHold) {
        d.jump = true;
    } else if (wantJump && !last_.jump) {
        d.jump = true;
        jumpPressedAt_ = now;
        if (stuck) progressAt_ = now;
    }

    aim(v, now, d);
    return d;
}

AutoPlayer::Decision AutoPlayer::decideBoss(const View& v, double now) {
    Decision d;
    const float toBoss = static_cast<float>(v.bossSide);
    fightSince_ = -1;
    progressAt_ = now;
    progressX_ = v.x;

    // Running from a trap keeps on for a moment; a new one underfoot starts a new run.
    if (v.dangerUnder && now >= dodgeUntil_) {
        dodgeAxis_ = v.dangerUnderX >= v.x ? -1.0f : 1.0f;
        if (dodgeAxis_ == -toBoss && v.wallBehind) dodgeAxis_ = toBoss;
        dodgeUntil_ = now + dodgeTime;
    } else if (v.dangerAbove && now >= dodgeUntil_) {
        dodgeAxis_ = v.dangerAboveX >= v.x ? -1.0f : 1.0f;
        if (dodgeAxis_ == -toBoss && v.wallBehind) dodgeAxis_ = toBoss;
        dodgeUntil_ = now + dodgeTime * 0.6f;
    }
    // Walked into a corner by a boss: leap over it before it reaches the hero.
    if (v.bossAwake && v.wallBehind && v.grounded && v.bossGap < leapGap && now >= leapUntil_) {
        leapUntil_ = now + leapTime;
        jumpPressedAt_ = -1;
    }
    const bool leaping = now < leapUntil_;
    if (leaping) {
        d.axis = toBoss;
    } else if (now < dodgeUntil_) {
        d.axis = dodgeAxis_;
    } else if (v.bossGap < bossNear && !v.wallBehind) {
        d.axis = -toBoss;
    } else if (v.bossGap > bossFar) {
        d.axis = toBoss;
    } else if (v.facing != v.bossSide) {
        d.axis = toBoss;  // a step toward it turns the hero round to shoot
    }

    // A troop the boss sent, on top of a hero with its back to the wall, is jumped over.
    const bool troopAtTheWall = v.bossAwake && v.wallBehind && v.enemyTooClose;
    const bool wantJump =
        v.grounded && ((v.dangerLow && !v.dangerHigh) || (v.gapAhead && d.axis == toBoss) ||
                       (leaping && now - (leapUntil_ - leapTime) < 0.05) || troopAtTheWall);
    if (last_.jump && now - jumpPressedAt_ < jumpHold) {
        d.jump = true;
    } else if (wantJump && !last_.jump) {
        d.jump = true;
        jumpPressedAt_ = now;
    }
    pressFire(v, now, v.facing == v.bossSide, d);
    return d;
}

bool AutoPlayer::trapOnTheFloor(Vec2 front, float feet, float dir, float range,
                                bool trapsOnly) const {
    constexpr float kLargest = 3.5f;  // units: wider or taller is a sensor zone, not a trap
    static std::vector<Collider*> seen;
    Physics::overlapBoxAll({front.x + dir * range * 0.5f, feet + 0.4f}, {range, 0.8f}, 0,
                           LayerMask::of({layer::Trigger, layer::HeroSensor}), seen);
    for (const Collider* c : seen) {
        if (!c || !c->enabled()) continue;
        // A coin's pick-up zone is no trap; a troop's reach is kept clear of too, but not jumped.
        const SceneObject& o = c->object();
        const SceneObject* owner = o.parent() ? o.parent() : &o;
        if (o.compareTag(tag::Coin) || owner->compareTag(tag::Coin)) continue;
        if (trapsOnly && (o.compareTag(tag::Enemy) || owner->compareTag(tag::Enemy))) continue;
        const Rect r = c->bounds();
        if (r.w <= kLargest && r.h <= 2 && r.y < feet + 1) return true;
    }
    return false;
}

void AutoPlayer::watchLungers(const Rect& hero, float range, View& v) const {
    static std::vector<Collider*> seen;
    const float centre = hero.x + hero.w * 0.5f;
    Physics::overlapBoxAll({centre, hero.y + hero.h * 0.5f}, {range * 2, hero.h + 2}, 0,
                           LayerMask::of({layer::Trigger}), seen);
    for (const Collider* c : seen) {
        if (!c || !c->enabled()) continue;
        const Trap02* lunger = c->object().getComponent<Trap02>();
        const Rect r = c->bounds();
        if (!lunger || !lunger->lunging() || !lunger->trap || r.w <= r.h) continue;
        v.lungeComing = true;
        v.lungeAway = lunger->trap->position().x > centre ? -1 : 1;
        return;
    }
}

void AutoPlayer::chooseWeapon(const View& v, double now, Decision& d) {
    // Its number key, a one-frame tap, again if a pickup swapped it.
    if (weapon > 0 && v.weaponInHand != weapon && last_.weaponKey == 0 &&
        now - lastWeaponPress_ >= weaponRetry) {
        d.weaponKey = weapon;
        lastWeaponPress_ = now;
    }
}

void AutoPlayer::aim(const View& v, double now, Decision& d) {
    chooseWeapon(v, now, d);
    // Auto-fire shoots wherever the hero faces, also while it backs away; holding the fire
    // control while a target is in front spends each shot on it.
    if (v.autoFireOn) {
        if (!v.bossAhead) d.autoFire = !last_.autoFire;  // one press puts it out
        return;
    }
    const float ahead = static_cast<float>(direction_);
    d.shoot = v.targetAhead && v.facing == direction_ && d.axis != -ahead;
}

void AutoPlayer::faceTheFight(const View& v, Decision& d) const {
    if (d.axis == 0 && v.facing != direction_ && v.grounded)
        d.axis = static_cast<float>(direction_);
}

void AutoPlayer::pressFire(const View& v, double now, bool target, Decision& d) {
    chooseWeapon(v, now, d);

    // Auto-fire: press its button once when it is dark and there is something to shoot.
    if (target && !v.autoFireOn && !last_.autoFire && now - lastFirePress_ >= fireRetry) {
        d.autoFire = true;
        lastFirePress_ = now;
    }
    // Until the button lights, each tap of fire is one shot; the tap is one frame long.
    if (target && !v.autoFireOn && !last_.shoot && now - lastShootTap_ >= shootTap) {
        d.shoot = true;
        lastShootTap_ = now;
    }
}

void AutoPlayer::apply(const Decision& d, const Decision& previous) {
    Input& in = Input::get();
    if (d.axis != previous.axis) {
        in.setControl(Control::Right, d.axis > 0);
        in.setControl(Control::Left, d.axis < 0);
        in.setScriptAxis(d.axis);
    }
    if (d.jump != previous.jump) in.setControl(Control::Jump, d.jump);
    if (d.autoFire != previous.autoFire) in.setControl(Control::AutoFire, d.autoFire);
    if (d.shoot != previous.shoot) in.setControl(Control::Shoot, d.shoot);
    if (d.weaponKey != previous.weaponKey) {
        if (previous.weaponKey) in.setKey(std::to_string(previous.weaponKey), false);
        if (d.weaponKey) in.setKey(std::to_string(d.weaponKey), true);
    }
}

void AutoPlayer::beginFrame() {
    SceneObject* hero = findHero();
    View v = hero ? look(*hero) : View{};
    Decision d = decide(v, engine().clock().time());
    apply(d, last_);
    last_ = d;
}

}  // namespace gunline
