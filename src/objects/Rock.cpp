/*
 * A playerDamage message takes the hero's current damage off the rock's points, and CheckHealth
 * then breaks it at zero or below.
 */
#include "objects/Rock.h"

#include "objects/LevelLinks.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Rock);

void Rock::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, HealthRock);  // damage points
    GUNLINE_FIELD(f, effectRock);
}

void Rock::Start() {
    rigidBody = object().getComponent<RigidBody>();
}

void Rock::OnMessage(const Message& m) {
    if (m.is("playerDamage")) playerDamage();
}

void Rock::playerDamage() {
    // A spent rock ignores further hits, so it cannot break twice. At 50 damage, 115 points go to
    // 65, 15 and -35, and the third hit breaks it.
    if (HealthRock <= 0) return;
    LevelLinks::PlayEffect("fx_rock");
    int dame = Hero::Damage();
    HealthRock -= dame;
    trace("hit").add("target", object().name()).add("amount", dame).add("hp", HealthRock);
    CheckHealth();
}

void Rock::CheckHealth() {
    if (HealthRock > 0) return;
    // Without a template only the effect is skipped. The effect has its own timed destruction, so
    // it outlasts the rock.
    if (const Template* effect = Templates::get(effectRock))
        engine().destroy(effect->instantiate(transform().position(), transform().rotationZ()),
                         kEffectLife);
    trace("broken").add("name", object().name());
    engine().destroy(object());
}

}  // namespace gunline
