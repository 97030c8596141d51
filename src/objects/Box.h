#pragma once
// Box: the breakable crate. It counts hits, not damage: the second hit breaks it, whatever the
// weapon, and it bursts into five coins of one kind, copper or silver.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;
class Template;
class Transform;

class Box : public Behaviour {
    GUNLINE_COMPONENT(Box)
  public:
    static constexpr int kDropCount = 5;     ///< coins of one burst
    static constexpr float kEffectLife = 1;  ///< s the breaking effect stays

    int HealthBox = 2;  ///< hits left

    AssetField<AssetKind::Template> effectBox;  ///< breaking effect
    Ref<Transform> pos;                         ///< where the drops appear (the box when unset)

    Ref<RigidBody> rigidBody;
    const Template* copper = nullptr;  ///< "Copper", loaded before the first frame
    const Template* silver = nullptr;  ///< "Silver"
    int randomIndex = 0;               ///< drop kind drawn at breaking: 0 copper, 1 silver

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnMessage(const Message& m) override;

    void playerDamage();
    /// Breaks the box when no hits are left.
    void CheckHealth();
    /// The drop burst: `numBullet` coins of the drawn kind at `pos`.
    void CreateBulletForEnemy(int numBullet);
};

}  // namespace gunline
