#pragma once
// The traps' small level: the objects' fixture with skeletal animation running, and a stand-in
// hero that dies as the real one does — once, then it is dead and on "NoDie" until the test
// revives it, and never while it is on "NoDie" — and that counts its lives.

#include <algorithm>

#include "ObjectsFixture.h"
#include "platform/anim/SkeletonSystem.h"

namespace gunline::testing {

class TrapsTest : public ObjectsTest {
  protected:
    TrapsTest() { engine.addSystem(skeletons); }

    bool isDead() const override { return dead; }
    int livesLeft() const override { return lives; }
    void CharacterDie() override {
        ++dieCalls;
        if (dead || (heroBody && heroBody->layer() == layerIndex("NoDie"))) return;
        ++deaths;
        dead = true;
        TakeDame(1);
        if (heroBody) heroBody->setLayer(layerIndex("NoDie"));
    }
    void TakeDame(int amount) override { lives = std::max(0, lives - amount); }

    /// Alive again, on `layer`.
    void revive(const char* layer = "Player") {
        dead = false;
        if (heroBody) heroBody->setLayer(layerIndex(layer));
    }

    SkeletonSystem skeletons;
    int deaths = 0;    ///< lethal hits that counted
    int dieCalls = 0;  ///< every CharacterDie, counted or not
    int lives = 5;
    bool dead = false;
};

}  // namespace gunline::testing
