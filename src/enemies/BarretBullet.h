#pragma once
// BarretBullet: a hero-side shot emitter that fires a fan through a TrishotBullet. Once, before
// its first frame, it puts a copy of `trishot` at the hero's muzzle (which fires its own fan)
// and takes that copy away 0.7 s later.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class BarretBullet : public Behaviour {
    GUNLINE_COMPONENT(BarretBullet)
  public:
    static constexpr float kTrishotLife = 0.7f;  ///< s the fan emitter stays

    AssetField<AssetKind::Template> trishot;  ///< a template carrying TrishotBullet

    void describe(FieldVisitor& f) override;
    void Start() override;
};

}  // namespace gunline
