#pragma once
// Skeleton: one posed instance of a SkeletonData — the bones' current values and world
// transforms, each slot's attachment and colour, the skin. Animations pose it (AnimationState),
// SkeletonAnimation draws it.
//
// World transforms are in skeleton space (the space of the object that shows it); the
// drawing multiplies them by the object's transform, so a mirrored x scale mirrors the pose.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Math.h"

namespace gunline {

class Skeleton {
  public:
    struct Bone {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        Affine2 world;  ///< bone space → skeleton space
    };
    struct Slot {
        std::string attachmentName;
        const Attachment* attachment = nullptr;
        Color color;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    /// Shows skin `name` (attachments it lacks come from "default"). False, and no change, if
    /// the skeleton has no such skin.
    bool setSkin(std::string_view name);
    const std::string& skinName() const { return skin_->name; }
    /// Shows attachment `name` in the slot (empty: nothing) until the next pose, which starts
    /// from the setup pose. False if the slot is unknown.
    bool setAttachment(std::string_view slot, std::string_view name);
    /// The attachment of the current skin (or the default one) for a slot.
    const Attachment* findAttachment(int slot, std::string_view name) const;

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    const Bone* findBone(std::string_view name) const;
    const Slot* findSlot(std::string_view name) const;

    /// Sets a slot's attachment by name, resolving it through the skin.
    void showAttachment(int slot, std::string_view name);

  private:
    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace gunline
