/*
 * Keeps the coin balance and plays out a pick-up. AddToBalance goes through SetBalance, which
 * updates memory, store and counter in one call. FlyToCounter takes over the coin object and ends
 * by destroying it, so callers must be done with the coin's fate by then.
 */
#include "objects/CoinPickup.h"

#include "data/DataGameGlobal.h"
#include "objects/LevelLinks.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/Prefs.h"
#include "play/Hero.h"

namespace gunline {

namespace {
constexpr float kFlightTime = 0.5f;  // s from the pick-up to the counter
}

void SetBalance(int coins) {
    DataGameGlobal::CoinOfPlayer = coins;
    Prefs& prefs = Prefs::current();
    prefs.setInt(DataGameGlobal::DataCoin, coins);
    prefs.save();
    if (LevelLinks::showBalance) LevelLinks::showBalance(coins);
}

int AddToBalance(int value) {
    SetBalance(DataGameGlobal::CoinOfPlayer + value);
    trace("coin").add("CoinOfPlayer", DataGameGlobal::CoinOfPlayer).add("value", value);
    return DataGameGlobal::CoinOfPlayer;
}

void CoinPickedFeedback() {
    if (Hero* hero = Hero::Find()) hero->coinFlash();
    LevelLinks::PlayEffect("fx_coin_pick");
}

void FlyToCounter(SceneObject& coin) {
    // The flight is drawn by the tween alone: the body must not fall or collide on the way.
    if (auto* body = coin.getComponent<RigidBody>()) {
        // A kinematic body can still be driven by its velocity, as ElevatorHorzi does, so the
        // speed is cleared too.
        body->setVelocity({});
        body->setKinematic(true);
    }
    // An unset hook and a hook without a point both give nullopt. The target is read once: a
    // counter that moves during the flight is not followed.
    std::optional<Vec3> target = LevelLinks::coinTarget ? LevelLinks::coinTarget() : std::nullopt;
    if (!target) {
        engine().destroy(coin);
        return;
    }
    SceneObject* flying = &coin;
    tween::move(coin.transform(), *target, kFlightTime).setEase(Ease::Linear).onComplete([flying] {
        engine().destroy(*flying);
    });
}

}  // namespace gunline
