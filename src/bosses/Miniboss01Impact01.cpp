/*
 * After a delay, makes a single pass over a list of images and puts those whose turn has come on
 * the object's sprite.
 */
#include "bosses/Miniboss01Impact01.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Miniboss01Impact01);

void Miniboss01Impact01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, impactImage);
    GUNLINE_FIELD(f, NextTime);
    GUNLINE_FIELD(f, TimeAmt);
}

void Miniboss01Impact01::Start() {
    invoke([this] { Impact01(); }, kStartDelay);
}

void Miniboss01Impact01::Impact01() {
    SpriteRenderer* sprite = object().getComponent<SpriteRenderer>();
    for (size_t i = 0; i < impactImage.size(); ++i) {
        const double now = gameClock().time();
        if (now <= NextTime) continue;
        // At time 5 with TimeAmt 0.2, image 0 moves NextTime to 5.2, so the later images fail the
        // check above in this pass.
        NextTime = static_cast<float>(now + TimeAmt);
        Log::debug("impact image ", i);
        if (sprite) sprite->setSprite(impactImage[i].name);
    }
}

}  // namespace gunline
