#pragma once
// RocketBigBoss0202: the gunship's rocket. It leaves its rack pointing straight up and then
// homes as every enemy rocket does (RocketEnemy): on a point just above the hero's feet, never
// faster than 5, bursting within half a unit of it (the hero dies), on any touch, on a hero's
// hit, or when its time runs out.

#include "enemies/RocketEnemy.h"

namespace gunline {

class RocketBigBoss0202 : public RocketEnemy {
    GUNLINE_COMPONENT(RocketBigBoss0202)
  public:
    void Start() override;
};

}  // namespace gunline
