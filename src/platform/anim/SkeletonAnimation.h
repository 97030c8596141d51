#pragma once
// SkeletonAnimation: shows a skeleton on its object and plays its animations. The skeleton is
// loaded by name when the component wakes; the AnimationState advances in the engine's
// animate step (SkeletonSystem), where its completion and event callbacks fire, and the
// pose is drawn with the object's transform (a negative x scale mirrors it).
//
// A missing or damaged skeleton is logged and leaves the component empty (it draws nothing
// and plays nothing); --check-assets reports it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/ShapeMesh.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Renderable.h"

namespace gunline {

class SkeletonAnimation : public Renderable {
    GUNLINE_COMPONENT(SkeletonAnimation)
  public:
    AssetField<AssetKind::Skeleton> skeletonName;  ///< assets/skeletons/NAME.json
    std::string initialSkin;                       ///< empty: "default"
    std::string animationName;                     ///< played on track 0 when it wakes; empty: none
    bool loop = true;                              ///< for animationName
    float timeScale = 1;                           ///< speed of the whole skeleton
    bool unscaledTime = false;                     ///< animate on real time (menus at time scale 0)
    std::string sortingLayerName = "Default";      ///< see SortingLayers
    /// Drawn by a canvas (SkeletonGraphic) rather than in the world; set by that component.
    bool drawnByCanvas = false;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void submit(DrawList& out) override;

    /// True when a skeleton is loaded.
    bool valid() const { return skeleton_ != nullptr; }
    /// (Re)builds skeleton and state from `skeletonName`; with `overwrite` even if built.
    void initialize(bool overwrite = false);
    /// Swaps the skeleton data and re-initialises (skin, initial animation).
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    /// Stops every track and shows the setup pose.
    void clearState();

    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    /// The state; valid only while valid() (an empty state otherwise).
    AnimationState& state() { return state_; }
    const SkeletonData* skeletonData() const { return skeleton_ ? &skeleton_->data() : nullptr; }

    /// Shows a skin by name; false (and logged) if the skeleton has none of that name.
    bool setSkin(std::string_view name);
    /// Tint of the whole skeleton, multiplied with each slot's colour.
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    /// Advances the state by dt seconds (before timeScale), then poses the skeleton.
    void updateAnimation(float dt);

    /// A bone's transform in world space, or null for an unknown bone.
    std::optional<Affine2> boneWorld(std::string_view bone) const;
    /// The outline of a slot's attachment in world space (empty if the slot shows nothing).
    std::vector<Vec2> attachmentWorldOutline(std::string_view slot) const;
    /// Every visible attachment's triangles in world space, in drawing order.
    void buildMesh(ShapeMesh& out) const;
    /// The same with `root` in place of the object's own local-to-world transform.
    void buildMesh(ShapeMesh& out, const Affine2& root) const;

    /// Every running SkeletonAnimation, in the order they started running.
    static std::vector<SkeletonAnimation*>& running();

  private:
    std::shared_ptr<const SkeletonData> loaded_;
    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
    Color color_ = Color::white();
    ShapeMesh mesh_;
};

}  // namespace gunline
