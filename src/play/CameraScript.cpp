/*
 * Registers the component, which holds only a material's name.
 */
#include "play/CameraScript.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CameraScript);

}  // namespace gunline
