/*
 * Compares the balance with the last number shown in every LateUpdate and rewrites the label when
 * they differ. The label's own text is compared too, so a text overwritten from elsewhere is
 * restored.
 */
#include "play/CoinCounter.h"

#include <string>

#include "data/DataGameGlobal.h"
#include "platform/core/FieldJson.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CoinCounter);

void CoinCounter::describe(FieldVisitor&) {}

void CoinCounter::LateUpdate() {
    Text* text = object().getComponent<Text>();
    if (DataGameGlobal::CoinOfPlayer != shown_ || (text && text->text != std::to_string(shown_)))
        Show();
}

void CoinCounter::Show() {
    shown_ = DataGameGlobal::CoinOfPlayer;
    if (Text* text = object().getComponent<Text>()) text->text = std::to_string(shown_);
}

}  // namespace gunline
