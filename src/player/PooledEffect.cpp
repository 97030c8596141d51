/*
 * Runs a timer that hides the effect once it has been shown for life seconds.
 */
#include "player/PooledEffect.h"

#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(PooledEffect);

Routine PooledEffect::HideLater() {
    co_await wait(life);
    object().setActive(false);
}

}  // namespace gunline
