/*
 * Turns the hero's remaining x distance to the end point into a fraction of the whole stretch on
 * each update and hands it to the slider.
 */
#include "menus/ProgressBar.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Slider.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ProgressBar);

void ProgressBar::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, player);
    GUNLINE_FIELD(f, progressBar);
    GUNLINE_FIELD(f, StartPoint);
    GUNLINE_FIELD(f, EndPoint);
    GUNLINE_FIELD(f, maxDistance);
    GUNLINE_FIELD(f, currentDistance);
}

void ProgressBar::Start() {
    if (!player) player = engine().findWithTag(tag::Player);
    if (!progressBar) progressBar = object().getComponent<Slider>();
}

void ProgressBar::Update() {
    SceneObject *hero = player.get(), *from = StartPoint.get(), *to = EndPoint.get();
    Slider* bar = progressBar.get();
    if (!hero || !from || !to || !bar) return;
    float endX = to->transform().position().x;
    maxDistance = endX - from->transform().position().x;
    currentDistance = endX - hero->transform().position().x;
    // Start 10, end 110 and hero 35 give 75 / 100 = 0.75. Nothing is clamped here: a hero behind
    // the start gives more than 1. Points at equal x leave the slider untouched.
    if (maxDistance != 0) bar->setValue(currentDistance / maxDistance);
}

}  // namespace gunline
