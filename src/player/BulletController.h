#pragma once
// BulletController: a plain straight bullet that bosses and mini-bosses instantiate. The
// shooter sets Speed and Angle (the x and y of the flight direction) and, just before, the
// shared DataGameGlobal::SpeedBullet.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;

class BulletController : public Behaviour {
    GUNLINE_COMPONENT(BulletController)
  public:
    static inline BulletController* Instance = nullptr;  ///< the last bullet started

    int BulletDame = 0;
    float BulletRange = 7;
    float Speed = 0;  ///< x of the flight direction
    float Angle = 0;  ///< y of the flight direction
    bool IsBulleEnemy = false;
    float enemyLife = 2;  ///< s an enemy bullet lives
    AssetField<AssetKind::Template> effectBulletCollisionEnemy;

    Ref<RigidBody> rigidBody;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& c) override;

  private:
    bool removalScheduled_ = false;
};

}  // namespace gunline
