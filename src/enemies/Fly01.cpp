/*
 * Flies a pickup carrier along a stored path and turns its first hit into a drop, an explosion and
 * its removal. Trigger touches and collisions pass through ShotTouched, while the damage message
 * goes straight to TakeHit. Both routes share hit_, so whichever comes first is the one that
 * counts.
 */
#include "enemies/Fly01.h"

#include <cmath>

#include "data/DataGameGlobal.h"
#include "enemies/EnemyRules.h"
#include "enemies/SniperRules.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/store/Prefs.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Fly01);

void Fly01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, HorizontalSpeed);
    GUNLINE_FIELD(f, VerticalSpeed);
    GUNLINE_FIELD(f, Amplitude);
    GUNLINE_FIELD(f, Gun);
    GUNLINE_FIELD(f, effect);
    GUNLINE_FIELD(f, deathSound);
    GUNLINE_FIELD(f, TempPosition);
}

void Fly01::Start() {
    TempPosition = transform().localPosition();
}

void Fly01::FixedUpdate() {
    TempPosition.x += HorizontalSpeed;
    // The sine is added to the height rather than replacing it, so it acts as a vertical speed: at
    // the default Amplitude the height changes by at most 0.02 units a step.
    TempPosition.y +=
        Amplitude * std::sin(static_cast<float>(gameClock().realtime()) * VerticalSpeed);
    transform().setLocalPosition(TempPosition);
}

void Fly01::OnTriggerEnter(Collider& other) {
    if (heroshot::isProjectile(other.object())) ShotTouched(other.object());
}

void Fly01::OnCollisionEnter(const Collision& c) {
    if (c.object && heroshot::isProjectile(*c.object)) ShotTouched(*c.object);
}

void Fly01::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) TakeHit();
}

void Fly01::ShotTouched(SceneObject& shot) {
    // A shot arriving after the first hit still gets past this call, because TakeHit just returns
    // and the shot needs its own handling.
    TakeHit();
    // A pooled shot ends itself on what it touches and goes back to the pool (with its spark,
    // and a piercing one flies on); only a shot of no pool is ours to remove.
    if (!heroshot::isPooled(shot)) heroshot::stop(shot);
}

void Fly01::TakeHit() {
    if (hit_ || object().destroyPending()) return;
    hit_ = true;
    int i = EnemyRules::RandomWhole(0, kGuns - 1);
    Prefs::current().setInt(DataGameGlobal::CurrentGun, i);
    // The index is already stored, so a short list or an empty slot only costs the pickup: with
    // four entries and i = 5, 5 is saved and nothing drops.
    if (i < static_cast<int>(Gun.size()) && !Gun[i].empty())
        if (const Template* t = Templates::get(Gun[i])) t->instantiate(transform().position());
    SniperRules::TraceUncountedDeath(object());
    SniperRules::DeathEffect(effect, transform());
    SoundController::PlayEfx(deathSound);
    engine().destroy(object());
}

}  // namespace gunline
