/*
 * Collision and trigger contacts both lead to Reached, so the marker works with either kind of
 * collider and one flag covers both.
 */
#include "play/NextLevelCheckpoint.h"

#include "data/DataGameGlobal.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "play/GameSfxController.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(NextLevelCheckpoint);

void NextLevelCheckpoint::OnCollisionEnter(const Collision& c) {
    if (c.object) Reached(*c.object);
}

void NextLevelCheckpoint::OnTriggerEnter(Collider& other) {
    Reached(other.object());
}

void NextLevelCheckpoint::Reached(SceneObject& other) {
    // The tag is tested before the flag is set, so that a touch by another object does not use up
    // the marker.
    if (!other.compareTag(tag::Player) || reached_) return;
    reached_ = true;
    DataGameGlobal::IDLevel += 1;
    // Without a sound controller the level number has still moved on; only the cue is left out.
    if (GameSfxController::Instance)
        SoundController::PlayEfx(GameSfxController::Instance->fx_game_win);
}

}  // namespace gunline
