#pragma once
// The look of a level map's ground where its tile layers have no tileset picture: each merged
// rectangle of solid cells is drawn as a plain block of earth with a grass edge. (The map's
// loader gives every tile layer its colliders and draws tiles that do have a picture.)

namespace gunline {

class SceneObject;

/// Adds the plain blocks to every tile layer below `level` that has no tileset picture.
void AddLevelGround(SceneObject& level);

}  // namespace gunline
