/*
 * Looks the rectangle up on the graphic's own object at each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"

namespace gunline {

RectTransform* Graphic::rectTransform() const {
    return object().getComponent<RectTransform>();
}

}  // namespace gunline
