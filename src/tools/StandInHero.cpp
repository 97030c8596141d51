/*
 * Puts itself in its scene as the hero on waking and takes itself out on destruction; clearing
 * scene_ makes a second takeOut harmless.
 */
#include "tools/StandInHero.h"

#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(StandInHero);

StandInHero::~StandInHero() {
    takeOut();
}

void StandInHero::Awake() {
    if ((scene_ = object().scene())) Hero::PutIn(*scene_, *this);
}

void StandInHero::OnDestroy() {
    takeOut();
}

void StandInHero::takeOut() {
    if (scene_) Hero::TakeOut(*scene_, *this);
    scene_ = nullptr;
}

}  // namespace gunline
