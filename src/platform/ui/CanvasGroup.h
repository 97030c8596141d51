#pragma once
// CanvasGroup: one opacity and one touch switch for a whole piece of the screen (popup panels
// that fade in, controls that fade out while unused). Every graphic at or below the group's
// object is drawn with its alpha multiplied by the group's (and by those of the groups above
// it). By default the pieces keep taking touches whatever their alpha, so a faded-out control
// comes back when it is touched; a group that does not block touches lets them through to what
// is behind, and one that is not interactable keeps its controls from presses and the keys.

#include "platform/core/Component.h"

namespace gunline {

class CanvasGroup : public Behaviour {
    GUNLINE_COMPONENT(CanvasGroup)
  public:
    float alpha = 1;             ///< 0 invisible … 1 as drawn
    bool blocksRaycasts = true;  ///< its graphics catch touches
    bool interactable = true;    ///< its controls take presses (and keyboard focus)

    void describe(FieldVisitor& f) override;

    /// Tween support (tween::fade): the colour's alpha is the group's alpha.
    Color color() const { return {1, 1, 1, alpha}; }
    void setColor(Color c) { alpha = c.a; }

    /// The product of the alphas of the groups at or above `object`.
    static float alphaFor(const SceneObject& object);
    /// Whether the controls on `o` may take input: every group at or above it allows it.
    static bool allowsInput(const SceneObject& o);
};

}  // namespace gunline
