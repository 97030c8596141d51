#pragma once
// CheckpointFly01: a flying ambush. When the hero enters, two `Fly01` flyers come in behind
// the hero, at (x − 8, y + 2) and (x − 8, y − 4) from the trigger's world position, z −10, with
// the trigger's rotation; each is gone 10 s later. It acts once: then its box collider goes
// off. Without a Fly01 template nothing is released; the trace tells it either way.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class CheckpointFly01 : public Behaviour {
    GUNLINE_COMPONENT(CheckpointFly01)
  public:
    static constexpr float kLifeTime = 10;  ///< s each flyer lives
    static constexpr Vec3 kOffsets[] = {{-8, 2, 0}, {-8, -4, 0}};
    static constexpr float kZ = -10;

    AssetField<AssetKind::Template> Fly01;

    void describe(FieldVisitor& f) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
