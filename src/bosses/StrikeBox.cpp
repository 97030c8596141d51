#include "bosses/StrikeBox.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/SkeletonAnimController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(StrikeBox);

void StrikeBox::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, eventName);
    GUNLINE_FIELD(f, activeTime);
}

void StrikeBox::Awake() {
    setArmed(false);
    // Subscribed as soon as it exists: an animation hears the handlers of the moment it starts,
    // and the strike's may start in the very call that switches this box on.
    if (!skeleton) return;
    skeleton->SkeletonEventBoss.remove(this, &StrikeBox::CallBackEvent);
    skeleton->SkeletonEventBoss.add(this, &StrikeBox::CallBackEvent);
}

void StrikeBox::OnDisable() {
    setArmed(false);
}

void StrikeBox::OnDestroy() {
    if (skeleton) skeleton->SkeletonEventBoss.remove(this, &StrikeBox::CallBackEvent);
}

void StrikeBox::CallBackEvent(TrackEntry&, const Event& e) {
    if (e.name() != eventName || !object().activeInHierarchy()) return;
    setArmed(true);
    const int strike = ++strikes_;
    invoke(
        [this, strike] {
            if (strike == strikes_) setArmed(false);
        },
        activeTime);
}

void StrikeBox::setArmed(bool on) {
    if (Collider* box = object().getComponent<Collider>()) box->setEnabled(on);
}

}  // namespace gunline
