#pragma once
// HomingMissile: a missile that steers for the enemy nearest the hero. Before its first frame
// it picks its target among the live enemies of the level segment the camera is in (the level
// generator's per-segment lists); each frame it turns homingSensitivity of the remaining way
// toward facing the target and flies on along its heading (its right axis) at `speed`. With no
// target — no list for the segment, an empty one, a boss test map, or a target that is gone —
// it flies straight. It bursts after autoDestroyAfter seconds either way.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class HomingMissile : public Behaviour {
    GUNLINE_COMPONENT(HomingMissile)
  public:
    static constexpr float kReach = 1000;  ///< units: candidates at least this far are ignored
    static constexpr const char* kBlastEffect = "EffBulletColEnemy4";

    float speed = 6;                 ///< units/s
    float autoDestroyAfter = 4;      ///< s of flight
    float homingSensitivity = 0.1f;  ///< fraction of the remaining turn taken each frame

    Ref<Transform> target;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    /// The candidate nearest the hero (in 3D) and nearer than kReach, the first of equals;
    /// missing and inactive objects are skipped. Null without a hero or a candidate.
    static Transform* NearestToHero(const std::vector<Ref<SceneObject>>& candidates);
    /// The enemies of segment `index` (0 = the first) of the level generator's lists, or null
    /// without a generator or such a segment.
    static const std::vector<Ref<SceneObject>>* SegmentEnemies(int index);

  private:
    Routine Expire();
};

}  // namespace gunline
