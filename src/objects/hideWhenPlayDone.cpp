/*
 * Switches its whole object off, not just this component; the message and a direct call both end
 * in deActive().
 */
#include "objects/hideWhenPlayDone.h"

#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(hideWhenPlayDone);

void hideWhenPlayDone::OnMessage(const Message& m) {
    if (m.is(kMessage)) deActive();
}

void hideWhenPlayDone::deActive() {
    object().setActive(false);
}

}  // namespace gunline
