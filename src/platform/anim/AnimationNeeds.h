#pragma once
// What a behaviour plays and waits for on its skeleton, declared next to its fields so that
// --check-assets can prove every skeleton a template gives it has those names:
//
//     class Sniper03 : public Behaviour, public AnimationUser {
//         ...
//         AnimationNeeds requiredAnimations() const override {
//             return {{"idle", "shoot", "die"}, {"shoot"}};   // animations, events
//         }
//     };
//
// The skeleton checked is the SkeletonAnimation on the behaviour's object, else the first one
// below it, else the nearest one above it.

#include <string>
#include <string_view>
#include <vector>

namespace gunline {

class SceneObject;
class SkeletonData;
class SkeletonAnimation;

struct AnimationNeeds {
    std::vector<std::string> animations;
    std::vector<std::string> events;  ///< each must be keyed in at least one animation
};

class AnimationUser {
  public:
    virtual ~AnimationUser() = default;
    virtual AnimationNeeds requiredAnimations() const = 0;
};

/// One line per missing name: "<who>: skeleton \"Sniper\" has no animation \"shoot\"".
std::vector<std::string> checkAnimationNeeds(const AnimationNeeds& needs,
                                             const SkeletonData& skeleton, std::string_view who);

/// Checks every AnimationUser behaviour in the tree against the skeleton it drives; `where`
/// (a template or scene name) starts each line.
std::vector<std::string> checkSkeletonUsers(SceneObject& root, std::string_view where);

/// The skeleton a behaviour on `object` drives, or null.
SkeletonAnimation* skeletonFor(SceneObject& object);

/// Loads every assets/skeletons/*.json; one line per damaged file.
std::vector<std::string> checkAllSkeletons();

}  // namespace gunline
