/*
 * Turns each playerDamage message into one lost hit and, at zero, plays an effect, bursts coins
 * and destroys the object. Start must have looked up the two coin templates before the break.
 */
#include "objects/Box.h"

#include "objects/CoinBurst.h"
#include "objects/LevelLinks.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/RigidBody.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Box);

void Box::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, HealthBox);  // hits
    GUNLINE_FIELD(f, effectBox);
    GUNLINE_FIELD(f, pos);
    GUNLINE_FIELD(f, randomIndex);
}

void Box::Start() {
    rigidBody = object().getComponent<RigidBody>();
    copper = Templates::get("Copper");
    silver = Templates::get("Silver");
}

void Box::OnMessage(const Message& m) {
    if (m.is("playerDamage")) playerDamage();
}

void Box::playerDamage() {
    // HealthBox stays at 0 once the box is broken, so a further message that still reaches it
    // cannot burst it twice.
    if (HealthBox <= 0) return;
    LevelLinks::PlayEffect("fx_createbox");
    HealthBox -= 1;
    trace("hit").add("target", object().name()).add("amount", 1).add("hp", HealthBox);
    CheckHealth();
}

void Box::CheckHealth() {
    if (HealthBox > 0) return;
    HealthBox = 0;
    Vec3 at = transform().position();
    if (const Template* effect = Templates::get(effectBox))
        engine().destroy(effect->instantiate(at), kEffectLife);
    CreateBulletForEnemy(kDropCount);
    trace("broken").add("name", object().name()).add("randomIndex", randomIndex);
    engine().destroy(object());
}

void Box::CreateBulletForEnemy(int numBullet) {
    // One draw decides the kind for the whole burst, so the coins are never mixed. A missing
    // template means no coins, but the box still breaks.
    randomIndex = gameRandom().range(0, 2);
    const Template* drop = randomIndex == 0 ? copper : silver;
    if (!drop) return;
    Transform* from = pos ? pos.get() : &transform();
    CoinBurst(*drop, numBullet, from->position(), from->rotationZ());
}

}  // namespace gunline
