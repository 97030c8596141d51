/*
 * Picks a surface's layer from the hero's height and sets it only when it differs.
 */
#include "objects/OneWaySurface.h"

#include "platform/core/SceneObject.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

// With surfaceY 2 and index 1, a hero at 2.9 gets NoColision, while one at exactly 3 gets solid.
int OneWaySurface::LayerFor(float surfaceY, float heroY, float index, int solid) {
    return surfaceY > heroY - index ? layer::NoColision : solid;
}

void OneWaySurface::Follow(SceneObject& surface, float index, int solid) {
    SceneObject* hero = Hero::Object();
    if (!hero) return;
    int layer =
        LayerFor(surface.transform().position().y, hero->transform().position().y, index, solid);
    if (surface.layer() != layer) surface.setLayer(layer);
}

}  // namespace gunline
