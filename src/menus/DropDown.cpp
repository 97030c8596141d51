/*
 * Keeps a list of enemies in step with a dropdown and shows at most one of them. Start fills the
 * list from the generator's templates if the scene gave none and the test flag is set, then builds
 * the options from it. A choice, from the widget or as a message, goes to Dropdown_IndexChanged,
 * which activates one enemy and hides the rest, remaking a destroyed one if its template is known.
 */
#include "menus/DropDown.h"

#include <exception>

#include "data/DataGameGlobal.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/ui/Dropdown.h"
#include "play/LevelGenerator.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(DropDown);

void DropDown::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, spawnAt);
    GUNLINE_FIELD(f, enemy);
    GUNLINE_FIELD(f, dropdown);
}

void DropDown::Start() {
    Instance = this;
    // This must come before Options is called below, or the new enemies would have no entries.
    if (enemy.empty() && DataGameGlobal::IsTestEnemy) PlaceTableEnemies();
    if (Dropdown* d = dropdown.get()) {
        d->clearOptions();
        d->addOptions(Options());
        d->addOnValueChanged([this](int i) { Dropdown_IndexChanged(i); });
    }
}

void DropDown::OnDestroy() {
    // Clears the pointer only if it is still this one, so a newer instance is kept.
    if (Instance == this) Instance = nullptr;
}

void DropDown::OnMessage(const Message& m) {
    if (m.is("Dropdown_IndexChanged")) Dropdown_IndexChanged(m.asInt());
}

std::vector<std::string> DropDown::Options() const {
    std::vector<std::string> options = {kPlaceholder};
    for (const Ref<SceneObject>& e : enemy) {
        std::string name = e ? e->name() : std::string("?");
        // "Tank(Clone)" becomes "Tank"; a name that is nothing but the suffix is kept, so no
        // option ends up blank from the cut.
        if (const auto at = name.rfind("(Clone)"); at != std::string::npos && at > 0)
            name.erase(at);
        options.push_back(name);
    }
    return options;
}

void DropDown::PlaceTableEnemies() {
    LevelGenerator* generator = LevelGenerator::Instance;
    if (!generator) return;
    for (const std::string& name : generator->EnemyTemplates()) {
        // The name goes in first because MakeTableEnemy looks it up by index. If no enemy results
        // it is popped again, which keeps templates_[i] and enemy[i] about the same enemy.
        templates_.push_back(name);
        SceneObject* e = MakeTableEnemy(templates_.size() - 1);
        // A boss waits for an arena the enemy test map does not have: the boss test map's.
        if (e && e->layer() == layer::Miniboss) {
            engine().destroyImmediate(*e);
            e = nullptr;
        }
        if (e) {
            enemy.emplace_back(e);
        } else {
            templates_.pop_back();
        }
    }
}

SceneObject* DropDown::MakeTableEnemy(size_t i) {
    const Template* t = i < templates_.size() ? Templates::get(templates_[i]) : nullptr;
    if (!t) return nullptr;
    // A template that throws is logged and costs only its own entry; the others are still placed.
    try {
        SceneObject& e = t->instantiate(spawnAt);
        e.setActive(false);
        return &e;
    } catch (const std::exception& ex) {
        Log::error(ex.what());
        return nullptr;
    }
}

// Option 0 is the placeholder, so index 3 shows enemy[2] and index 0 gives -1, which matches none
// and hides them all. Enemies listed by the scene have no entry in templates_, so a destroyed one
// is not remade.
void DropDown::Dropdown_IndexChanged(int index) {
    // An option past the end of the list (more options than enemies) shows none of them.
    int shown = index - 1;
    // A table enemy killed earlier comes back fresh when chosen again.
    if (shown >= 0 && shown < static_cast<int>(enemy.size()) && !enemy[shown])
        if (SceneObject* fresh = MakeTableEnemy(static_cast<size_t>(shown))) enemy[shown] = fresh;
    for (int i = 0; i < static_cast<int>(enemy.size()); ++i)
        if (SceneObject* e = enemy[i].get()) {
            if (i == shown) e->transform().setPosition(spawnAt);  // back in place at each choice
            e->setActive(i == shown);
        }
    if (shown >= 0 && shown < static_cast<int>(enemy.size()))
        trace("test_enemy").add("index", index).add("name", Options()[index]);
}

}  // namespace gunline
