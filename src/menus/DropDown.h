#pragma once
// DropDown: the enemy selector of the enemy test map. Choosing an enemy shows it alone; the
// first option ("Please select enemy") hides them all.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Dropdown;

class DropDown : public Behaviour {
    GUNLINE_COMPONENT(DropDown)
  public:
    static inline DropDown* Instance = nullptr;
    static const std::vector<std::string> kOptions;

    std::vector<Ref<SceneObject>>
        enemy;  ///< the test enemies, in option order (option i: enemy[i − 1])
    Ref<Dropdown> dropdown;

    void describe(FieldVisitor& f) override {
        GUNLINE_FIELD(f, enemy);
        GUNLINE_FIELD(f, dropdown);
    }
    void Start() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    void Dropdown_IndexChanged(int index);
};

}  // namespace gunline
