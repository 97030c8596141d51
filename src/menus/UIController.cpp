/*
 * Keeps one flag behind a static pointer to the latest controller, so popups can set it without a
 * reference.
 */
#include "menus/UIController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(UIController);

void UIController::Awake() {
    instance = this;
    IsToggleEnabled = true;
}

void UIController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIController::SetToggleEnabled(bool on) {
    if (instance) instance->IsToggleEnabled = on;
}

}  // namespace gunline
