#pragma once
// Bullet3BigBos0201: the siege crawler's shell. Its shooter lobs it to the top of its arc and
// then lets it fall (a dynamic body on layer "Enemy"); the first trigger contact of any kind
// bursts it, killing the hero if the hero is what it touched.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Bullet3BigBos0201 : public Behaviour {
    GUNLINE_COMPONENT(Bullet3BigBos0201)
  public:
    static constexpr const char* kBurst = "EffBulletColEnemy4";

    Ref<Transform> mTransform;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
