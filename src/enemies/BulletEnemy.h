#pragma once
// BulletEnemy: the scripted enemy bullet. The shooter creates it at the muzzle, gives it a
// velocity (setVel) and may change its range. It is spent on the first of: its first trigger
// contact of any kind (the layers decide what it can touch), the end of its range, or 12 s.
// Touching the hero kills the hero (who ignores that while invulnerable).

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;

class BulletEnemy : public Behaviour {
    GUNLINE_COMPONENT(BulletEnemy)
  public:
    static constexpr const char* kSpark = "EffBulletColEnemy";  ///< pooled spark at its end

    float distance = 5;  ///< units of range, straight-line from where it started
    float maxLife = 12;  ///< s at the longest

    Ref<RigidBody> rigidBody;
    Ref<Transform> mTransform;
    Vec2 pos0{};  ///< where it was when last enabled

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    /// Sets the velocity, units/s.
    void setVel(float x, float y);

  private:
    void Spend();
    InvokeId lifeEnd_ = 0;
};

}  // namespace gunline
