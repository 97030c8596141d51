/*
 * Takes a troop through landing, waking, hopping and death by means of flags its methods share.
 * OnCollisionEnter sets isActive on landing and setAttack sets isStart; Update does nothing until
 * both are set. After that it starts hops, shows "idle" between them and checks whether the troop
 * has left the screen. playerDamage ends the hopping, gives the body back to physics and starts
 * the death burst.
 */
#include "enemies/Ground03.h"

#include "enemies/EnemyController.h"
#include "enemies/EnemyRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Ground03);

namespace {
constexpr int kPuffs = 4;
constexpr int kHopProbes = 4;
// With the probe length below, this finds floors from 2 units above the troop's position down to 8
// units beneath it.
constexpr float kProbeRise = 2;     // units above the troop each landing probe starts
constexpr float kProbeLength = 10;  // units down
/// A hit of 10000 (a boss clearing the screen) leaves health below this: no troops released.
constexpr int kScreenClearFloor = -4999;
/// Where the two released troops appear (x offset, also their sideways speed).
constexpr int kReleased[] = {-2, 0};
}  // namespace

void Ground03::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, MaxHealthEnemy);
    GUNLINE_FIELD(f, jumpRate);
    GUNLINE_FIELD(f, TimeJump);
    GUNLINE_FIELD(f, JumpHeight);
    GUNLINE_FIELD(f, isIdle);
    GUNLINE_FIELD(f, layerMaskGround);
    GUNLINE_FIELD(f, dir);
    GUNLINE_FIELD(f, PuffInterval);
    GUNLINE_FIELD(f, PuffLife);
    GUNLINE_FIELD(f, ScreenDrop);
    GUNLINE_FIELD(f, ChaseLead);
    GUNLINE_FIELD(f, ground03);
    GUNLINE_FIELD(f, effect);
    GUNLINE_FIELD(f, Ground01);
    GUNLINE_ENUM_FIELD(f, EnemytAction, {{"None", 0}, {"Jump", 1}, {"Die", 2}, {"Idle", 3}});
    GUNLINE_FIELD(f, CurrentHealthEnemy);
    GUNLINE_FIELD(f, NextJump);
    GUNLINE_FIELD(f, isActive);
    GUNLINE_FIELD(f, isStart);
    GUNLINE_FIELD(f, isJump);
    GUNLINE_FIELD(f, isDie);
    GUNLINE_FIELD(f, hitPoint);
}

void Ground03::Awake() {
    rigidBody = object().getComponent<RigidBody>();
    circleCollider = object().getComponent<CircleCollider>();
    if (!ground03) ground03 = object().getComponentInChildren<SkeletonAnimation>();
}

void Ground03::Start() {
    MaxHealthEnemy = EnemyRules::CheckLevelHealthEnemy(MaxHealthEnemy);
    isJump = true;
    CurrentHealthEnemy = MaxHealthEnemy;
    FaceHero();
}

void Ground03::FaceHero() {
    dir = 2;
    if (SceneObject* hero = Hero::Object())
        if (hero->transform().position().x < transform().position().x) dir = -2;
    // Heading left keeps the x scale at 1 and heading right mirrors it. With no hero, or one at
    // the same x, the troop heads right.
    transform().setLocalScale({dir <= 0 ? 1.0f : -1.0f, 1, 1});
}

void Ground03::Update() {
    if (!isActive || !isStart) return;
    double now = gameClock().time();
    if (now >= NextJump && isJump) {
        // Moved on before the floor search, so a hop that finds no floor is tried again only after
        // another jumpRate. At the defaults a 0.8 s hop leaves 0.4 s of rest before the next.
        NextJump = static_cast<float>(now + jumpRate);
        Ground03Jump();
    } else if (now < NextJump && isIdle && !isDie && !hopping_) {
        SkeletonAnimation* s = ground03.get();
        TrackEntry* current = s && s->valid() ? s->state().current(0) : nullptr;
        // The name test lets a running "idle" go on; starting it again every frame would hold it
        // at its first pose.
        if (!current || current->name() != "idle") EnemyRules::PlayAnim(s, "idle", false);
    }
    CheckPos();
}

void Ground03::OnCollisionEnter(const Collision& c) {
    if (c.object && c.object->compareTag(tag::Player) && EnemyRules::OnPlayerLayer(*c.object))
        EnemyRules::KillHero();
    // The landing is handled once. Later ground contacts stop here, while the hero test above
    // applies both before and after landing.
    if (isActive || !c.object || !c.object->compareTag(tag::Ground)) return;
    // Landed: from here on the troop moves only by its hops.
    isActive = true;
    if (rigidBody) {
        rigidBody->setVelocity({});
        // A static body is not pulled by gravity, which leaves the hop tween to set the position.
        rigidBody->setBodyType(BodyType::Static);
        rigidBody->setConstraints(RigidBody::FreezeAll);
    }
}

void Ground03::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

void Ground03::setAttack(bool) {
    isStart = true;
    // Hops reuse the direction chosen here, so the troop keeps going past a hero who changes
    // sides, until setAttack is called again.
    FaceHero();
}

void Ground03::Ground03Jump() {
    EnemyRules::PlayAnim(ground03.get(), "jump", false);
    Vec3 here = transform().position();
    // Probes run from near to far and the first floor wins, so a gap is crossed by the shortest
    // hop that clears it. At x = 10 with dir = -2 they drop at 8, 6, 4 and 2.
    for (int k = 1; k <= kHopProbes; ++k) {
        Vec2 from{here.x + static_cast<float>(k * dir), here.y + kProbeRise};
        RaycastHit hit = Physics::raycast(from, {0, -1}, kProbeLength, layerMaskGround);
        if (!hit) continue;
        // Puts the bottom of the circle on the floor: with radius 0.5 and offset y 0.2 the lift is
        // 0.3, which sets the circle's centre 0.5 above the hit point.
        float lift = circleCollider ? circleCollider->radius() - circleCollider->offset().y : 0;
        Vec3 target{hit.point.x, hit.point.y + lift, here.z};
        // Keeps Update from replacing "jump" with "idle" while the troop is in the air.
        hopping_ = true;
        tween::jump(transform(), target, JumpHeight, 1, TimeJump)
            .setEase(Ease::Linear)
            .onComplete([this] { hopping_ = false; });
        return;
    }
    // No floor within four steps ahead: the troop stays where it is this time.
}

void Ground03::CheckPos() {
    // The markers are looked up once, on the first check. One that isn't found then leaves its
    // edge of the screen without a limit.
    if (!markersLooked_) {
        markersLooked_ = true;
        if (SceneObject* m = engine().find("CheckPosX")) checkPosX_ = &m->transform();
        if (SceneObject* m = engine().find("CheckPosY")) checkPosY_ = &m->transform();
    }
    Vec3 p = transform().position();
    bool gone = (checkPosX_ && p.x < checkPosX_->position().x) ||
                (checkPosY_ && p.y < checkPosY_->position().y - ScreenDrop);
    // The markers cover the left and the bottom, so a troop hopping right is measured against the
    // hero instead: with the hero at x = 20 and the default ChaseLead it is removed beyond x = 30.
    if (!gone && dir > 0)
        if (SceneObject* hero = Hero::Object())
            gone = p.x - hero->transform().position().x > ChaseLead;
    if (gone) engine().destroy(object());
}

void Ground03::playerDamage() {
    if (CurrentHealthEnemy <= 0) return;
    EnemyRules::ChangeColor(*this, ground03.get());
    EnemytAction = AIAction::None;
    EnemyRules::TakeHeroHit(object(), CurrentHealthEnemy);
    if (CurrentHealthEnemy > 0 || isDie) return;

    // Stops Update, and with it further hops, the return to "idle" and the off-screen removal,
    // while the death plays out.
    isStart = false;
    EnemyRules::CountKill(object());
    object().setLayer(layer::Coin);
    startRoutine(Explosion());
    // The hop has to end before the body turns dynamic, or the tween would go on setting the
    // position against the fall. hopping_ is then cleared by hand because the hop was cut short.
    tween::kill(&transform());
    hopping_ = false;
    if (rigidBody) {
        rigidBody->setBodyType(BodyType::Dynamic);
        rigidBody->setConstraints(RigidBody::FreezeRotation);
    }
    // Health is not clamped at zero, so its depth tells the kinds of death apart: from 160, a hit
    // of 200 leaves -40 and releases the troops, while 10000 leaves -9840 and does not.
    if (CurrentHealthEnemy >= kScreenClearFloor) SpawnGround01();
    // The end of "die" removes the troop. If the animation can't be played, removal waits 4 × 0.05
    // = 0.2 s at the defaults, since the burst runs as this object's routine and needs that long
    // for its puffs.
    if (!EnemyRules::PlayAnim(ground03.get(), "die", false, [this] { engine().destroy(object()); }))
        engine().destroy(object(), kPuffs * PuffInterval);
    isJump = false;
    isIdle = false;
    isDie = true;
}

Routine Ground03::Explosion() {
    for (int i = 0; i < kPuffs; ++i) {
        if (const Template* puff = Templates::get(effect)) {
            // The position is read again for each puff, so the burst follows the falling body.
            // Offsets go in half units from -1.5 to 1 on both axes.
            Vec3 at = transform().position() + Vec3{EnemyRules::RandomWhole(-3, 2) * 0.5f,
                                                    EnemyRules::RandomWhole(-3, 2) * 0.5f, 0};
            engine().destroy(puff->instantiate(at), PuffLife);
        }
        co_await wait(PuffInterval);
    }
}

void Ground03::SpawnGround01() {
    const Template* troop = Templates::get(Ground01);
    // Without a troop template the death goes on and simply releases nothing.
    if (!troop) return;
    for (int i : kReleased) {
        SceneObject& t =
            troop->instantiate(transform().position() + Vec3{static_cast<float>(i), 1, 0});
        if (RigidBody* body = t.getComponent<RigidBody>())
            body->setVelocity({static_cast<float>(i), 2});
        if (EnemyController* c = t.getComponent<EnemyController>()) c->setDirectionToPlayer();
        EnemyRules::CountSpawned(t);
    }
}

}  // namespace gunline
