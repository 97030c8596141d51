#pragma once
// Sniper02: the shielded gunman. It sights, faces, shoots, dies and bursts as Sniper01 does;
// after each "attack" it raises its shield (a child object, inactive otherwise) for the
// shield's "shield" animation, then lowers it and goes back to "idle". What the shield stops is
// the shield object's own business (a bullet stopper in the template).

#include "enemies/Sniper01.h"

namespace gunline {

class Sniper02 : public Sniper01 {
    GUNLINE_COMPONENT(Sniper02)
  public:
    Ref<SceneObject> shield;  ///< the shield, shown only while it plays

    void describe(FieldVisitor& f) override;
    void Start() override;
    void SniperShoot() override;

  private:
    void RaiseShield(TrackEntry& attack);
    void LowerShield(TrackEntry& shieldUp);
};

}  // namespace gunline
