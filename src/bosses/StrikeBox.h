#pragma once
// StrikeBox: times a hit box to its strike. It keeps the trigger collider of its object switched
// off until the skeleton it watches reaches the named animation event (the moment an arm lands or
// jaws shut), then on for `activeTime` seconds. Beside an AttackBox on the same object, the hero
// dies only where and when the blow falls, not whenever it stands in reach.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Collider;
class SkeletonAnimController;
class TrackEntry;
struct Event;

class StrikeBox : public Behaviour {
    GUNLINE_COMPONENT(StrikeBox)
  public:
    Ref<SkeletonAnimController> skeleton;  ///< whose boss events time the strike
    std::string eventName = "strike";
    float activeTime = 0.2f;  ///< s the box stays on after the event

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CallBackEvent(TrackEntry& entry, const Event& e);

  private:
    void setArmed(bool on);
    int strikes_ = 0;  ///< so that only the latest strike's timer switches the box off
};

}  // namespace gunline
