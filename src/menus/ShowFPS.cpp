#include "menus/ShowFPS.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ShowFPS);

void ShowFPS::Update() {
    deltaTime += (engine().clock().unscaledDeltaTime() - deltaTime) * kSmoothing;
    if (deltaTime <= 0) return;
    // The average creeps up on a steady frame time from below and stops a rounding step short
    // of it, so the ceiling allows for that step.
    constexpr float kRounding = 1e-3f;
    std::string label =
        "fps = " + std::to_string(static_cast<int>(std::ceil(1.0f / deltaTime - kRounding)));
    if (auto* mesh = object().getComponent<TextMesh>()) mesh->text = label;
    if (auto* text = object().getComponent<Text>()) text->text = label;
}

}  // namespace gunline
