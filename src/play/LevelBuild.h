#pragma once
// LevelBuild: builds the gameplay scene's level from its Tiled map. It loads the map, puts live
// templates in place of the designer's placeholders (the substitution table) or of objects whose
// Tiled class names a template, aligns the level with the screen's left edge and places the
// spawn marker. The gameplay controller calls it and keeps what it builds in its own fields
// (`CurrentLevel`, `listObject`, `listAllGameObject`, `offSetX`); its templates are the
// controller's scene fields (`ground01`, `sniper03`, ...).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gunline {

class GameController;
class LevelGenerator;
class SceneObject;
class Transform;

class LevelBuild {
  public:
    /// The build of the map `file` (named in its warnings) for `game`.
    LevelBuild(GameController& game, std::string file) : game_(game), file_(std::move(file)) {}

    /// Loads the map and builds the level in it. False, with `error` naming the file and what
    /// is wrong, when the map cannot be read or lacks the groups and anchors the build needs;
    /// the half-built level is gone then.
    bool Build(std::string& error);

    /// Takes the level the generator drew from colour images as the current level: the
    /// generator's object is `CurrentLevel`, the enemy images' objects are windowed, its
    /// anchors bound the rail and place the spawn marker. It stays where the images put it
    /// (`offSetX` 0): the segment bounds are world x. False, with `error`, when the images were
    /// refused.
    bool BuildGenerated(LevelGenerator& generator, std::string& error);
    /// Puts live templates in place of the placeholders among the group's direct children: the
    /// first row of the substitution table whose test a child's name passes decides.
    void ChangePrefab(Transform& group);
    /// The problems of every template this level would build (its placeholders' and classes',
    /// the controller's own, and what those name in turn); empty when all can be built.
    std::vector<std::string> TemplateProblems(SceneObject& level);
    /// A map object that no placeholder row replaces is built from the template its Tiled
    /// class names, when there is one ("CoinManager", "CheckPointManager", "DeathLine",
    /// "SelectGun"): its custom properties set the template's fields of the same name, and a
    /// zone (a template whose root has a box collider and no art of its own: no shape, sprite
    /// or skeleton) takes the size drawn in Tiled. Null when the class names no template.
    SceneObject* BuildFromClass(SceneObject& mapObject, Transform& group);
    /// Shifts the level so that "Lock0" ends `lockMargin` right of the screen's left edge.
    void Align(SceneObject& level);
    /// Puts the spawn marker on the map's "SpawnPoint", when it has one.
    void PlaceSpawnMarker(SceneObject& level);

    /// The first object named `name` in `root`'s tree (inactive ones too), or null.
    static SceneObject* FindByName(SceneObject& root, std::string_view name);
    /// Whether a map object's name is a placeholder the build replaces, and the template its
    /// row names by default (the placeholder's own name in this game's table).
    static bool IsPlaceholder(const std::string& name);
    /// The placeholder names of the table, as a level maker writes them.
    static std::vector<std::string> PlaceholderNames();

  private:
    GameController& game_;
    std::string file_;
};

}  // namespace gunline
