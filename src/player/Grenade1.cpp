#include "player/Grenade1.h"

#include "enemies/RosyBullet.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Grenade1);

void Grenade1::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, SpendDelay);
}

void Grenade1::OnCollisionEnter(const Collision& c) {
    if (burst_ || !c.object) return;
    if (!c.object->compareTag(tag::Enemy) && !c.object->compareTag(tag::Rock) &&
        !c.object->compareTag(tag::Ground))
        return;
    burst_ = true;
    // An enemy or a rock bursts at its own centre; the ground is a whole layer of the map, so
    // its burst is where the grenade touched it.
    Vec3 at = c.object->compareTag(tag::Ground) ? transform().position()
                                                : c.object->transform().position();
    if (RosyBullet* emitter = RosyBullet::Instance)
        emitter->CreateBulletForEnemy(emitter->NumBullet, at);
    // The grenade is spent, not what it hit: a level's ground must stay.
    engine().destroy(object(), SpendDelay);
}

}  // namespace gunline
