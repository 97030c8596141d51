#pragma once
// SkeletonGraphic: shows the SkeletonAnimation of its object on a canvas, in the canvas's
// drawing order, instead of in the world: heroes, icons and bursts inside menus, which grow and
// shrink with the popups they sit in. The skeleton's root stands on the element's pivot, one
// skeleton unit `pixelsPerUnit` canvas pixels. The animation itself plays as always.

#include "platform/anim/ShapeMesh.h"
#include "platform/ui/Graphic.h"

namespace gunline {

class SkeletonAnimation;

class SkeletonGraphic : public Graphic {
    GUNLINE_COMPONENT(SkeletonGraphic)
  public:
    float pixelsPerUnit = 60;  ///< canvas pixels per skeleton unit

    SkeletonGraphic() { raycastTarget = false; }
    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void submitUi(DrawList& out, const SortKey& key, Color tint) override;

  private:
    SkeletonAnimation* animation() const;
    ShapeMesh mesh_;
};

}  // namespace gunline
