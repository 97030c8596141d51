/*
 * Chains three clips through callbacks: the attack calls RaiseShield, the shield's clip calls
 * LowerShield, and that starts the idle loop. The shield object is active only between those two
 * callbacks.
 */
#include "enemies/Sniper02.h"

#include "platform/core/SceneObject.h"
#include "play/SkeletonAnimController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Sniper02);

void Sniper02::describe(FieldVisitor& f) {
    describeShared(f, "firePoint");
    GUNLINE_FIELD(f, shield);
}

void Sniper02::Start() {
    // Subscribed at each shot instead, just before the attack starts.
    StartShared();
}

void Sniper02::SniperShoot() {
    if (!SniperSkeleton) return;
    // Comes before the clip starts, so the handler is in place when the clip's event fires.
    SubscribeShoot();
    SniperSkeleton->PlayAnimBoss("attack", false, false, 0,
                                 AnimCallback(this, &Sniper02::RaiseShield));
}

void Sniper02::RaiseShield(TrackEntry&) {
    if (shield) shield->setActive(true);
    if (shieldSkeleton)
        shieldSkeleton->PlayAnimBoss("shield", false, false, 0,
                                     AnimCallback(this, &Sniper02::LowerShield));
}

void Sniper02::LowerShield(TrackEntry&) {
    if (shield) shield->setActive(false);
    if (SniperSkeleton) SniperSkeleton->PlayAnimBoss("idle", true, false);
}

}  // namespace gunline
