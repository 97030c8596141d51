/*
 * When the hero enters, spends its trigger, then places one flyer per entry of kOffsets and gives
 * each a limited life. The trace reports how many really came out.
 */
#include "objects/CheckpointFly01.h"

#include <exception>

#include "objects/TrapRules.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/BoxCollider.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CheckpointFly01);

void CheckpointFly01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Fly01);
}

void CheckpointFly01::OnTriggerEnter(Collider& other) {
    if (!TrapRules::IsHero(other.object())) return;
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
    // World coordinates: the level's root is shifted along x when the level is aligned.
    const Vec3 at = transform().position();
    const Template* flyer = Fly01.empty() ? nullptr : Templates::get(Fly01.name);
    int released = 0;
    for (Vec3 offset : kOffsets) {
        // The depth is fixed, not added to the trigger's own. A trigger at (50, 3) gives flyers at
        // (42, 5) and (42, -1).
        Vec3 p{at.x + offset.x, at.y + offset.y, kZ};
        if (!flyer) continue;
        // Caught inside the loop, so one flyer that fails to appear does not cost the other.
        try {
            SceneObject& fly = flyer->instantiate(p, transform().rotationZ());
            engine().destroy(fly, kLifeTime);
            ++released;
        } catch (const std::exception& e) {
            Log::error(e.what());
        }
    }
    trace("fly01_ambush").add("x", at.x).add("y", at.y).add("released", released);
}

}  // namespace gunline
