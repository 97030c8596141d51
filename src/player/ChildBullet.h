#pragma once
// ChildBullet: a grenade fragment (pool tag "ChildBullet"). The grenade gives it its velocity;
// it damages the area around it on its first touch or 5 units from where it started.

#include "player/RadiateBullet.h"

namespace gunline {

class ChildBullet : public RadiateBullet {
    GUNLINE_COMPONENT(ChildBullet)
  public:
    float pos0[2] = {0, 0};  ///< where it started

    void describe(FieldVisitor& f) override;
    void Update() override;

  protected:
    void Launch() override;
    void OnOutOfRange() override;
    void OnHit() override;
};

}  // namespace gunline
