#include "platform/anim/SkeletonSystem.h"

#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/Startup.h"

namespace gunline {

SkeletonSystem::~SkeletonSystem() {
    if (Engine* e = Engine::current()) e->removeSystem(*this);
}

void SkeletonSystem::animate(float dt, float unscaledDt) {
    // Callbacks may switch skeletons on and off: go through the ones running at the start,
    // skipping any that stopped meanwhile (objects are only freed at the end of the frame).
    running_ = SkeletonAnimation::running();  // into the list kept from the last frame
    for (SkeletonAnimation* s : running_)
        if (s->isRunning()) s->updateAnimation(s->unscaledTime ? unscaledDt : dt);
}

void startSkeletons(AppContext& app) {
    app.own(std::make_unique<SkeletonSystem>());
}

}  // namespace gunline
