/*
 * Draws a skeleton animation through the UI's draw list, building the mesh from the
 * SkeletonAnimation found on the same object. The enable and disable hooks switch that animation's
 * drawnByCanvas flag, and submitUi() poses, tints and submits the triangles. The animation is
 * looked up on each use, so an object without one simply draws nothing.
 */
#include "platform/ui/SkeletonGraphic.h"

#include <cmath>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, pixelsPerUnit);
    GUNLINE_FIELD(f, color);
}

SkeletonAnimation* SkeletonGraphic::animation() const {
    return object().getComponent<SkeletonAnimation>();
}

void SkeletonGraphic::Awake() {
    if (SkeletonAnimation* a = animation()) a->drawnByCanvas = true;
}

void SkeletonGraphic::OnEnable() {
    if (SkeletonAnimation* a = animation()) a->drawnByCanvas = true;
}

void SkeletonGraphic::OnDisable() {
    if (SkeletonAnimation* a = animation()) a->drawnByCanvas = false;
}

void SkeletonGraphic::submitUi(DrawList& out, const SortKey& key, Color t) {
    SkeletonAnimation* a = animation();
    if (!a || !a->isRunning()) return;
    // Scaled to nothing (a hidden popup): nothing to draw.
    if (std::fabs(transform().localToWorld().determinant()) < 1e-9f) return;
    mesh_.clear();
    Affine2 root =
        transform().localToWorld() * Affine2::trs({0, 0}, 0, {pixelsPerUnit, pixelsPerUnit});
    a->buildMesh(mesh_, root);
    if (mesh_.empty()) return;
    Color k = color * tint * t;
    // The mesh is rebuilt on each call, so the tint never builds up from frame to frame. White
    // would multiply by one, so that pass is skipped.
    if (k != Color::white())
        for (Vertex& v : mesh_.vertices) v.color = v.color * k;
    out.add(key, 0, mesh_.vertices.data(), static_cast<uint32_t>(mesh_.vertices.size()),
            mesh_.indices.data(), static_cast<uint32_t>(mesh_.indices.size()), true);
}

}  // namespace gunline
