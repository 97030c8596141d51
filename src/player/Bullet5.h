#pragma once
// Bullet5: one shotgun pellet (pool tag "Bullet5"). The shot gives each pellet its direction
// in the fan before switching it on; facing left mirrors it. Range is straight-line distance.

#include "platform/core/Ref.h"
#include "player/MyMachineBullet.h"

namespace gunline {

class Animator;

class Bullet5 : public MyMachineBullet {
    GUNLINE_COMPONENT(Bullet5)
  public:
    Ref<Animator> animator;  ///< the child's animator
    Vec3 pos0{};             ///< where it started
    float dir[2] = {1, 0};   ///< direction, set before activation

    Bullet5() { speed = 15; }

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;

    void setDirect(float d_x, float d_y) {
        dir[0] = d_x;
        dir[1] = d_y;
    }

  protected:
    float Travelled() const override;
    const char* HitEffect() const override { return "EffBulletColEnemy2"; }
};

}  // namespace gunline
