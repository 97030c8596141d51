#pragma once
// Rocket: a hero-side shot emitter. Once, before its first frame, it fires `bullet` from the
// hero's muzzle and slides it Distance along x over Duration; half a second after the slide
// ends the blast `avatarBullet` goes off bonusX beyond where the shot stopped.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class Rocket : public Behaviour {
    GUNLINE_COMPONENT(Rocket)
  public:
    static inline bool IsCreateBullet = false;  ///< only ever cleared

    static constexpr float kBlastDelay = 0.5f;  ///< s from the end of the slide to the blast
    static constexpr float kBlastLife = 0.7f;   ///< s the blast stays
    static constexpr float kShotLinger = 0.7f;  ///< s the shot stays after its slide

    // --- tuning ---------------------------------------------------------------------------
    float Distance = 6;     ///< units the shot slides, toward the shooter's facing
    float Duration = 0.5f;  ///< s of the slide
    float TimeDestroy = 2;  ///< s the emitter stays after the blast is set off
    float bonusX = 0.5f;    ///< units beyond the shot's end where the blast goes off

    // --- references -------------------------------------------------------------------------
    AssetField<AssetKind::Template> bullet;        ///< the shot
    AssetField<AssetKind::Template> avatarBullet;  ///< the blast

    // --- run-time state -----------------------------------------------------------------------
    Vec3 posBullet{};  ///< where the blast goes off

    void describe(FieldVisitor& f) override;
    void Start() override;

  private:
    Routine Blast();
};

}  // namespace gunline
