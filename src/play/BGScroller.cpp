#include "play/BGScroller.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BGScroller);

void BGScroller::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, scrollSpeed);
    GUNLINE_FIELD(f, MIN);
    GUNLINE_FIELD(f, MAX);
}

void BGScroller::Awake() { mTransform = &transform(); }

void BGScroller::Start() {
    Camera* cam = Camera::main();
    if (!cam) return;
    float near = cam->nearClipPlane;
    float screenBottom = cam->screenToWorldPoint({0, 0, near}).y;
    float screenTop =
        cam->screenToWorldPoint({float(Screen::width()), float(Screen::height()), near}).y;

    auto measure = [&](SceneObject& o) {
        auto* sprite = o.getComponent<SpriteRenderer>();
        if (!sprite) return false;
        float half = sprite->localSize().y * o.transform().localScale().y * 0.5f;
        float y = o.transform().position().y;
        MIN = std::min(MIN, y - half);
        MAX = std::max(MAX, y + half);
        return true;
    };
    measure(object());
    for (auto& child : object().children())
        if (!measure(*child)) Log::warn("BGScroller: layer \"", child->name(), "\" has no sprite");
    if (MAX <= MIN) return;
    float fit = (screenTop - screenBottom) / (MAX - MIN);
    transform().setLocalScale(transform().localScale() * fit);
}

void BGScroller::OnMessage(const Message& m) {
    if (m.is("moveX")) moveX(m.asFloat());
}

void BGScroller::moveX(float dx) {
    Vec3 p = transform().position();
    p.x -= scrollSpeed * dx;
    transform().setPosition(p);
}

}  // namespace gunline
