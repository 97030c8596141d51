// A screen canvas under a moving actor: the holder between them undoes the actor's place, size
// and mirroring, so that the canvas below it draws where it would at the world's root.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "play/ScreenSpaceHolder.h"

namespace gunline {

TEST(ScreenSpaceHolder, KeepsWhatHangsBelowItAtTheOriginUnscaledWhateverItsParentDoes) {
    Engine engine;
    SceneObject& boss = engine.createObject("Boss");
    SceneObject& holder = boss.addChild("BarHolder");
    auto& hold = holder.addComponent<ScreenSpaceHolder>();
    SceneObject& bar = holder.addChild("HealthBar");
    bar.transform().setLocalPosition({640, 360, 0});

    struct Case {
        Vec3 at;
        Vec3 scale;
    };
    for (Case k : {Case{{0, 0, 0}, {1, 1, 1}}, Case{{12.5f, -3, 0}, {-1, 1, 1}},
                   Case{{40, 7, 0}, {2, 2, 1}}, Case{{-8, 1, 0}, {-2, 2, 1}}}) {
        boss.transform().setPosition(k.at);
        boss.transform().setLocalScale(k.scale);
        hold.hold();
        const Vec3 p = bar.transform().position();
        const Vec3 s = bar.transform().lossyScale();
        EXPECT_NEAR(p.x, 640, 1e-3) << "boss at " << k.at.x << ", scale " << k.scale.x;
        EXPECT_NEAR(p.y, 360, 1e-3);
        EXPECT_NEAR(s.x, 1, 1e-5);
        EXPECT_NEAR(s.y, 1, 1e-5);
    }
}

}  // namespace gunline
