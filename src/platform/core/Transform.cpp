/*
 * Keeps each object's local position, angles and scale, and derives its world matrix from them on
 * demand. A change marks the whole subtree dirty, and the next read rebuilds the matrix from the
 * parent's, so a clean matrix is always current. The tree itself lives in the owning objects and,
 * for roots, in the scene; reparenting edits those lists and then passes on scene, construction
 * and activity.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace gunline {

Transform* Transform::parent() const {
    return owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
}

int Transform::childCount() const {
    return static_cast<int>(owner_.children_.size());
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &owner_.children_[index]->transform_;
}

// Walks down one name at a time, taking the first child that matches and never going back to try a
// later one of the same name. An empty path gives this transform itself.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty names, so "a//b" and "/a/b/" both mean "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (auto& c : at->owner_.children_)
            if (c->name() == part) {
                next = &c->transform_;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
    const auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &owner_) return static_cast<int>(i);
    return -1;
}

void Transform::setSiblingIndex(int index) {
    auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots_;
    int from = siblingIndex();
    if (from < 0) return;
    // Holds the object while it is in no list; erasing the last owner would destroy it.
    auto keep = list[from];
    list.erase(list.begin() + from);
    // The index counts positions after the removal: moving A to 1 in A, B, C leaves B, C and gives
    // B, A, C. Values out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, keep);
}

void Transform::setParent(Transform* newParent, bool keepWorldPosition) {
    SceneObject* np = newParent ? &newParent->owner_ : nullptr;
    if (np == owner_.parent_) return;
    for (SceneObject* a = np; a; a = a->parent_)
        if (a == &owner_) return;  // would make a cycle

    // World values must be read before relinking, while the old parents still define them.
    Vec3 worldPos = position();
    float worldRot = rotationZ();
    Vec3 worldScale = lossyScale();

    // Keeps the object alive between leaving the old list and joining the new one.
    std::shared_ptr<SceneObject> self = owner_.shared_from_this();
    auto& from = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots_;
    from.erase(std::remove(from.begin(), from.end(), self), from.end());
    owner_.parent_ = np;
    if (np) {
        np->children_.push_back(self);
        if (np->scene_ != owner_.scene_)
            owner_.visit([&](SceneObject& o) {
                o.scene_ = np->scene_;
                return true;
            });
    } else {
        owner_.scene_->roots_.push_back(self);
    }
    // The cached matrices still hold the old parent's placement, and the setters below mark
    // nothing when the local values happen to stay equal.
    markDirty();
    if (keepWorldPosition) {
        setPosition(worldPos);
        setRotationZ(worldRot);
        // The local scale is the old world scale over the new parent's: 6 under a parent of 2
        // gives 3. A parent scale near zero cannot be divided by, so the world value is kept as it
        // is.
        Vec3 ps = np ? np->transform_.lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return std::fabs(b) > 1e-6f ? a / b : a; };
        setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Must precede the activity update, which would otherwise wake the object under an unfinished
    // parent.
    if (np && np->constructing_) owner_.constructing_ = true;
    owner_.updateActiveInHierarchy(np ? np->activeInHierarchy_ : true);
}

void Transform::markDirty() {
    dirty_ = true;
    // Goes up for every transform in the subtree, even one already dirty, so a stored version
    // shows whether anything has moved since.
    ++version_;
    for (auto& c : owner_.children_) c->transform_.markDirty();
}

// Setting what a transform already has changes nothing, so the objects below it stay clean:
// behaviours that set their facing or turn every frame do not count as moving.
void Transform::setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    if (degrees == localEuler_) return;
    localEuler_ = degrees;
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    markDirty();
}

const Affine2& Transform::localToWorld() const {
    if (dirty_) {
        Affine2 local =
            Affine2::trs(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
        if (const Transform* p = parent()) {
            world_ = p->localToWorld() * local;
            // Depth is a plain sum up the tree, untouched by rotation or scale: 5 in the parent
            // and 2 here give 7.
            worldZ_ = p->position().z + localPosition_.z;
        } else {
            world_ = local;
            worldZ_ = localPosition_.z;
        }
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    const Affine2& m = localToWorld();
    return {m.tx, m.ty, worldZ_};
}

void Transform::setPosition(Vec3 world) {
    if (const Transform* p = parent()) {
        // Undoes the parent's full matrix for x and y; z only needs the parent's depth taken off.
        Vec2 local = p->localToWorld().inverse().apply(world.xy());
        setLocalPosition({local.x, local.y, world.z - p->position().z});
    } else {
        setLocalPosition(world);
    }
}

float Transform::rotationZ() const {
    // As rotations compose independently of scale, a mirrored parent does not turn its
    // children's world rotation around; its matrix mirrors them when drawn.
    float r = localEuler_.z;
    for (const Transform* p = parent(); p; p = p->parent()) r += p->localEuler_.z;
    return wrapAngle(r);
}

void Transform::setRotationZ(float degrees) {
    float parentRot = parent() ? parent()->rotationZ() : 0;
    setLocalEulerAngles({localEuler_.x, localEuler_.y, wrapAngle(degrees - parentRot)});
}

void Transform::setEulerAngles(Vec3 degrees) {
    // Only z is relative to the parents here; x and y are stored as given.
    float parentRot = parent() ? parent()->rotationZ() : 0;
    setLocalEulerAngles({degrees.x, degrees.y, wrapAngle(degrees.z - parentRot)});
}

// Multiplies the local scales axis by axis and ignores rotation. Signs carry through, so 2 under a
// parent of -1 gives -2.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vec3::scale(s, p->localScale_);
    return s;
}

// Taken from the matrix, so mirroring shows here though not in rotationZ(): with no rotation and
// an x scale of -1, right is (-1, 0).
Vec2 Transform::right() const {
    return localToWorld().applyVector({1, 0}).normalized();
}
Vec2 Transform::up() const {
    return localToWorld().applyVector({0, 1}).normalized();
}

}  // namespace gunline
