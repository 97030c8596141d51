/*
 * Fits the box collider of its own object to the outline of a skeleton's attachment. Awake leaves
 * the collider off; Initialize, run from LateUpdate and open to other callers, measures the
 * outline, converts it to local size and offset and switches the collider on. OnDisable switches
 * it off, since no further LateUpdate would.
 */
#include "bosses/BoundingBoxFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BoundingBoxFollower);

void BoundingBoxFollower::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, slotName);
}

void BoundingBoxFollower::Awake() {
    if (BoxCollider* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
}

void BoundingBoxFollower::LateUpdate() {
    Initialize();
}

void BoundingBoxFollower::OnDisable() {
    if (BoxCollider* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
}

void BoundingBoxFollower::Initialize() {
    BoxCollider* box = object().getComponent<BoxCollider>();
    SkeletonAnimation* anim = skeleton.get();
    if (!box) return;
    const std::vector<Vec2> outline =
        anim ? anim->attachmentWorldOutline(slotName) : std::vector<Vec2>{};
    if (outline.empty()) {
        if (box->enabled()) box->setEnabled(false);
        return;
    }
    Vec2 lo = outline.front(), hi = outline.front();
    for (Vec2 p : outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The box is in the object's own space: world lengths over its scale (a flipped boss
    // mirrors the offset).
    const Vec3 at = transform().position();
    const Vec3 s = transform().lossyScale();
    // A scale too near zero counts as 1, which keeps the divisions finite. The sign stays in sx
    // and sy for the offset, while the size takes the magnitude. With x bounds 4 to 8, the object
    // at 10 and scale -2, the width is 4 / 2 = 2 and the offset (6 - 10) / -2 = 2.
    const float sx = std::fabs(s.x) > 1e-4f ? s.x : 1.0f, sy = std::fabs(s.y) > 1e-4f ? s.y : 1.0f;
    // The floor of 0.01 keeps an outline with no width or height from giving a box of zero size.
    const Vec2 size{std::max((hi.x - lo.x) / std::fabs(sx), 0.01f),
                    std::max((hi.y - lo.y) / std::fabs(sy), 0.01f)};
    const Vec2 offset{((lo.x + hi.x) * 0.5f - at.x) / sx, ((lo.y + hi.y) * 0.5f - at.y) / sy};
    // Reshaping rebuilds the collider: only when the attachment has moved.
    if (size != box->size()) box->setSize(size);
    if (offset != box->offset()) box->setOffset(offset);
    if (!box->enabled()) box->setEnabled(true);
}

}  // namespace gunline
