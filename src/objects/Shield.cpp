#include "objects/Shield.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Shield);

void Shield::OnCollisionEnter(const Collision& c) {
    if (c.object && c.object->compareTag(tag::Bullet)) engine().destroy(*c.object);
}

// Hero bullets whose own collider is a trigger pass through solid shapes: they are stopped
// all the same.
void Shield::OnTriggerEnter(Collider& other) {
    if (other.object().compareTag(tag::Bullet)) engine().destroy(other.object());
}

}  // namespace gunline
