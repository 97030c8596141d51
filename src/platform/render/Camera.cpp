/*
 * Finds the running main camera and converts between picture pixels and world units. Every
 * conversion rests on halfHeight: it fixes the units per pixel, and one scale serves both axes.
 * Pixels count from the bottom-left corner while the camera sits mid-picture, so half the picture
 * size is taken off or added back on the way.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Camera);

void Camera::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, orthographicSize);  // world units, half height
    GUNLINE_FIELD(f, zoom);
    GUNLINE_FIELD(f, nearClipPlane);  // world units
    GUNLINE_FIELD(f, backgroundColor);
}

Camera* Camera::main() {
    // Looked up often (every conversion, every drawn frame): keep the last one while it serves.
    static Ref<Camera> cached;
    // The cached camera is checked on each call, so disabling or retagging it leads to a new
    // search.
    if (Camera* c = cached.get(); c && c->isRunning() && c->object().compareTag("MainCamera"))
        return c;
    cached = nullptr;
    Engine* e = Engine::current();
    if (!e) return nullptr;
    for (SceneObject* o : e->findAllWithTag("MainCamera"))
        if (Camera* c = o->getComponent<Camera>(); c && c->isRunning()) {
            cached = c;
            return c;
        }
    return nullptr;
}

float Camera::halfHeight() const {
    // Size 5 at zoom 2 gives 2.5. The floor keeps a zero or negative zoom from dividing by zero or
    // flipping the view.
    return orthographicSize / std::max(zoom, 1e-4f);
}

float Camera::halfWidth(int pictureWidth, int pictureHeight) const {
    return halfHeight() * static_cast<float>(pictureWidth) /
           static_cast<float>(std::max(pictureHeight, 1));
}

Vec2 Camera::center() const {
    return transform().position().xy();
}

// With half height 5 and h 1000 a pixel is 0.01 units, so x 500 in a picture 800 wide lies 100
// pixels right of the middle: 1 unit right of the centre.
Vec3 Camera::screenToWorldPoint(Vec3 screen, int w, int h) const {
    float upp = unitsPerPixel(h);
    Vec2 c = center();
    return {c.x + (screen.x - w * 0.5f) * upp, c.y + (screen.y - h * 0.5f) * upp,
            transform().position().z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world, int w, int h) const {
    float ppu = 1.0f / unitsPerPixel(h);
    Vec2 c = center();
    return {(world.x - c.x) * ppu + w * 0.5f, (world.y - c.y) * ppu + h * 0.5f,
            world.z - transform().position().z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return screenToWorldPoint(screen, Screen::width(), Screen::height());
}
Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return worldToScreenPoint(world, Screen::width(), Screen::height());
}

Rect Camera::viewRect(int w, int h) const {
    float hh = halfHeight(), hw = halfWidth(w, h);
    Vec2 c = center();
    // World y points up, so the rectangle starts at its bottom-left corner.
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

}  // namespace gunline
