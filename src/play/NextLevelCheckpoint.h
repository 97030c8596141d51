#pragma once
// NextLevelCheckpoint: a level-end marker. The hero's first touch moves the level number on
// and plays the win cue; touching it again does nothing (the win's own progress step counts
// from the level that was built, so the two never add up to a skipped level).

#include "platform/core/Component.h"

namespace gunline {

class Collider;
struct Collision;

class NextLevelCheckpoint : public Behaviour {
    GUNLINE_COMPONENT(NextLevelCheckpoint)
  public:
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;

  private:
    void Reached(SceneObject& other);
    bool reached_ = false;
};

}  // namespace gunline
