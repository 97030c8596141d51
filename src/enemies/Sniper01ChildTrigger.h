#pragma once
// Sniper01ChildTrigger: a further sight zone of the Sniper02 on its parent (a child trigger). The
// hero coming in or going out tells the gunman, as its own trigger does (SightTrigger).

#include "enemies/SightTrigger.h"
#include "enemies/Sniper02.h"

namespace gunline {

class Sniper01ChildTrigger : public SightTrigger<Sniper02> {
    GUNLINE_COMPONENT(Sniper01ChildTrigger)
  public:
    Ref<Sniper02> sniper02SC;  ///< the gunman on the parent object

    void describe(FieldVisitor& f) override;

  protected:
    Ref<Sniper02>& gunman() override { return sniper02SC; }
};

}  // namespace gunline
