#pragma once
// GrenadeSniper03: the grenade a Sniper03 lobs. The thrower flies it along its arc and blasts
// it where it lands; the hero running into it in flight blasts it at once, and then it never
// lands. A blast shakes the camera, shows the pooled blast effect and kills the hero when any
// collider of `layerPlayer` lies within kBlastRadius.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class GrenadeSniper03 : public Behaviour {
    GUNLINE_COMPONENT(GrenadeSniper03)
  public:
    static constexpr float kBlastRadius = 3;  ///< units

    LayerMask layerPlayer;  ///< the hero's layer for the blast test

    void describe(FieldVisitor& f) override;
    void OnTriggerEnter(Collider& other) override;

    /// The blast at `at` against `heroLayers`; the grenade itself is the caller's to destroy.
    static void Blast(Vec3 at, LayerMask heroLayers);
};

}  // namespace gunline
