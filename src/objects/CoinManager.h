#pragma once
// CoinManager: a coin placed in the level. The hero's touch adds it to the level's coin score.

#include "platform/core/Component.h"

namespace gunline {

class CoinManager : public Behaviour {
    GUNLINE_COMPONENT(CoinManager)
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
