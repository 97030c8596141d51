/*
 * Keeps one instance across scene loads and hands AndroidUrl to the device when the player chooses
 * to rate.
 */
#include "offers/RateManager.h"

#include "data/DataGameGlobal.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(RateManager);

void RateManager::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, AndroidUrl);
    GUNLINE_FIELD(f, IosUrl);
}

void RateManager::Awake() {
    PersistentSingleton::Awake();
    // A second copy stops here, so only the surviving instance is marked to outlive its scene.
    if (!isInstance()) return;
    engine().dontDestroyOnLoad(object());
}

bool RateManager::OpenUrl() {
    return Device::openUrl(AndroidUrl);
}

void RateManager::OnClickRate() {
    OpenUrl();
}

void RateManager::SignInService() {
    DataGameGlobal::IsUseServices = false;
}

}  // namespace gunline
