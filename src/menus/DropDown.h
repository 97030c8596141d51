#pragma once
// DropDown: the enemy selector of the enemy test map. Its options are "Please select enemy"
// and then one per test enemy, named after it; choosing an enemy shows it alone, and the first
// option hides them all. On the enemy test map, a scene that lists no enemies of its own gets
// one of every enemy kind the colour table maps (LevelGenerator; bosses waiting for an arena
// left out), hidden at `spawnAt`, so a new kind of enemy joins the selector by data alone.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace gunline {

class Dropdown;

class DropDown : public Behaviour {
    GUNLINE_COMPONENT(DropDown)
  public:
    static inline DropDown* Instance = nullptr;
    static constexpr const char* kPlaceholder = "Please select enemy";

    Vec3 spawnAt{4, 3.8f, 0};  ///< world position of the colour table's test enemies
    std::vector<Ref<SceneObject>>
        enemy;  ///< the test enemies, in option order (option i: enemy[i − 1])
    Ref<Dropdown> dropdown;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    void Dropdown_IndexChanged(int index);
    /// The option texts: the placeholder, then each enemy's name without "(Clone)".
    std::vector<std::string> Options() const;

  private:
    /// One hidden instance of each enemy template of the colour table, into `enemy`.
    void PlaceTableEnemies();
    /// A fresh instance of table enemy i, hidden at spawnAt (null if it cannot be built).
    SceneObject* MakeTableEnemy(size_t i);

    std::vector<std::string> templates_;  ///< the template of each table enemy
};

}  // namespace gunline
