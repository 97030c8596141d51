#pragma once
// CandyBullet: a hero-side shot emitter. Once, before its first frame, it fires `bullet` from
// the hero's muzzle in an arc: a smooth path up over 3 units and down again 7.5 units along
// the diagonal (1, 0, 1), in 0.7 s. The shot goes when the arc ends, and the emitter with it.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class CandyBullet : public Behaviour {
    GUNLINE_COMPONENT(CandyBullet)
  public:
    static constexpr float kFlightTime = 0.7f;  ///< s of the arc
    static constexpr float kApexAlong = 3;      ///< units along the diagonal to the arc's top…
    static constexpr float kApexHeight = 3;     ///< …and how far above the start it is
    static constexpr float kEndAlong = 7.5f;    ///< units along the diagonal to the arc's end

    AssetField<AssetKind::Template> bullet;  ///< a template carrying BulletController

    void describe(FieldVisitor& f) override;
    void Start() override;

    /// The arc's two points after `start`: its top, then its end.
    static std::array<Vec3, 2> ArcPoints(Vec3 start);
};

}  // namespace gunline
