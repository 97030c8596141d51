/*
 * Routes requests through replaceable function objects whose default answers look up the game's
 * singletons at the moment of the call, so a link set before those exist still finds them later.
 * Clear installs the defaults during static initialisation and again whenever it is called. An
 * empty std::function throws when called, so a caller must test the boss links first, as
 * PlayEffect does for its own.
 */
#include "objects/LevelLinks.h"

#include "menus/MissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "play/GameController.h"
#include "play/ObjectPooler.h"
#include "play/SmoothPoint.h"
#include "play/SoundController.h"
#include "player/BulletController.h"

namespace gunline {

namespace {

// The game's own answers.

std::optional<Vec3> gameCoinTarget() {
    return std::nullopt;
}

void gameShowBalance(int balance) {
    if (GameController* game = GameController::Instance)
        if (Text* score = game->score.get()) score->text = std::to_string(balance);
}

void gamePlayEffect(std::string_view cue) {
    SoundController::PlayEfx(AssetName{AssetKind::Sound, std::string(cue)});
}

// Returns false both without a pool and when the pool hands out nothing. The effect is placed
// before it is activated, so that it does not appear at its previous spot.
bool gameShowPooledEffect(std::string_view tag, Vec3 at) {
    ObjectPooler* pool = ObjectPooler::SharedInstance;
    SceneObject* effect = pool ? pool->GetPooledObject(tag) : nullptr;
    if (!effect) return false;
    effect->transform().setPosition(at);
    effect->setActive(true);
    return true;
}

void gameCoinMissed() {
    ++MissionManager::numCoinMiss;
}

int gameBulletDamage() {
    return BulletController::Instance ? BulletController::Instance->BulletDame : 0;
}

}  // namespace

// These definitions must stay above kGameAnswers: statics of one file initialise from top to
// bottom, and a constructor running later could empty what Clear has set.
std::function<std::optional<Vec3>()> LevelLinks::coinTarget;
std::function<void(int)> LevelLinks::showBalance;
std::function<void(std::string_view)> LevelLinks::playEffect;
std::function<bool(std::string_view, Vec3)> LevelLinks::showPooledEffect;
std::function<void()> LevelLinks::coinMissed;
std::function<void(SceneObject&)> LevelLinks::crystalExplode;
std::function<int()> LevelLinks::bulletDamage;
std::function<void(float)> LevelLinks::weakPointBossTakeDame;

void LevelLinks::Clear() {
    coinTarget = gameCoinTarget;
    showBalance = gameShowBalance;
    playEffect = gamePlayEffect;
    showPooledEffect = gameShowPooledEffect;
    coinMissed = gameCoinMissed;
    crystalExplode = {};
    bulletDamage = gameBulletDamage;
    weakPointBossTakeDame = {};
}

namespace {
// The links start out with the game's answers (Clear sets them, in this file's static order).
const bool kGameAnswers = (LevelLinks::Clear(), true);
}  // namespace

}  // namespace gunline
