/*
 * Runs a breakable, bobbing target. Start fills the health and fixes the resting height, and
 * Update then changes the sprite and the height on separate clocks. Damage arrives as a
 * playerDamage message; each counted hit starts a flash, and the one that uses up the health
 * notifies the boss and destroys the object.
 */
#include "objects/Crystal.h"

#include <numbers>

#include "data/GameSettings.h"
#include "objects/LevelLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/render/SpriteRenderer.h"
#include "play/Hero.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Crystal);

void Crystal::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, HP);
    GUNLINE_FIELD(f, boss);
    GUNLINE_FIELD(f, sprites);
    GUNLINE_FIELD(f, currentHP);
    GUNLINE_FIELD(f, index);
    GUNLINE_FIELD(f, posY0);
    GUNLINE_FIELD(f, angle);  // radians
}

void Crystal::Start() {
    currentHP = HP;
    render = object().getComponent<SpriteRenderer>();
    if (render && !sprites.empty()) render->setSprite(sprites[0].name);
    lastTime = gameClock().time();
    posY0 = transform().position().y;
    // A random phase keeps neighbouring crystals from bobbing in step.
    angle = gameRandom().range(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
}

void Crystal::Update() {
    double now = gameClock().time();
    if (now - lastTime > kFrameTime && !sprites.empty()) {
        lastTime = now;
        // index is a described field and may come in past the end of the list, so it is pulled
        // back before use.
        if (index >= static_cast<int>(sprites.size())) index = 0;
        if (render) render->setSprite(sprites[index].name);
        // index names the next frame. Starting at 0, which Start already shows, it leaves the
        // first frame up for two intervals, about 1.6 s.
        index = (index + 1) % static_cast<int>(sprites.size());
    }
    angle += gameClock().deltaTime();
    Vec3 p = transform().position();
    // The height is worked out from posY0, not added to the last one, so it cannot drift. The
    // phase grows by 1 radian a second, so one full bob takes about 6.3 s.
    p.y = posY0 + kBobHeight * std::sin(angle);
    transform().setPosition(p);
}

void Crystal::OnMessage(const Message& m) {
    if (m.is("playerDamage")) playerDamage();
}

void Crystal::playerDamage() {
    // Hits on a crystal that is already broken are ignored, so the boss is told once.
    if (currentHP <= 0) return;
    const int dame = Hero::Damage();
    currentHP -= dame;
    trace("hit").add("target", object().name()).add("amount", dame).add("hp", currentHP);
    startRoutine(FlashRed());
    if (currentHP > 0) return;
    Vec3 at = transform().position();
    if (LevelLinks::showPooledEffect) LevelLinks::showPooledEffect("EffBulletColEnemy4", at);
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    if (boss && LevelLinks::crystalExplode) LevelLinks::crystalExplode(*boss);
    trace("broken").add("name", object().name());
    engine().destroy(object());
}

Routine Crystal::FlashRed() {
    if (render && GameSettings::Flashes()) render->color = Color::red();
    co_await wait(kFlashTime);
    // White comes back whatever the flash setting is by now, so switching flashes off during the
    // wait leaves no crystal red.
    if (render) render->color = Color::white();
}

}  // namespace gunline
