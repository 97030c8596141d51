/*
 * Keeps a blade object on one bone of an ancestor's skeleton and arms its collider for the length
 * of one named animation. Awake finds the skeleton and collider and starts with the collider off.
 * LateUpdate then moves the blade and asks ThrowPlaying whether the throw is on. The answer is
 * stored in isFlying, which OnTriggerEnter reads to decide whether a touch kills the hero.
 */
#include "enemies/Boomerang.h"

#include "enemies/EnemyRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Boomerang);

void Boomerang::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, bone);
    GUNLINE_FIELD(f, throwAnimation);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, blade);
    GUNLINE_FIELD(f, isFlying);
}

void Boomerang::Awake() {
    if (!skeleton) {
        // The climb starts at the parent and stops at the first skeleton found, so the nearest
        // ancestor wins.
        for (Transform* up = transform().parent(); up && !skeleton; up = up->parent())
            skeleton = up->object().getComponent<SkeletonAnimation>();
    }
    if (!blade) blade = object().getComponent<Collider>();
    if (blade) blade->setEnabled(false);
}

void Boomerang::LateUpdate() {
    SkeletonAnimation* s = skeleton.get();
    if (!s) return;
    // Without a bone position the blade stays where it was, but its armed state is still updated
    // below.
    if (std::optional<Affine2> at = s->boneWorld(bone)) {
        // Only x and y follow the bone; the blade keeps its own depth.
        Vec3 p = transform().position();
        transform().setPosition({at->tx, at->ty, p.z});
    }
    bool flying = ThrowPlaying();
    // The collider is switched only when the state changes, so isFlying must be updated after this
    // test.
    if (flying != isFlying && blade) blade->setEnabled(flying);
    isFlying = flying;
}

bool Boomerang::ThrowPlaying() {
    SkeletonAnimation* s = skeleton.get();
    if (!s || !s->valid()) return false;
    const TrackEntry* current = s->state().current(0);
    // The name alone is not enough, because a finished entry could still be current. With a 0.8 s
    // animation, 0.79 s counts as flying and 0.8 s does not.
    return current && current->name() == throwAnimation &&
           current->trackTime() < current->animationDuration();
}

void Boomerang::OnTriggerEnter(Collider& other) {
    if (isFlying && other.object().compareTag(tag::Player)) EnemyRules::KillHero();
}

}  // namespace gunline
