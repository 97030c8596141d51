/*
 * Keeps two counters, hands and crystals, and turns whichever runs out into the next stage of the
 * fight. Start measures the patrol, settles the gantry on the floor and switches it off until the
 * arena needs it. Afterwards it only reacts to handExplode and crystalExplode, and both routes
 * meet in createSecondForm, which lets the first caller through and destroys the gantry.
 */
#include "bosses/Boss03_01.h"

#include <string>
#include <vector>

#include "bosses/BossEffects.h"
#include "bosses/HandMachineBigBoss03.h"
#include "enemies/EnemyRules.h"
#include "objects/LevelLinks.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Physics.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Boss03_01);

void Boss03_01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, hp);
    GUNLINE_FIELD(f, numCrystal);
    GUNLINE_FIELD(f, layerMaskWall);
    GUNLINE_FIELD(f, boss0302);
    GUNLINE_FIELD(f, hammer);
    GUNLINE_FIELD(f, p1);
    GUNLINE_FIELD(f, p2);
    GUNLINE_FIELD(f, isChanged);
}

void Boss03_01::Start() {
    const Vec3 at = transform().position();
    const Vec2 from{at.x, at.y + kRayLift};
    SceneObject* anchor = engine().findWithTag(tag::BossFight);
    if (!anchor) Log::warn(object().name(), ": no object tagged BossFight; the patrol starts here");
    p1 = anchor ? anchor->transform().position() : at;
    RaycastHit wall = Physics::raycast(from, {1, 0}, kWallProbe, layerMaskWall);
    // If the ray meets nothing, the end is its full reach: from (10, 0) that is (30, 2), the 2
    // being kRayLift.
    p2 = wall ? Vec3{wall.point.x, wall.point.y, 0} : Vec3{at.x + kWallProbe, from.y, 0};
    if (hammer) hammer->setActive(false);
    RaycastHit floor = Physics::raycast(from, {0, -1}, kGroundProbe,
                                        LayerMask::of({layer::Ground, layer::NoColision}));
    if (floor) transform().setPosition({at.x, floor.point.y, 0});
    // The hook captures nothing and finds the gantry on the object it is handed, so it keeps no
    // pointer to this one.
    LevelLinks::crystalExplode = [](SceneObject& frame) {
        if (auto* gantry = frame.getComponent<Boss03_01>()) gantry->crystalExplode();
    };
    object().setActive(false);
}

void Boss03_01::handExplode() {
    // Reports arriving after the count has reached 0 are ignored, so the hammer is dropped only
    // once.
    if (hp <= 0) return;
    --hp;
    trace("boss_phase").add("boss", object().name()).add("hands", hp).add("crystals", numCrystal);
    if (hp > 0) return;
    if (numCrystal > 0) {
        if (!hammer) return;
        hammer->setActive(true);
        Ref<SceneObject> dropped(hammer.get());
        tween::localMoveY(hammer->transform(), 0, kHammerDrop)
            .setEase(Ease::Linear)
            .onComplete([dropped] {
                if (!dropped) return;
                if (auto* h = dropped->getComponent<HandHammer>()) h->setAtking(false);
            });
        return;
    }
    createSecondForm();
}

void Boss03_01::crystalExplode() {
    if (numCrystal <= 0) return;
    --numCrystal;
    trace("boss_phase").add("boss", object().name()).add("hands", hp).add("crystals", numCrystal);
    if (numCrystal == 0) startRoutine(destroyALlHandMachine());
}

Routine Boss03_01::destroyALlHandMachine() {
    // The hero's damage is the message's amount: the clear borrows it for one round.
    std::vector<Ref<SceneObject>> targets;
    // Gathered before any message goes out, since a hit may change the children. The name test is
    // case-sensitive.
    for (int i = 0; i < transform().childCount(); ++i) {
        SceneObject& child = transform().child(i)->object();
        if (child.name().find(kCrystalMark) == std::string::npos) targets.emplace_back(&child);
    }
    Hero* hero = Hero::Find();
    const int kept = hero ? hero->weaponDamage() : 0;
    if (hero) hero->setWeaponDamage(kClearDamage);
    // Each target is tested again because an earlier hit may have removed it; a hammer still
    // hidden is inactive and so skipped.
    for (Ref<SceneObject>& t : targets)
        if (t && t->activeInHierarchy()) t->sendMessage(EnemyRules::kDamageMessage);
    // Restored before the first co_await, so the borrowed damage does not outlast this step.
    if (hero) hero->setWeaponDamage(kept);
    if (hero) hero->shakeCamera();
    bosseffects::Cue(bosseffects::kDeathCue);
    co_await wait(kClearWait);
    createSecondForm();
}

void Boss03_01::createSecondForm() {
    // The last hand's report and the end of the clear's wait can both arrive here; the flag lets
    // one second form be made.
    if (isChanged) return;
    isChanged = true;
    const Template* second = boss0302.empty() ? nullptr : Templates::get(boss0302);
    if (second) {
        SceneObject& made = second->instantiate(transform().position());
        trace("boss_phase").add("boss", made.name()).add("form", 2);
    }
    engine().destroy(object());
}

}  // namespace gunline
