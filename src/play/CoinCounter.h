#pragma once
// CoinCounter: the HUD's coin counter. It shows the balance (`CoinOfPlayer`) and catches up in
// the frame of any change, whoever made it (a pickup, a purchase, a reward).

#include "platform/core/Component.h"

namespace gunline {

class CoinCounter : public Behaviour {
    GUNLINE_COMPONENT(CoinCounter)
  public:
    void describe(FieldVisitor& f) override;
    void Start() override { Show(); }
    void LateUpdate() override;

  private:
    void Show();
    int shown_ = -1;
};

}  // namespace gunline
