#pragma once
// The coin burst that crates, snipers, turrets and bosses end in: copies of a drop template
// at the drop point, each pushed once up and sideways by a random force.

#include <vector>

#include "platform/core/Math.h"

namespace gunline {

class SceneObject;
class Template;

/// One push of a burst: θ whole degrees in [0, 179], a and b whole numbers in [10, 19], each
/// drawn from the game's random generator in that order.
struct CoinPush {
    int theta = 0;  // degrees
    int a = 10;
    int b = 10;

    static CoinPush Draw();
    /// (580·a·cos θ, 1080·b·sin θ), mass · units/s² over one physics step.
    Vec2 force() const;
};

/// Adds one drawn push, as an ordinary force, to the drop's rigid body (on it or below it).
/// A drop without a body is left where it is.
void PushCoin(SceneObject& drop);

/// Creates `count` copies of `drop` at `at` (with `rotationZ`, under `parent` if given) and
/// pushes each. Returns the copies made.
std::vector<SceneObject*> CoinBurst(const Template& drop, int count, Vec3 at, float rotationZ = 0,
                                    SceneObject* parent = nullptr);

}  // namespace gunline
