/*
 * Spawns copies of a drop and throws each with its own random force. CoinBurst places a copy, then
 * PushCoin draws a fresh CoinPush and applies its force to that copy's body. The copies come back
 * in creation order, and a count of 0 or less gives an empty list.
 */
#include "objects/CoinBurst.h"

#include <cmath>
#include <numbers>

#include "platform/assets/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace gunline {

CoinPush CoinPush::Draw() {
    Random& random = gameRandom();
    CoinPush p;
    p.theta = random.range(0, 180);
    p.a = random.range(10, 20);
    p.b = random.range(10, 20);
    return p;
}

Vec2 CoinPush::force() const {
    // θ stays below 180, so the sine is never negative and no push points down. With θ 60, a 10
    // and b 10 the force is about (2900, 9353).
    float rad = static_cast<float>(theta) * std::numbers::pi_v<float> / 180.0f;
    return {580.0f * static_cast<float>(a) * std::cos(rad),
            1080.0f * static_cast<float>(b) * std::sin(rad)};
}

void PushCoin(SceneObject& drop) {
    RigidBody* body = drop.getComponentInChildren<RigidBody>();
    if (!body) return;
    body->addForce(CoinPush::Draw().force(), ForceMode::Force);
}

std::vector<SceneObject*> CoinBurst(const Template& drop, int count, Vec3 at, float rotationZ,
                                    SceneObject* parent) {
    std::vector<SceneObject*> made;
    for (int i = 0; i < count; ++i) {
        SceneObject& copy = drop.instantiate(at, rotationZ, parent);
        PushCoin(copy);
        made.push_back(&copy);
    }
    return made;
}

}  // namespace gunline
