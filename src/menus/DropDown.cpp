#include "menus/DropDown.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Dropdown.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(DropDown);

const std::vector<std::string> DropDown::kOptions = {"Please select enemy",
                                                     "Ground01",
                                                     "Ground02",
                                                     "Sniper01",
                                                     "Sniper02",
                                                     "Sniper03",
                                                     "Unmove01",
                                                     "Unmove02",
                                                     "Unmove03"};

void DropDown::Start() {
    Instance = this;
    if (Dropdown* d = dropdown.get()) {
        d->clearOptions();
        d->addOptions(kOptions);
        d->addOnValueChanged([this](int i) { Dropdown_IndexChanged(i); });
    }
}

void DropDown::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DropDown::OnMessage(const Message& m) {
    if (m.is("Dropdown_IndexChanged")) Dropdown_IndexChanged(m.asInt());
}

void DropDown::Dropdown_IndexChanged(int index) {
    // An option past the end of the list (more options than enemies) shows none of them.
    int shown = index - 1;
    for (int i = 0; i < static_cast<int>(enemy.size()); ++i)
        if (SceneObject* e = enemy[i].get()) e->setActive(i == shown);
}

}  // namespace gunline
