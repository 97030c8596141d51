#pragma once
// ShopManager: the shop popup's tabs — 0 heroes, 1 coins, 2 weapons. The selected tab's panel
// is the only one shown and its button stands out; the other buttons go back to scale 1.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace gunline {

class ShopManager : public Behaviour {
    GUNLINE_COMPONENT(ShopManager)
  public:
    static inline ShopManager* Instance = nullptr;

    float selectedScale = 1.1f;                   ///< scale of the selected tab's button
    Color selectedColor{0.16f, 0.54f, 0.23f, 1};  ///< face of the selected tab's button
    Color idleColor{0.16f, 0.24f, 0.32f, 1};      ///< face of the other tabs' buttons

    std::vector<Ref<Button>> ListButton;  ///< tab buttons
    std::vector<Ref<SceneObject>> list;   ///< tab panels, in the same order
    int indexButton = 0;                  ///< 0 heroes, 1 coins, 2 weapons

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    void OnClickHeroesBtn();
    /// Opens the shop popup on the coins tab.
    void OnClickAddCoin();
    void OnClickCoinBtn();
    void OnClickBulletBtn();
    void CheckIndexButton();
};

}  // namespace gunline
