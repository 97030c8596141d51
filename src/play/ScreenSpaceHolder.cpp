#include "play/ScreenSpaceHolder.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ScreenSpaceHolder);

void ScreenSpaceHolder::hold() {
    Transform& t = transform();
    const Transform* parent = t.parent();
    if (!parent) return;
    const Vec3 s = parent->lossyScale();
    // A parent scaled to nothing cannot be undone; the holder then keeps what it had.
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return;
    t.setLocalScale({1 / s.x, 1 / s.y, 1});
    t.setRotationZ(0);
    t.setPosition({0, 0, t.position().z});
}

}  // namespace gunline
