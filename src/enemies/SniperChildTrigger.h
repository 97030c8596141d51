#pragma once
// SniperChildTrigger: a further sight zone of the Sniper01 on its parent (a child trigger). The
// hero coming in or going out tells the gunman, as its own trigger does (SightTrigger).

#include "enemies/SightTrigger.h"
#include "enemies/Sniper01.h"

namespace gunline {

class SniperChildTrigger : public SightTrigger<Sniper01> {
    GUNLINE_COMPONENT(SniperChildTrigger)
  public:
    Ref<Sniper01> sniper01SC;  ///< the gunman on the parent object

    void describe(FieldVisitor& f) override;

  protected:
    Ref<Sniper01>& gunman() override { return sniper01SC; }
};

}  // namespace gunline
