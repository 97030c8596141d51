/*
 * Hands the platform to OneWaySurface::Follow each frame, with index as the height to clear and
 * JumpBoost as the layer that holds.
 */
#include "objects/ElevatorLayer.h"

#include "objects/OneWaySurface.h"
#include "platform/core/SceneObject.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ElevatorLayer);

void ElevatorLayer::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, index);
}

void ElevatorLayer::Update() {
    OneWaySurface::Follow(object(), index, layer::JumpBoost);
}

}  // namespace gunline
