/*
 * Plays named sound cues and runs the chain of explosions over a dying boss.
 */
#include "bosses/BossEffects.h"

#include "enemies/EnemyRules.h"
#include "objects/LevelLinks.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "play/Hero.h"

namespace gunline::bosseffects {

void Cue(std::string_view name) {
    LevelLinks::PlayEffect(name);
}

// The boss is held by reference across the waits, so it must outlive the routine.
Routine DeathBlasts(Transform& boss, Vec2 centre, Vec2 halfSize, int count, float gap) {
    for (int i = 0; i < count; ++i) {
        const Vec2 local{centre.x + gameRandom().range(-halfSize.x, halfSize.x),
                         centre.y + gameRandom().range(-halfSize.y, halfSize.y)};
        // Offsets are local, so the blasts follow the boss's place, scale and mirroring at each
        // moment.
        const Vec2 at = boss.transformPoint(local);
        const Vec3 point{at.x, at.y, boss.position().z};
        if (const Template* blast = Templates::get(kBlast)) {
            SceneObject& shown = blast->instantiate(point, gameRandom().range(0.0f, 360.0f));
            shown.transform().setLocalScale({kBlastScale, kBlastScale, 1});
            engine().destroy(shown, kBlastLife);
        }
        EnemyRules::ShowPooledEffect(kSparks, point);
        if (Hero* hero = Hero::Find()) hero->shakeCamera();
        // Sounds on the first and last blast: with 7, at i = 0 and 6; a single blast sounds once.
        if (i == 0 || i == count - 1) Cue(kDeathCue);
        co_await wait(gap);
    }
}

}  // namespace gunline::bosseffects
