/*
 * Creates the hero's shot at the muzzle and answers which way it faces, reading the hero and the
 * shared redirect flag afresh on each call.
 */
#include "enemies/ShotEmitter.h"

#include "data/DataGameGlobal.h"
#include "enemies/EnemyRules.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/SceneObject.h"
#include "play/Hero.h"

namespace gunline::shotemitter {

SceneObject* fireFromHero(const AssetName& shot) {
    const Template* t = Templates::get(shot);
    Hero* hero = Hero::Find();
    Transform* muzzle = hero ? hero->muzzle() : nullptr;
    if (!t || !muzzle) return nullptr;
    return &t->instantiate(muzzle->position(), muzzle->rotationZ());
}

bool redirected() {
    return DataGameGlobal::IsRedirectBullet;
}

// Overwrites the whole local scale, so any scale from the template is lost.
void faceShot(SceneObject& shot) {
    shot.transform().setLocalScale({facingSign(), 1, 1});
}

}  // namespace gunline::shotemitter
