/*
 * Rescales the object once from the on-screen distance between two of its children.
 */
#include "objects/FitScaleToScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(FitScaleToScreen);

void FitScaleToScreen::Start() {
    Camera* cam = Camera::main();
    Transform& t = transform();
    // Both markers are needed, at indices 3 and 4, so an object with fewer than five children
    // keeps its scale.
    if (!cam || t.childCount() <= kFirstMarker + 1) return;
    Vec3 a = cam->worldToScreenPoint(t.child(kFirstMarker)->position());
    Vec3 b = cam->worldToScreenPoint(t.child(kFirstMarker + 1)->position());
    // The floor avoids dividing by 0 when the markers line up on an axis.
    float dx = std::max(std::abs(a.x - b.x), kMinSpan);
    float dy = std::max(std::abs(a.y - b.y), kMinSpan);
    Vec3 s = t.localScale();
    // On a screen 1920 pixels wide, markers 960 apart double the x scale.
    t.setLocalScale({s.x * static_cast<float>(Screen::width()) / dx,
                     s.y * static_cast<float>(Screen::height()) / dy, 1});
}

}  // namespace gunline
