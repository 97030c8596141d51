/*
 * Hands its object to OneWaySurface::Follow on each Update, with index as the margin and JumpBoost
 * as the layer.
 */
#include "objects/WeakCollision.h"

#include "objects/OneWaySurface.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(WeakCollision);

void WeakCollision::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, index);
}

void WeakCollision::Update() {
    OneWaySurface::Follow(object(), index, layer::JumpBoost);
}

}  // namespace gunline
