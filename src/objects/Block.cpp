#include "objects/Block.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Block);

void Block::OnCollisionEnter(const Collision& c) {
    if (c.object && heroshot::isProjectile(*c.object)) heroshot::stop(*c.object);
}

// Hero bullets whose own collider is a trigger pass through solid shapes: they are stopped
// all the same.
void Block::OnTriggerEnter(Collider& other) {
    if (heroshot::isProjectile(other.object())) heroshot::stop(other.object());
}

}  // namespace gunline
