#pragma once
// UnmoveBullet: the trailing part of the fixed gunner's shot. It slides to local x = −3 over
// its first second, so the shot opens into two bolts.

#include "platform/core/Component.h"

namespace gunline {

class UnmoveBullet : public Behaviour {
    GUNLINE_COMPONENT(UnmoveBullet)
  public:
    float slideTo = -3;   ///< local x it ends at
    float slideTime = 1;  ///< s

    void describe(FieldVisitor& f) override;
    void Start() override;
};

}  // namespace gunline
