#pragma once
// Rock: a breakable rock that takes the hero's weapon damage and drops nothing.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;

class Rock : public Behaviour {
    GUNLINE_COMPONENT(Rock)
  public:
    static constexpr float kEffectLife = 3.5f;  ///< s the breaking effect stays

    int HealthRock = 115;  ///< damage points left

    AssetField<AssetKind::Template> effectRock;  ///< breaking effect

    Ref<RigidBody> rigidBody;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnMessage(const Message& m) override;

    void playerDamage();
    /// Breaks the rock when its points are spent.
    void CheckHealth();
};

}  // namespace gunline
