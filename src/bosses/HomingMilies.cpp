/*
 * Flies a missile in one of two ways, chosen each frame by whether target is set. Start makes the
 * first search and schedules the removal; Update then either homes in on the target or searches
 * again and accelerates straight on. A target once found is kept for as long as its Ref holds.
 * DataGameGlobal::IsRedirectBullet alters both ways of flying, and TurnTo handles the timed turns
 * of missile and smoke.
 */
#include "bosses/HomingMilies.h"

#include <cmath>
#include <limits>

#include "data/DataGameGlobal.h"
#include "enemies/HomingMissile.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "play/GameController.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(HomingMilies);

void HomingMilies::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, RotationSpeed);
    GUNLINE_FIELD(f, TimeLife);
    GUNLINE_FIELD(f, IsEnergyBullet);
    GUNLINE_FIELD(f, target);
    GUNLINE_FIELD(f, smoke);
    GUNLINE_FIELD(f, rotateToTarget);
    GUNLINE_FIELD(f, dir);
    GUNLINE_FIELD(f, doFire);
}

void HomingMilies::Start() {
    rb = object().getComponent<RigidBody>();
    CheckTarget();
    engine().destroy(object(), TimeLife);
}

void HomingMilies::CheckTarget() {
    SceneObject* hero = Hero::Object();
    const std::vector<Ref<SceneObject>>* enemies =
        GameController::Instance
            ? HomingMissile::SegmentEnemies(GameController::Instance->IndexActiveTrue)
            : nullptr;
    if (!DataGameGlobal::IsTestBossMap && hero && enemies) {
        // Distances are taken from the hero, not from the missile, so the choice doesn't depend on
        // where the shot is.
        const Vec3 from = hero->transform().position();
        float nearest = kMaxReach;
        for (const Ref<SceneObject>& enemy : *enemies) {
            if (!enemy || enemy->destroyPending() || enemy->compareTag(tag::Ground) ||
                enemy->compareTag(tag::Rock))
                continue;
            float d = Vec3::distance(from, enemy->transform().position());
            // The strict comparison leaves out enemies at kMaxReach or beyond, and of two equally
            // near it keeps the one listed first.
            if (d < nearest) {
                nearest = d;
                target = &enemy->transform();
            }
        }
    }
    // Set even when nothing was found, since Update does nothing without it and the missile still
    // has to fly straight on.
    doFire = true;
}

void HomingMilies::Update() {
    if (!doFire) return;
    const float dt = gameClock().deltaTime();
    if (target) {
        if (DataGameGlobal::IsRedirectBullet) TurnTo(180, kRedirectTurnTime);
        dir = (target->position() - transform().position()).normalized();
        if (IsEnergyBullet) {
            // The velocity is replaced, so an energy shot has no inertia: at Speed 6 and a target
            // in its own plane it flies at 12 units/s.
            if (rb) rb->setVelocity(Vec2{2 * dir.x, 2 * dir.y} * Speed);
            tween::scale(transform(), Vec3{1, 1, 1}, 1).setEase(Ease::Linear);
        } else {
            // Here the push is added to the velocity, so the missile keeps its momentum and swings
            // round in a curve.
            if (rb) rb->setVelocity(rb->velocity() + Vec2{2 * dir.x, 2 * dir.y} * (Speed * dt));
            CheckPosTarget();
        }
        rotateToTarget = std::atan2(dir.y, dir.x) * kRadToDeg;
        float now = transform().rotationZ();
        // The remainder picks the shorter way round. From 170 to -170 degrees the plain difference
        // is -340, which becomes 20; with RotationSpeed 0.1 the nose moves to 172.
        float turn = std::remainder(rotateToTarget - now, 360.0f);
        transform().setRotationZ(now + turn * RotationSpeed);
        return;
    }
    // A target found now is used from the next frame; this one still flies straight.
    CheckTarget();
    Vec2 right = transform().right();
    if (DataGameGlobal::IsRedirectBullet) {
        // The negative x scale mirrors the missile, and the push below goes against its right
        // vector to match.
        transform().setLocalScale({-0.2f, 0.2f, 1});
        if (smoke) smoke->transform().setLocalScale({-1, 1, 1});
        if (rb) rb->setVelocity(rb->velocity() + right * (-Speed * dt));
    } else if (rb) {
        rb->setVelocity(rb->velocity() + right * (Speed * dt));
    }
}

void HomingMilies::CheckPosTarget() {
    if (!target) return;
    if (target->localPosition().x >= transform().position().x)
        TurnTo(0, kRedirectTurnTime);
    else
        TurnTo(180, kFlipTurnTime);
}

void HomingMilies::TurnTo(float degrees, float duration) {
    // A turn started every frame replaces the one before rather than piling up.
    tween::kill(&transform());
    tween::rotate(transform(), {0, 0, degrees}, duration).setEase(Ease::Linear);
    if (smoke) {
        tween::kill(&smoke->transform());
        tween::rotate(smoke->transform(), {0, 0, degrees}, duration).setEase(Ease::Linear);
    }
}

}  // namespace gunline
