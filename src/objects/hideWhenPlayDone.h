#pragma once
// hideWhenPlayDone: lets an animation of its template switch the object off at its end, by
// the message "deActive" (or a call of deActive()).

#include "platform/core/Component.h"

namespace gunline {

class hideWhenPlayDone : public Behaviour {
    GUNLINE_COMPONENT(hideWhenPlayDone)
  public:
    static constexpr const char* kMessage = "deActive";

    void OnMessage(const Message& m) override;
    void deActive();
};

}  // namespace gunline
