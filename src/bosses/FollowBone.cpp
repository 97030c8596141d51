/*
 * Copies a bone's world position to the object, leaving its rotation, scale and depth alone. Start
 * settles which skeleton to read, and LateUpdate does the copying; a bone that yields no transform
 * leaves the object where it was.
 */
#include "bosses/FollowBone.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(FollowBone);

void FollowBone::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, bone);
    GUNLINE_FIELD(f, skeleton);
}

void FollowBone::Start() {
    for (Transform* t = transform().parent(); t && !skeleton; t = t->parent())
        skeleton = t->object().getComponent<SkeletonAnimation>();
    // Puts the object on the bone at once instead of waiting for the first LateUpdate.
    LateUpdate();
}

void FollowBone::LateUpdate() {
    if (!skeleton) return;
    if (std::optional<Affine2> world = skeleton->boneWorld(bone)) {
        Vec3 p = transform().position();
        Vec2 at = world->apply({0, 0});
        transform().setPosition({at.x, at.y, p.z});
    }
}

}  // namespace gunline
