#pragma once
// StandInHero: a body that stands in for the hero in test yards and tool scenes, where there
// is no hero controller. The game finds it as the hero (Hero::Find): its object gives the
// position and the layer; everything else a hero is asked is skipped.

#include "platform/core/Component.h"
#include "play/Hero.h"

namespace gunline {

class Scene;

class StandInHero : public Behaviour, public Hero {
    GUNLINE_COMPONENT(StandInHero)
  public:
    ~StandInHero() override;
    void Awake() override;
    void OnDestroy() override;

    SceneObject* heroObject() override { return &object(); }

  private:
    void takeOut();
    Scene* scene_ = nullptr;
};

}  // namespace gunline
