/*
 * Starts an endless fade on the object's own sprite, if any: Yoyo reverses each pass, one second
 * down and one second back.
 */
#include "menus/WarningText.h"

#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(WarningText);

void WarningText::Start() {
    if (auto* sprite = object().getComponent<SpriteRenderer>())
        tween::fade(*sprite, kLowAlpha, kFadeTime)
            .setEase(Ease::Linear)
            .setLoops(-1, LoopType::Yoyo);
}

}  // namespace gunline
