#pragma once
// EnergyBullet: the third boss's energy ball. It homes and explodes as an enemy rocket does
// (RocketEnemy), aiming a little higher on the hero, and keeps its sprite upright instead of
// turning it along its flight. Its launch follows its own heading.

#include "enemies/RocketEnemy.h"

namespace gunline {

class EnergyBullet : public RocketEnemy {
    GUNLINE_COMPONENT(EnergyBullet)
  public:
    EnergyBullet() {
        aimLift = 0.5f;
        faceVelocity = false;
    }

    /// Launches the ball along its right axis when `isLeft`, else against it.
    void setDirection(bool isLeft);
};

}  // namespace gunline
