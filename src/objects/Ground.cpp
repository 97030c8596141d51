#include "objects/Ground.h"

#include "objects/OneWaySurface.h"
#include "platform/core/SceneObject.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Ground);

void Ground::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, index);
}

void Ground::OnEnable() {
    startRoutine(FollowHero());
}

// Each frame's decision lands in the next frame's sequences, as one wait of a frame does.
Routine Ground::FollowHero() {
    for (;;) {
        co_await nextFrame();
        OneWaySurface::Follow(object(), index, layer::Ground);
    }
}

}  // namespace gunline
