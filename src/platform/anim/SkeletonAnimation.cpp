/*
 * Ties a skeleton and its animation state to a scene object, from loading to drawing. initialize()
 * builds both from the loaded data, updateAnimation() advances the state and poses the skeleton,
 * and submit() turns the current pose into a mesh for the draw list. The skeleton is missing until
 * its data has loaded, so the methods that need it check for it first. Bone transforms are in
 * skeleton space and get the object's transform in front of them whenever world positions are
 * needed.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SortingLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, skeletonName);
    GUNLINE_FIELD(f, initialSkin);
    GUNLINE_FIELD(f, animationName);
    GUNLINE_FIELD(f, loop);
    GUNLINE_FIELD(f, timeScale);
    GUNLINE_FIELD(f, unscaledTime);
    f.field("color", color_);
    f.field("sortingLayer", sortingLayerName);
    f.field("sortingOrder", orderInLayer);
}

// The enabled instances: OnEnable adds to the list and OnDisable removes. As a static inside the
// function it exists by the first use.
std::vector<SkeletonAnimation*>& SkeletonAnimation::running() {
    static std::vector<SkeletonAnimation*> all;
    return all;
}

void SkeletonAnimation::Awake() {
    initialize(false);
}

void SkeletonAnimation::OnEnable() {
    Renderable::OnEnable();
    running().push_back(this);
}

void SkeletonAnimation::OnDisable() {
    Renderable::OnDisable();
    std::erase(running(), this);
}

// Does nothing if a skeleton is there, unless told to overwrite, which reads the data again by
// name, even data given through setSkeletonData(). After a failed load the skeleton stays null, so
// a later call tries again.
void SkeletonAnimation::initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return;
    if (!loaded_ || overwrite) {
        loaded_.reset();
        if (!skeletonName.empty()) {
            try {
                loaded_ = SkeletonData::load(skeletonName.name);
            } catch (const SkeletonError& e) {
                Log::error(object().name(), ": ", e.what());
            }
        }
    }
    // A new state drops the old tracks, which belonged to the data before.
    state_ = AnimationState(loaded_);
    skeleton_.reset();
    if (!loaded_) return;
    skeleton_ = std::make_unique<Skeleton>(loaded_);
    if (!initialSkin.empty()) setSkin(initialSkin);
    if (!animationName.empty())
        if (TrackEntry* e = state_.setAnimation(0, animationName, loop)) e->mixDuration = 0;
    // Poses the skeleton at once, so it need not wait for the first update to show its animation.
    state_.apply(*skeleton_);
}

void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    loaded_ = std::move(data);
    if (loaded_) skeletonName.name = loaded_->name;
    skeleton_.reset();
    // With loaded_ set and no skeleton, this builds from the given data without loading by name.
    initialize(false);
}

void SkeletonAnimation::clearState() {
    state_.clearTracks();
    state_.update(0);  // delivers the end callbacks now
    // Checked only after the callbacks, which may have removed the skeleton.
    if (skeleton_) {
        skeleton_->setToSetupPose();
        skeleton_->updateWorldTransform();
    }
}

// Returns false without a warning while there is no skeleton; an unknown skin is logged and the
// current one stays.
bool SkeletonAnimation::setSkin(std::string_view name) {
    if (!skeleton_) return false;
    if (skeleton_->setSkin(name)) return true;
    Log::warn(object().name(), ": skeleton \"", skeleton_->data().name, "\" has no skin \"", name,
              "\"");
    return false;
}

void SkeletonAnimation::updateAnimation(float dt) {
    if (!skeleton_) return;
    state_.update(dt * timeScale);
    // A callback may have swapped or cleared the skeleton.
    if (skeleton_) state_.apply(*skeleton_);
}

std::optional<Affine2> SkeletonAnimation::boneWorld(std::string_view bone) const {
    if (!skeleton_) return std::nullopt;
    const Skeleton::Bone* b = skeleton_->findBone(bone);
    if (!b) return std::nullopt;
    // Read from right to left: bone space to skeleton space, then to the world. The result
    // reflects the bone's world transform as last computed.
    return object().transform().localToWorld() * b->world;
}

std::vector<Vec2> SkeletonAnimation::attachmentWorldOutline(std::string_view slot) const {
    std::vector<Vec2> out;
    if (!skeleton_) return out;
    int i = skeleton_->data().findSlot(slot);
    if (i < 0) return out;
    const Skeleton::Slot& s = skeleton_->slots()[static_cast<size_t>(i)];
    if (!s.attachment) return out;
    // The outline comes in bone space, so it needs the transform of the slot's bone as well as the
    // object's.
    const Affine2 m =
        object().transform().localToWorld() *
        skeleton_
            ->bones()[static_cast<size_t>(skeleton_->data().slots[static_cast<size_t>(i)].bone)]
            .world;
    for (Vec2 p : shapeOutline(*s.attachment)) out.push_back(m.apply(p));
    return out;
}

void SkeletonAnimation::buildMesh(ShapeMesh& out) const {
    buildMesh(out, object().transform().localToWorld());
}

// Appends to the mesh without clearing it; submit() does that first. Slots go in by their order in
// the data, so later ones lie over earlier ones in the triangle list.
void SkeletonAnimation::buildMesh(ShapeMesh& out, const Affine2& root) const {
    if (!skeleton_) return;
    const auto& slots = skeleton_->slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Skeleton::Slot& s = slots[i];
        if (!s.attachment) continue;
        // Component colour and slot colour multiply, alpha included: 0.5 and 0.5 give 0.25. An
        // alpha of zero in either hides the slot.
        Color tint = multiply(color_, s.color);
        if (tint.a <= 0) continue;
        const auto& bone = skeleton_->bones()[static_cast<size_t>(skeleton_->data().slots[i].bone)];
        appendShape(*s.attachment, root * bone.world, tint, out);
    }
}

void SkeletonAnimation::submit(DrawList& out) {
    // Cleared before the early return, so no old triangles stay in the mesh while a canvas does
    // the drawing.
    mesh_.clear();
    if (drawnByCanvas) return;
    buildMesh(mesh_);
    if (mesh_.empty()) return;
    // The layer is looked up by name at each submit, so a changed name takes effect at the next
    // one.
    sortingLayer = SortingLayers::value(sortingLayerName);
    SortKey key{sortingLayer, orderInLayer, object().transform().position().z};
    out.add(key, 0, mesh_.vertices.data(), static_cast<uint32_t>(mesh_.vertices.size()),
            mesh_.indices.data(), static_cast<uint32_t>(mesh_.indices.size()));
}

}  // namespace gunline
