/*
 * Derives the offset from total game time instead of adding up frames, so frame rate does not
 * affect it.
 */
#include "objects/UvScroll.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(UvScroll);

void UvScroll::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, scrollSpeed);
    GUNLINE_FIELD(f, rend);
}

void UvScroll::Start() {
    rend = object().getComponent<SpriteRenderer>();
}

void UvScroll::Update() {
    if (!rend) return;
    float offset = -static_cast<float>(gameClock().time()) * scrollSpeed;
    // Subtracting the floor wraps negatives too: at 3 s and speed 0.5, -1.5 becomes 0.5.
    rend->textureOffset = {offset - std::floor(offset), 0};
}

}  // namespace gunline
