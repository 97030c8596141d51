#pragma once
// BGScroller: a layered background group, fitted to the screen's height once and scrolled by
// the camera rail's "moveX". A smaller scrollSpeed moves less and so looks farther away.
// The group's art (its first child with a sprite, a strip of any width) repeats without end:
// copies lie side by side, every other one mirrored so that the edges meet, and the group
// steps back by two strips whenever it has scrolled that far, so a level of any length has
// its background all along.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class BGScroller : public Behaviour {
    GUNLINE_COMPONENT(BGScroller)
  public:
    float scrollSpeed = 1;  ///< parallax factor: world units moved per unit the camera moves

    float MIN = 10000;   ///< lowest bottom edge of the group's sprites, world units
    float MAX = -10000;  ///< highest top edge, world units
    Ref<Transform> mTransform;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnMessage(const Message& m) override;

    void moveX(float dx);
    /// Width of one strip of the group's art in the group's own units (0: no art to repeat).
    float stripWidth() const { return stripWidth_; }

  private:
    void RepeatStrip();
    float stripWidth_ = 0;
    float start_ = 0;  ///< the group's local x when it started
};

}  // namespace gunline
