/*
 * Launches a shotgun pellet each time it is enabled. OnEnable moves it to the muzzle, sets its
 * velocity from the stored direction and records the start point that Travelled measures from. The
 * direction must therefore be set before the object is switched on.
 */
#include "player/Bullet5.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Bullet5);

void Bullet5::describe(FieldVisitor& f) {
    MyMachineBullet::describe(f);
    GUNLINE_FIELD(f, pos0);
    f.field("dirX", dir[0]);
    f.field("dirY", dir[1]);
}

void Bullet5::Awake() {
    MyMachineBullet::Awake();
    if (!object().children().empty())
        animator = object().children().front()->getComponent<Animator>();
    if (animator) animator->play("Shotgun");
}

void Bullet5::OnEnable() {
    bool left = heroshot::facesLeft();
    transform().setPosition(heroshot::firePointPosition());
    heroshot::mirrorArt(object(), left);
    // Only x is mirrored: (0.9, 0.2) becomes (-0.9, 0.2) facing left, so the fan keeps its
    // vertical spread.
    Vec2 d{left ? -dir[0] : dir[0], dir[1]};
    if (rigidBody) rigidBody->setVelocity(d * speed);
    // Read after the move to the muzzle; any earlier it would hold the place where the previous
    // flight ended.
    pos0 = transform().position();
    pos0x = pos0.x;
}

float Bullet5::Travelled() const {
    return Vec2::distance(transform().position().xy(), pos0.xy());
}

}  // namespace gunline
