/*
 * Start schedules both the shot and the emitter's removal, so the lifetime runs from Start and not
 * from the firing. Fire moves the existing child to the muzzle and animates it with one sequence;
 * nothing is instantiated.
 */
#include "enemies/WolfFangBullet.h"

#include "data/DataGameGlobal.h"
#include "enemies/EnemyRules.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "play/Hero.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(WolfFangBullet);

void WolfFangBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Distance);
    GUNLINE_FIELD(f, Duration);
    GUNLINE_FIELD(f, GrowTime);
    GUNLINE_FIELD(f, GrowRate);
    GUNLINE_FIELD(f, TimeDestroy);
    GUNLINE_FIELD(f, minimum);
    GUNLINE_FIELD(f, maximum);
    GUNLINE_FIELD(f, duration);
    GUNLINE_FIELD(f, startTime);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, sprite);
}

void WolfFangBullet::Start() {
    invoke([this] { Fire(); }, kFireDelay);
    engine().destroy(object(), kLife);
}

void WolfFangBullet::Fire() {
    Hero* hero = Hero::Find();
    Transform* muzzle = hero ? hero->muzzle() : nullptr;
    if (!bullet || !muzzle) return;
    Transform& shot = *bullet;
    // The shot must be placed before the tweens are built, because the climb's end is computed
    // from its position.
    shot.setPosition(muzzle->position());
    shot.setRotationZ(muzzle->rotationZ());
    // With the muzzle at x = 4 and Distance 5 the slide ends at 9 to the right or -1 to the left.
    float endX = muzzle->position().x + (DataGameGlobal::IsRight ? Distance : -Distance);
    Sequence& s = tween::sequence();
    s.append(tween::moveX(shot, endX, Duration));
    // Joined tweens run alongside the slide instead of after it.
    s.join(tween::scale(shot, GrowRate, GrowTime));
    // The climb is measured in the world, so that it is the same wherever the emitter stands.
    s.join(tween::moveY(shot, shot.position().y + kRise, Duration).setEase(Ease::Linear));
    if (sprite) s.join(tween::fade(*sprite, 0, kFadeTime).setEase(Ease::Linear));
    s.linkTo(object());
}

}  // namespace gunline
