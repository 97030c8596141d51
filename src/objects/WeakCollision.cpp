#include "objects/WeakCollision.h"

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(WeakCollision);

void WeakCollision::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, index);
}

void WeakCollision::Update() {
    SceneObject* hero = Hero::Object();
    if (!hero) return;
    const Vec3 heroAt = hero->transform().position();
    const int passable = layer::NoColision;
    const int solid = layer::JumpBoost;
    int layer = transform().position().y > heroAt.y - index ? passable : solid;
    if (object().layer() != layer) object().setLayer(layer);
}

}  // namespace gunline
