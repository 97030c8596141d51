#pragma once
// CanvasGroup: one opacity for a whole piece of the screen. Every graphic at or below the
// group's object is drawn with its alpha multiplied by the group's (and by those of the groups
// above it). The pieces keep their layout and still take touches, so a faded-out control
// comes back when it is touched.

#include "platform/core/Component.h"

namespace gunline {

class CanvasGroup : public Behaviour {
    GUNLINE_COMPONENT(CanvasGroup)
  public:
    float alpha = 1;  ///< 0 invisible … 1 as drawn

    void describe(FieldVisitor& f) override;

    /// The product of the alphas of the groups at or above `object`.
    static float alphaFor(const SceneObject& object);
};

}  // namespace gunline
