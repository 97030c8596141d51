/*
 * Holds the pose of one skeleton instance and resolves which attachment each slot shows. Setup
 * values are copied from the shared data into bones and slots, and callers may then change them.
 * Bone changes reach the world transforms only through updateWorldTransform(), so it has to run
 * after posing and before those transforms are read. Slots keep both a name and the attachment
 * found for it, so that a change of skin can look the same name up again.
 */
#include "platform/anim/Skeleton.h"

#include <cassert>

namespace gunline {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    assert(data_ && "a skeleton needs its data");
    // The skin has to be set before the setup pose, which looks up attachments through it. The
    // shared data keeps the skin alive.
    skin_ = &data_->defaultSkin();
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    setToSetupPose();
    updateWorldTransform();
}

// Leaves the world transforms as they were; updateWorldTransform() brings them in line.
void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i].x = b.x;
        bones_[i].y = b.y;
        bones_[i].rotation = b.rotation;
        bones_[i].scaleX = b.scaleX;
        bones_[i].scaleY = b.scaleY;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = data_->slots[i].color;
        showAttachment(static_cast<int>(i), data_->slots[i].attachment);
    }
}

void Skeleton::updateWorldTransform() {
    // Parents come before children in the data, so one pass in order suffices.
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        Affine2 local = Affine2::trs({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        int parent = data_->bones[i].parent;
        b.world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
    }
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* s = data_->findSkin(name);
    if (!s) return false;
    skin_ = s;
    // The names stay and only the attachments behind them are looked up anew. A name found in
    // neither skin shows nothing but is kept for a later skin.
    for (size_t i = 0; i < slots_.size(); ++i)
        showAttachment(static_cast<int>(i), slots_[i].attachmentName);
    return true;
}

const Attachment* Skeleton::findAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (const Attachment* a = skin_->find(slot, name)) return a;
    return data_->defaultSkin().find(slot, name);
}

void Skeleton::showAttachment(int slot, std::string_view name) {
    Slot& s = slots_[static_cast<size_t>(slot)];
    // Skipping an equal name avoids rebuilding the string in every pose. It also covers setSkin(),
    // which passes in a view of this very string.
    if (s.attachmentName != name) s.attachmentName = std::string(name);
    s.attachment = findAttachment(slot, name);
}

bool Skeleton::setAttachment(std::string_view slot, std::string_view name) {
    int i = data_->findSlot(slot);
    if (i < 0) return false;
    showAttachment(i, name);
    return true;
}

const Skeleton::Bone* Skeleton::findBone(std::string_view name) const {
    int i = data_->findBone(name);
    // Points into the bone list, so it holds only as long as that list is not resized.
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

const Skeleton::Slot* Skeleton::findSlot(std::string_view name) const {
    int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

}  // namespace gunline
