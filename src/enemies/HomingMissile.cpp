/*
 * Steers a missile by partial turns toward a target chosen once, and bursts it when its time is
 * up. Start picks the target through SegmentEnemies and NearestToHero and then starts Expire,
 * while Update turns and moves the missile. No replacement is sought for a lost target, so the
 * missile then holds its last heading.
 */
#include "enemies/HomingMissile.h"

#include <cmath>

#include "data/DataGameGlobal.h"
#include "enemies/EnemyRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "play/GameController.h"
#include "play/Hero.h"
#include "play/LevelGenerator.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(HomingMissile);

void HomingMissile::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, speed);
    GUNLINE_FIELD(f, autoDestroyAfter);
    GUNLINE_FIELD(f, homingSensitivity);
    GUNLINE_FIELD(f, target);
}

const std::vector<Ref<SceneObject>>* HomingMissile::SegmentEnemies(int index) {
    const LevelGenerator* generator = LevelGenerator::Instance;
    if (!generator || index < 0 || index >= static_cast<int>(generator->EnemyList.size()))
        return nullptr;
    return &generator->EnemyList[static_cast<size_t>(index)];
}

Transform* HomingMissile::NearestToHero(const std::vector<Ref<SceneObject>>& candidates) {
    SceneObject* hero = Hero::Object();
    if (!hero) return nullptr;
    Vec3 from = hero->transform().position();
    Transform* best = nullptr;
    // Starting at kReach lets one strict comparison both limit the range and keep the first of two
    // equally near candidates.
    float bestDistance = kReach;
    for (const Ref<SceneObject>& c : candidates) {
        if (!c || !c->activeInHierarchy() || c->destroyPending()) continue;
        float d = (c->transform().position() - from).length();
        if (d < bestDistance) {
            best = &c->transform();
            bestDistance = d;
        }
    }
    return best;
}

void HomingMissile::Start() {
    if (!DataGameGlobal::IsTestBossMap && GameController::Instance)
        if (const auto* list = SegmentEnemies(GameController::Instance->IndexActiveTrue))
            target = NearestToHero(*list);
    startRoutine(Expire());
}

void HomingMissile::Update() {
    Transform& t = transform();
    if (target && target->object().activeInHierarchy() && !target->object().destroyPending()) {
        Vec2 d = target->position().xy() - t.position().xy();
        // Exactly on the target there is no direction to face, so the heading stays as it is.
        if (d.length() > 0) {
            float facing = std::atan2(d.y, d.x) * kRadToDeg;
            // Brings the difference into -180 to 180 so the missile turns the short way: facing 10
            // from a heading of 350 gives 20 rather than -340, and the default sensitivity turns
            // it by 2 degrees this frame.
            float turn = std::remainder(facing - t.rotationZ(), 360.0f);
            t.setRotationZ(t.rotationZ() + turn * homingSensitivity);
        }
    }
    // Read after the turn, so the new heading already applies to this frame's move.
    Vec2 step = t.right() * (speed * gameClock().deltaTime());
    t.setPosition(t.position() + Vec3{step.x, step.y, 0});
}

Routine HomingMissile::Expire() {
    co_await wait(autoDestroyAfter);
    EnemyRules::ShowPooledEffect(kBlastEffect, transform().position());
    engine().destroy(object());
}

}  // namespace gunline
