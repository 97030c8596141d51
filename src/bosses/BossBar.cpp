/*
 * Keeps one health bar instance: Make builds it hidden, Show switches it, Fill gives the image to
 * update, and Remove lets Make build another.
 */
#include "bosses/BossBar.h"

#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gunline {

void BossBar::Make(const AssetField<AssetKind::Template>& bar, const std::string& title) {
    // A bar already made is kept, so repeated calls add no second one.
    if (bar_ || bar.empty()) return;
    const Template* t = Templates::get(bar.name);
    if (!t) return;
    SceneObject& made = t->instantiate();
    made.setActive(false);
    if (SceneObject* name = made.findChild(kTitlePath); name && !title.empty())
        if (Text* text = name->getComponent<Text>()) text->text = title;
    bar_ = &made;
}

Image* BossBar::Fill() const {
    SceneObject* bar = bar_.get();
    SceneObject* fill = bar ? bar->findChild(kFillPath) : nullptr;
    return fill ? fill->getComponent<Image>() : nullptr;
}

void BossBar::Show(bool on) {
    // A bar already waiting to be destroyed is not switched on again.
    if (SceneObject* bar = bar_.get(); bar && !bar->destroyPending()) bar->setActive(on);
}

void BossBar::Remove() {
    if (SceneObject* bar = bar_.get()) engine().destroy(*bar);
    // Cleared at once, so Fill returns null from here on.
    bar_ = nullptr;
}

}  // namespace gunline
