#pragma once
// MiniBossController: a boss's health and its bar. The boss template carries one beside the
// boss's own behaviour, which holds a reference to it. Its maximum health is a template value,
// scaled once for the difficulty when the controller first runs (×1 Easy, ×2 Normal, ×4 Hard);
// current health starts there and may go below 0. The bar is a filled image of the boss's own
// screen canvas, so it shows only while the boss object is switched on: not before the arena
// wakes the boss.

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
    Ref<Image> enemyHealthBar;  ///< fill 0…1 shows the health; may be left empty

    void describe(FieldVisitor& f) override;
    void Start() override;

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
};

}  // namespace gunline
