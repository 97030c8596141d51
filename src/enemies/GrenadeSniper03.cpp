/*
 * Sets off the grenade when the hero touches it in flight. Blast is static and knows nothing of
 * the grenade, so OnTriggerEnter destroys it afterwards, and the destroyPending test keeps a
 * second touch from blasting again.
 */
#include "enemies/GrenadeSniper03.h"

#include "enemies/EnemyRules.h"
#include "enemies/SniperRules.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(GrenadeSniper03);

void GrenadeSniper03::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, layerPlayer);
}

void GrenadeSniper03::OnTriggerEnter(Collider& other) {
    if (object().destroyPending() || !SniperRules::IsHero(other)) return;
    Blast(transform().position(), layerPlayer);
    engine().destroy(object());
}

void GrenadeSniper03::Blast(Vec3 at, LayerMask heroLayers) {
    SniperRules::ShakeCamera();
    EnemyRules::ShowPooledEffect(SniperRules::kBlastEffect, at);
    if (Physics::overlapCircle(at.xy(), kBlastRadius, heroLayers)) EnemyRules::KillHero();
}

}  // namespace gunline
