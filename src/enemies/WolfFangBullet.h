#pragma once
// WolfFangBullet: a hero-side shot emitter whose shot is its own child. 0.1 s after it is
// made, the shot leaves the hero's muzzle: it slides Distance toward the way the hero last
// ran, rising 1.5 units, grows to GrowRate and fades out over 1 s. The emitter and its shot go
// 2 s after it was made.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SpriteRenderer;

class WolfFangBullet : public Behaviour {
    GUNLINE_COMPONENT(WolfFangBullet)
  public:
    static constexpr float kFireDelay = 0.1f;  ///< s from creation to the shot
    static constexpr float kLife = 2;          ///< s from creation to removal
    static constexpr float kRise = 1.5f;       ///< units the shot climbs over Duration
    static constexpr float kFadeTime = 1;      ///< s of the fade to transparent

    // --- tuning ---------------------------------------------------------------------------
    float Distance = 5;     ///< units of the slide
    float Duration = 0.6f;  ///< s of the slide and the climb
    float GrowTime = 0.3f;  ///< s of the growth
    float GrowRate = 2;     ///< uniform scale the shot grows to
    // held
    float TimeDestroy = 2;
    float minimum = 0;
    float maximum = 1;
    float duration = 0.089f;
    float startTime = 0;

    // --- references -------------------------------------------------------------------------
    Ref<Transform> bullet;       ///< the shot, a child of the emitter
    Ref<SpriteRenderer> sprite;  ///< the shot's look, faded out

    void describe(FieldVisitor& f) override;
    void Start() override;

  private:
    void Fire();
};

}  // namespace gunline
