#pragma once
// NextLevelCheckpoint: a level-end marker. Touching it moves the level number on and plays the
// win cue.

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
};

}  // namespace gunline
