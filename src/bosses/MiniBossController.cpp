#include "bosses/MiniBossController.h"

#include "enemies/EnemyRules.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MiniBossController);

void MiniBossController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, MaxHealthEnemy);
    GUNLINE_FIELD(f, CurrentHealthEnemy);
    GUNLINE_FIELD(f, enemyHealthBar);
}

void MiniBossController::Start() {
    Instance = this;
    StartHealth();
}

void MiniBossController::StartHealth() {
    if (scaled_) return;
    scaled_ = true;
    MaxHealthEnemy = EnemyRules::CheckLevelHealthEnemy(MaxHealthEnemy);
    CurrentHealthEnemy = MaxHealthEnemy;
    MiniBossHealth();
}

void MiniBossController::MiniBossHealth() {
    if (Image* bar = enemyHealthBar.get())
        bar->setFillAmount(MaxHealthEnemy > 0 ? static_cast<float>(CurrentHealthEnemy) /
                                                    static_cast<float>(MaxHealthEnemy)
                                              : 0.0f);
}

float MiniBossController::RemainingHP() const {
    if (MaxHealthEnemy <= 0) return 0;
    return static_cast<float>(CurrentHealthEnemy) / static_cast<float>(MaxHealthEnemy) * 100.0f;
}

}  // namespace gunline
