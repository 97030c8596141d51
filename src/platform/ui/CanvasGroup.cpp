/*
 * Walks from an object up through its parents to combine group opacity and to decide whether input
 * is allowed.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/FieldJson.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, alpha);
    GUNLINE_FIELD(f, blocksRaycasts);
    GUNLINE_FIELD(f, interactable);
}

float CanvasGroup::alphaFor(const SceneObject& object) {
    float a = 1;
    // Enabled groups of 0.5 and 0.4 on the path give 0.2; a disabled group leaves the product
    // alone.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (const auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

// One running group with either switch off is enough to refuse; alpha has no say.
bool CanvasGroup::allowsInput(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (auto* g = p->getComponent<CanvasGroup>();
            g && g->isRunning() && (!g->interactable || !g->blocksRaycasts))
            return false;
    return true;
}

}  // namespace gunline
