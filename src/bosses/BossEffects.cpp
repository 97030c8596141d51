#include "bosses/BossEffects.h"

#include "enemies/EnemyRules.h"
#include "objects/LevelLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "play/Hero.h"

namespace gunline::bosseffects {

void Cue(std::string_view name) {
    LevelLinks::PlayEffect(name);
}

Routine DeathBlasts(Transform& boss, Vec2 centre, Vec2 halfSize, int count, float gap) {
    for (int i = 0; i < count; ++i) {
        const Vec2 local{centre.x + gameRandom().range(-halfSize.x, halfSize.x),
                         centre.y + gameRandom().range(-halfSize.y, halfSize.y)};
        const Vec2 at = boss.transformPoint(local);
        EnemyRules::ShowPooledEffect(kBlast, {at.x, at.y, boss.position().z});
        if (Hero* hero = Hero::Find()) hero->shakeCamera();
        if (i == 0 || i == count - 1) Cue(kDeathCue);
        co_await wait(gap);
    }
}

}  // namespace gunline::bosseffects
