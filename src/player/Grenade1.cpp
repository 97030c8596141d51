#include "player/Grenade1.h"

#include "enemies/RosyBullet.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Grenade1);

void Grenade1::describe(FieldVisitor& f) {
    f("SpendDelay", SpendDelay);
}

void Grenade1::OnCollisionEnter(const Collision& c) {
    if (burst_ || !c.object) return;
    if (!c.object->compareTag("Enemy") && !c.object->compareTag("Rock") &&
        !c.object->compareTag("Ground"))
        return;
    burst_ = true;
    if (RosyBullet* emitter = RosyBullet::Instance)
        emitter->CreateBulletForEnemy(emitter->NumBullet, c.object->transform().position());
    // The grenade is spent, not what it hit: a level's ground must stay.
    engine().destroy(object(), SpendDelay);
}

}  // namespace gunline
