#pragma once
// MiniBossController: a boss's health and its bar. The boss template carries one beside the
// boss's own behaviour, which holds a reference to it. Its maximum health is a template value,
// scaled once for the difficulty when the controller first runs (×1 Easy, ×2 Normal, ×4 Hard);
// current health starts there and may go below 0. The bar is a screen bar of its own
// (`barTemplate`, titled `barTitle`; BossBar) unless the template gives `enemyHealthBar`: it shows
// once the boss is awake — "activeBoss" reaches this controller too, and a second form that is
// created mid-fight calls ShowBar — and only while the boss object is switched on.

#include <string>

#include "bosses/BossBar.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace gunline {

class MiniBossController : public Behaviour {
    GUNLINE_COMPONENT(MiniBossController)
  public:
    /// The controller that started last (nothing reads it; kept for the tools' state dump).
    static inline Ref<MiniBossController> Instance;

    int MaxHealthEnemy = 1000;  ///< before the difficulty multiplier
    int CurrentHealthEnemy = 0;
    Ref<Image> enemyHealthBar;  ///< fill 0…1 shows the health; made from barTemplate if empty
    AssetField<AssetKind::Template> barTemplate{"BossHealthBar"};
    std::string barTitle;  ///< the boss's name on its bar

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    /// The boss is awake: its bar shows from now on while the boss is switched on.
    void ShowBar();

    /// Scales the maximum for the difficulty and fills up, once (Start calls it; a boss that
    /// needs its health before its first frame may call it earlier).
    void StartHealth();
    /// The bar's fill: current / maximum.
    void MiniBossHealth();
    /// Subtracts `amount` without a lower bound.
    void MiniBossTakeDame(int amount) { CurrentHealthEnemy -= amount; }
    /// Health in percent of the maximum (`remainingHP`); 0 while the maximum is 0.
    float RemainingHP() const;

  private:
    bool scaled_ = false;
    bool awake_ = false;
    BossBar bar_;
};

}  // namespace gunline
