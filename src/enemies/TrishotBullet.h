#pragma once
// TrishotBullet: a hero-side shot emitter. Once, before its first frame, it fires a fan of
// NumBullet shots from the hero's muzzle: the first straight ahead, then alternately below and
// above, one step of Angle / NumBullet further out each pair (0, −s, +s, −2s, +2s, …).

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class TrishotBullet : public Behaviour {
    GUNLINE_COMPONENT(TrishotBullet)
  public:
    static constexpr float kShotSpeed = 3;  ///< length of each shot's direction

    // --- tuning ---------------------------------------------------------------------------
    int NumBullet = 3;
    float Angle = 30;       ///< degrees, the whole fan
    float TimeDestroy = 1;  ///< s the shots and the emitter stay
    float Speed = 5;        ///< shared bullet speed the shots fly at

    // --- references -------------------------------------------------------------------------
    AssetField<AssetKind::Template> bullet;  ///< a template carrying BulletController

    void describe(FieldVisitor& f) override;
    void Start() override;

    /// Degrees of shot i of a fan of `count` spreading `spread` degrees in all.
    static float FanAngle(int i, int count, float spread);
};

}  // namespace gunline
