/*
 * Keeps a row of tab buttons and a list of panels in step with one number, indexButton. Click
 * messages arrive by name in OnMessage; each click handler stores its tab number and then calls
 * CheckIndexButton, which reapplies the whole state to both lists. Start makes the same pass, so
 * the first view follows the stored indexButton.
 */
#include "menus/ShopManager.h"

#include "menus/MainController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiShape.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ShopManager);

void ShopManager::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, selectedScale);
    GUNLINE_FIELD(f, selectedColor);
    GUNLINE_FIELD(f, idleColor);
    GUNLINE_FIELD(f, ListButton);
    GUNLINE_FIELD(f, list);
    GUNLINE_FIELD(f, indexButton);
}

void ShopManager::Awake() {
    Instance = this;
}

void ShopManager::Start() {
    CheckIndexButton();
}

void ShopManager::OnDestroy() {
    // A manager that is destroyed after another has taken over Instance must not clear the newer
    // pointer.
    if (Instance == this) Instance = nullptr;
}

void ShopManager::OnMessage(const Message& m) {
    if (m.is("OnClickHeroesBtn"))
        OnClickHeroesBtn();
    else if (m.is("OnClickAddCoin"))
        OnClickAddCoin();
    else if (m.is("OnClickCoinBtn"))
        OnClickCoinBtn();
    else if (m.is("OnClickBulletBtn"))
        OnClickBulletBtn();
    else if (m.is("CheckIndexButton"))
        CheckIndexButton();
}

void ShopManager::OnClickHeroesBtn() {
    indexButton = 0;
    CheckIndexButton();
}

void ShopManager::OnClickAddCoin() {
    if (MainController::Instance) MainController::Instance->OpenShopPopup();
    indexButton = 1;
    CheckIndexButton();
}

void ShopManager::OnClickCoinBtn() {
    indexButton = 1;
    CheckIndexButton();
}

void ShopManager::OnClickBulletBtn() {
    indexButton = 2;
    CheckIndexButton();
}

// Both loops compare list positions with indexButton, so a value that matches no position hides
// the panels and leaves the buttons idle. Empty references are skipped. With indexButton 1 and
// three entries, panel 1 is shown, 0 and 2 are hidden, and button 1 alone gets selectedScale.
void ShopManager::CheckIndexButton() {
    for (size_t i = 0; i < list.size(); ++i)
        if (SceneObject* panel = list[i].get())
            panel->setActive(static_cast<int>(i) == indexButton);
    for (size_t i = 0; i < ListButton.size(); ++i)
        if (Button* b = ListButton[i].get()) {
            bool selected = static_cast<int>(i) == indexButton;
            float s = selected ? selectedScale : 1.0f;
            b->transform().setLocalScale({s, s, 1});
            if (auto* face = b->object().getComponent<UiShape>())
                face->color = selected ? selectedColor : idleColor;
        }
    trace("shop_tab").add("indexButton", indexButton);
}

}  // namespace gunline
