#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::allowsInput(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (auto* g = p->getComponent<CanvasGroup>();
            g && g->isRunning() && (!g->interactable || !g->blocksRaycasts))
            return false;
    return true;
}

}  // namespace gunline
