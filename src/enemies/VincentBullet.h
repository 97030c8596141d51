#pragma once
// VincentBullet: a hero-side shot emitter. 0.1 s after it is made it fires one straight
// `bullet` from the hero's muzzle at the shared bullet speed Speed; the shot and the emitter
// go TimeDestroy seconds later.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class VincentBullet : public Behaviour {
    GUNLINE_COMPONENT(VincentBullet)
  public:
    static constexpr float kFireDelay = 0.1f;  ///< s from creation to the shot

    float Speed = 3;        ///< shared bullet speed, also the shot's own direction factor
    float TimeDestroy = 1;  ///< s the shot and the emitter stay after the shot

    AssetField<AssetKind::Template> bullet;  ///< a template carrying BulletController

    void describe(FieldVisitor& f) override;
    void Start() override;

  private:
    void Fire();
};

}  // namespace gunline
