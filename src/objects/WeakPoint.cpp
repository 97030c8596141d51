#include "objects/WeakPoint.h"

#include "objects/LevelLinks.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(WeakPoint);

namespace {
void hitBoss() {
    if (!LevelLinks::weakPointBossTakeDame) return;
    int dame = LevelLinks::bulletDamage ? LevelLinks::bulletDamage() : 0;
    LevelLinks::weakPointBossTakeDame(static_cast<float>(dame));
}
}  // namespace

void WeakPoint::OnCollisionEnter(const Collision& c) {
    if (c.object && c.object->compareTag(tag::Bullet)) hitBoss();
}

// The weak point's circle collider may be a trigger; a bullet entering it hits the same.
void WeakPoint::OnTriggerEnter(Collider& other) {
    if (other.object().compareTag(tag::Bullet)) hitBoss();
}

}  // namespace gunline
