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
    std::string label = "fps = " + std::to_string(static_cast<int>(std::ceil(1.0f / deltaTime)));
    if (auto* mesh = object().getComponent<TextMesh>()) mesh->text = label;
    if (auto* text = object().getComponent<Text>()) text->text = label;
}

}  // namespace gunline
