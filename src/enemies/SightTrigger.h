#pragma once
// SightTrigger: a further sight zone of a gunman on the parent object (a child trigger). The
// hero coming in or going out tells the gunman (SetHeroInSight), as the gunman's own trigger
// does. SniperChildTrigger (for Sniper01) and Sniper01ChildTrigger (for Sniper02) are this
// zone, each with its own field name for the gunman.

#include "enemies/SniperRules.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace gunline {

template <class Gunman>
class SightTrigger : public Behaviour {
  public:
    void Awake() override {
        if (!gunman()) gunman() = object().template getComponentInParent<Gunman>();
    }
    void OnTriggerEnter(Collider& other) override { heroCrossed(other, true); }
    void OnTriggerExit(Collider& other) override { heroCrossed(other, false); }

  protected:
    /// The field that holds the gunman.
    virtual Ref<Gunman>& gunman() = 0;

  private:
    void heroCrossed(Collider& other, bool inSight) {
        if (Gunman* g = gunman().get(); g && SniperRules::IsHero(other)) g->SetHeroInSight(inSight);
    }
};

}  // namespace gunline
