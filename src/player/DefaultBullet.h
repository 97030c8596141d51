#pragma once
// DefaultBullet: a launcher object that fires one BulletController from the hero's muzzle
// when it starts, then goes with its bullet after TimeDesTroy seconds.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class DefaultBullet : public Behaviour {
    GUNLINE_COMPONENT(DefaultBullet)
  public:
    float BulletRange = 2;
    float Speed = 0;                         ///< units/s handed to the bullet
    float TimeDesTroy = 1;                   ///< s
    AssetField<AssetKind::Template> bullet;  ///< a template carrying BulletController

    void describe(FieldVisitor& f) override;
    void Start() override;
};

}  // namespace gunline
