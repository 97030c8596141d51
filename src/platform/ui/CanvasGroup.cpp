#include "platform/ui/CanvasGroup.h"

#include "platform/core/FieldJson.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, alpha);
}

float CanvasGroup::alphaFor(const SceneObject& object) {
    float a = 1;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (const auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

}  // namespace gunline
