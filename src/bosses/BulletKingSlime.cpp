/*
 * Moves a blob along a path computed from elapsed time and ends it with a splash. setValue has to
 * come first, as it records the start and derives the velocity and sine rate that positionAt
 * reads. Update advances the time and places the blob; running out of time, touching the hero and
 * touching the ground all lead to destroyGO.
 */
#include "bosses/BulletKingSlime.h"

#include <cmath>
#include <numbers>

#include "enemies/EnemyRules.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BulletKingSlime);

void BulletKingSlime::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, effect);
    GUNLINE_FIELD(f, pos0);
    GUNLINE_FIELD(f, timeDuration);
    GUNLINE_FIELD(f, v);
    GUNLINE_FIELD(f, dAngleY);
    GUNLINE_FIELD(f, time);
    GUNLINE_FIELD(f, height);
}

void BulletKingSlime::setValue(Vec3 target, float duration, float arcHeight) {
    // The start is taken before v is worked out, because v is measured from it.
    pos0 = transform().position();
    timeDuration = duration;
    // A zero duration lands at once instead of dividing by zero.
    v = duration > 0 ? (target - pos0) * (1 / duration) : Vec3{};
    height = arcHeight;
    dAngleY = duration > 0 ? std::fabs(std::numbers::pi_v<float> / duration) : 0;
    time = 0;
}

// For a duration of 2 and a height of 3, dAngleY is pi / 2: at t = 1 the sine is 1 and the blob is
// 3 above the line's middle, at t = 2 the sine is back to 0 and only the line is left.
Vec3 BulletKingSlime::positionAt(float t) const {
    return pos0 + v * t + Vec3{0, height * std::sin(dAngleY * t), 0};
}

void BulletKingSlime::Update() {
    time += gameClock().deltaTime();
    transform().setPosition(positionAt(time));
    if (time > timeDuration) destroyGO();
}

void BulletKingSlime::OnTriggerEnter(Collider& other) {
    const SceneObject& o = other.object();
    if (o.compareTag(tag::Player)) {
        EnemyRules::KillHero();
        destroyGO();
    } else if (o.compareTag(tag::Ground)) {
        destroyGO();
    }
}

void BulletKingSlime::destroyGO() {
    // A contact and the end of the flight can fall in the same frame; this keeps it to one splash.
    if (object().destroyPending()) return;
    if (const Template* splash = effect.empty() ? nullptr : Templates::get(effect)) {
        SceneObject& s = splash->instantiate(transform().position(), transform().rotationZ());
        engine().destroy(s, kEffectLife);
    }
    engine().destroy(object());
}

}  // namespace gunline
