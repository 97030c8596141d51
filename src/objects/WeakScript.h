#pragma once
// WeakScript: marks the crumbling platforms of a level; it does nothing by itself.

#include "platform/core/Component.h"

namespace gunline {

class WeakScript : public Behaviour {
    GUNLINE_COMPONENT(WeakScript)
  public:
};

}  // namespace gunline
