#pragma once
// BulletKingSlime: the king slime's thrown blob. It flies a straight line to its target with a
// half-sine hump of the given height on top, so it lands on the target exactly `duration` s
// after the throw. It splashes (its `effect`, gone after 1 s) where it lands, on the ground it
// touches first, or on the hero, whom it kills.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace gunline {

class BulletKingSlime : public Behaviour {
    GUNLINE_COMPONENT(BulletKingSlime)
  public:
    static constexpr float kEffectLife = 1;  ///< s the splash stays

    AssetField<AssetKind::Template> effect;  ///< the splash

    Vec3 pos0{};             ///< where it was thrown from
    float timeDuration = 0;  ///< s of flight
    Vec3 v{};                ///< units/s along the straight line to the target
    float dAngleY = 0;       ///< radians/s of the hump's half sine
    float time = 0;          ///< s flown
    float height = 0;        ///< units, top of the hump above the line

    void describe(FieldVisitor& f) override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    /// Aims the blob at `target`, to land there after `duration` s, `height` above its line at
    /// the middle of the flight.
    void setValue(Vec3 target, float duration, float height);
    /// Splashes and goes.
    void destroyGO();
    /// Where the flight puts it `t` s after the throw.
    Vec3 positionAt(float t) const;
};

}  // namespace gunline
