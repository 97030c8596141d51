/*
 * Turns a damage message into visible feedback and lost health. OnMessage passes it to
 * playerDamage, which shows the number and tint and then lowers the health held by the
 * EnemyController in melle. Awake fills in the references that this relies on.
 */
#include "enemies/MelleEnemy.h"

#include "enemies/EnemyController.h"
#include "enemies/EnemyRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/SceneObject.h"
#include "play/Hero.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MelleEnemy);

void MelleEnemy::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, isGround01);
    GUNLINE_FIELD(f, IsDetect);
    GUNLINE_FIELD(f, ground01);
    GUNLINE_FIELD(f, melle);
    GUNLINE_FIELD(f, DameTxt);
}

void MelleEnemy::Awake() {
    DameTxt.name = EnemyRules::kDamageNumber;
    // Looks the controller up only when none was assigned; if none is found, hits still show but
    // reduce nothing.
    if (!melle) melle = object().getComponent<EnemyController>();
    if (!ground01) ground01 = object().getComponentInChildren<SkeletonAnimation>();
}

void MelleEnemy::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

void MelleEnemy::playerDamage() {
    // The number and the flash show on every hit, even on a troop already dying.
    addEffectTextDamage(transform().position().xy());
    EnemyRules::ChangeColor(*this, ground01.get());
    // Stops at zero health, so EnemyHealth is not called again for a troop already out of health.
    if (!melle || melle->CurrentHealthEnemy <= 0) return;
    EnemyRules::TakeHeroHit(object(), melle->CurrentHealthEnemy);
    melle->EnemyHealth();
}

void MelleEnemy::addEffectTextDamage(Vec2 pos) {
    EnemyRules::addEffectTextDamage(pos);
}

}  // namespace gunline
