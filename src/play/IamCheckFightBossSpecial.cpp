/*
 * Registers the arena entry variant that sends the camera one arena half-height above the entry's
 * own y.
 */
#include "play/IamCheckFightBossSpecial.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(IamCheckFightBossSpecial);

void IamCheckFightBossSpecial::moveCamY() { moveCameraYTo(arenaHalfHeight() + transform().position().y); }

}  // namespace gunline
