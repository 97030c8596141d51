/*
 * Only registers the component; the class has no logic to define.
 */
#include "objects/WeakScript.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(WeakScript);

}  // namespace gunline
