#pragma once
// The solid ground of a level map: each tile layer's merged rectangles become static box
// colliders on layer and tag "Ground", drawn as plain blocks.

namespace gunline {

class SceneObject;

/// Adds the ground colliders and blocks to every tile layer below `level`.
void AddLevelGround(SceneObject& level);

}  // namespace gunline
