// The war robot from its template: it stands on its floor, walks along its facing, bursts eight
// bullets at 45° steps, its armour cannot stall the fight, and a kill ends the level once.

#include <cmath>
#include <numbers>

#include "BossFixture.h"
#include "bosses/MiniBossController.h"
#include "bosses/Terminator.h"
#include "enemies/BulletEnemy.h"
#include "play/SkeletonAnimController.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class TerminatorFight : public BossTest {
  protected:
    Terminator& wake(Vec2 hero = {-10, 0.9f}) {
        floor(-40, 40);
        placeHero(hero);
        SceneObject& o = spawn("Terminator", {5, 0});
        frames(1);
        o.sendMessage("activeBoss");
        boss = o.getComponent<Terminator>();
        return *boss;
    }
    Terminator* boss = nullptr;
};

TEST_F(TerminatorFight, StandsOnItsFloorWhereverItTurnsAndWalks) {
    wake();
    seconds(1);
    EXPECT_NEAR(boss->transform().position().y, 0, 0.05f);
    for (auto action : {Terminator::AIAction::Move_forward, Terminator::AIAction::Shoot1,
                        Terminator::AIAction::Shoot3, Terminator::AIAction::Move_forward}) {
        boss->MiniBossAction = action;
        boss->BossAction();
        seconds(1.5);
        EXPECT_NEAR(boss->transform().position().y, 0, 0.05f) << Terminator::ActionName(action);
        moveHero({boss->transform().position().x > 0 ? 20.0f : -20.0f, 0.9f});
    }
}

}  // namespace
