/*
 * Keeps a boss's health numbers and shows them as the fill of an image. Awake makes the bar, Start
 * scales and fills the health, and "activeBoss" brings the bar into view; awake_ remembers that,
 * so enabling the object later shows it again. Subtracting damage does not redraw, so callers run
 * MiniBossHealth afterwards.
 */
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
    GUNLINE_FIELD(f, barTemplate);
    GUNLINE_FIELD(f, barTitle);
}

void MiniBossController::Awake() {
    if (enemyHealthBar) return;
    bar_.Make(barTemplate, barTitle);
    enemyHealthBar = bar_.Fill();
}

void MiniBossController::OnEnable() {
    bar_.Show(awake_);
}

void MiniBossController::OnDisable() {
    bar_.Show(false);
}

void MiniBossController::OnDestroy() {
    bar_.Remove();
}

void MiniBossController::OnMessage(const Message& m) {
    if (m.is("activeBoss")) ShowBar();
}

void MiniBossController::ShowBar() {
    awake_ = true;
    bar_.Show(isRunning() || object().activeInHierarchy());
    MiniBossHealth();
}

void MiniBossController::Start() {
    Instance = this;
    StartHealth();
}

void MiniBossController::StartHealth() {
    // Without this flag an early call followed by Start would scale the maximum twice and refill
    // health already lost.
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

// The casts keep the fraction: 299 of 1000 gives 29.9, where integer division would give 0.
float MiniBossController::RemainingHP() const {
    if (MaxHealthEnemy <= 0) return 0;
    return static_cast<float>(CurrentHealthEnemy) / static_cast<float>(MaxHealthEnemy) * 100.0f;
}

}  // namespace gunline
