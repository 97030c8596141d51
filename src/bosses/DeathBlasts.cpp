/*
 * Spawns a boss's death explosions from a coroutine that waits after each one, so 5 blasts at 0.3
 * s keep it running for 1.5 s. A missing template skips the loop and leaves just the camera shake.
 */
#include "bosses/DeathBlasts.h"

#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "play/Hero.h"
#include "play/SoundController.h"

namespace gunline {

Routine DeathBlasts::Burst(Transform& boss, Vec2 offset, Vec2 size, int count, float every) {
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    const Template* blast = Templates::get(kEffect);
    for (int i = 0; i < count && blast; ++i) {
        // The position is read again for each blast, so the explosions keep up with a boss that
        // moves.
        const Vec3 c = boss.position();
        Random& random = gameRandom();
        const Vec3 at{c.x + offset.x + random.range(-size.x / 2, size.x / 2),
                      c.y + offset.y + random.range(-size.y / 2, size.y / 2), c.z};
        engine().destroy(blast->instantiate(at), kEffectLife);
        SoundController::PlayEfx(AssetName{AssetKind::Sound, kCue});
        co_await wait(every);
    }
}

}  // namespace gunline
