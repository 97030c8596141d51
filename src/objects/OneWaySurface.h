#pragma once
// The rule every one-way surface follows (ground tiles, elevators, crumbling ledges): it lets
// the hero through while the hero is less than `index` above it (or below it), and holds once
// the hero is at least that far above, so that the hero jumps up through it and lands on it.

namespace gunline {

class SceneObject;

namespace OneWaySurface {

/// The layer for a surface at `surfaceY` with the hero at `heroY`: "NoColision", or `solid`.
int LayerFor(float surfaceY, float heroY, float index, int solid);
/// Puts `surface` on the layer the live hero's height gives; left as it is without a hero.
void Follow(SceneObject& surface, float index, int solid);

}  // namespace OneWaySurface

}  // namespace gunline
