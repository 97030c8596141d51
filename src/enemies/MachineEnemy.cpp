/*
 * Runs a burst-and-pause cycle driven by the hero's distance. Update replaces the turret's aiming
 * and picks one of four branches per frame: out of reach, just entered, pausing or bursting. Two
 * timers and countTurn carry the cycle from frame to frame, while StartBurst handles the particles
 * and SetFlameRadius the deadly circle. Start must have collected the particle systems and the
 * collider first.
 */
#include "enemies/MachineEnemy.h"

#include <algorithm>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "play/Hero.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MachineEnemy);

void MachineEnemy::describe(FieldVisitor& f) {
    Machine01::describe(f);
    GUNLINE_FIELD(f, rangeAtk);
    GUNLINE_FIELD(f, periodFire);
    GUNLINE_FIELD(f, periodTurn);
    GUNLINE_FIELD(f, idleRadius);
    GUNLINE_FIELD(f, fullRadius);
    GUNLINE_FIELD(f, NumBullet);
    GUNLINE_FIELD(f, isAttacking);
    GUNLINE_FIELD(f, posBullet);
    GUNLINE_FIELD(f, burstSound);
    GUNLINE_FIELD(f, timeTurnAtk);
    GUNLINE_FIELD(f, timeAtk);
    GUNLINE_FIELD(f, countTurn);
    GUNLINE_FIELD(f, flag);
    GUNLINE_FIELD(f, isFiring);
    GUNLINE_FIELD(f, col2D);
}

void MachineEnemy::Start() {
    effects.clear();
    // Index 0 is the flame with the collider, so the particle systems begin at 1; the childCount
    // test lets a vent have fewer than eight.
    for (int i = 1; i <= kEffects && i < transform().childCount(); ++i) {
        auto* ps = transform().child(i)->object().getComponent<ParticleSystem>();
        if (!ps) continue;
        ps->setEmission(false);
        ps->stop();
        effects.emplace_back(ps);
    }
    if (Transform* flame = transform().child(0))
        col2D = flame->object().getComponent<CircleCollider>();
    isFiring = false;
}

void MachineEnemy::Update() {
    if (isDie) return;
    SceneObject* hero = Hero::Object();
    // With no hero the distance is set just past rangeAtk, which selects the out-of-reach branch.
    float r = hero ? Vec2::distance(transform().position().xy(), hero->transform().position().xy())
                   : rangeAtk + 1;
    float dt = gameClock().deltaTime();
    if (r > rangeAtk) {
        SetFlameRadius(idleRadius);
        flag = false;
    } else if (!flag) {
        flag = true;
        isFiring = false;
        // The pause starts half spent: with periodTurn 2 the timer begins at 1, so about 1 s
        // remains.
        timeTurnAtk = periodTurn / 2;
        timeAtk = 0;
    } else if (!isFiring) {
        timeTurnAtk += dt;
        if (timeTurnAtk > periodTurn) {
            timeTurnAtk = 0;
            timeAtk = periodFire + 1;  // the first burst starts on the next frame
            isFiring = true;
        }
    } else {
        timeAtk += dt;
        if (timeAtk > periodFire) {
            // Two bursts have run once countTurn is 2, so this third expiry ends the pair and goes
            // back to the pause.
            if (countTurn > 1) {
                isFiring = false;
                countTurn = 0;
            } else {
                StartBurst();
                ++countTurn;
            }
            timeAtk = 0;
        }
        // Grows linearly from idle to full: at timeAtk 0.425 of 0.85 the radius is 0.4 + 1.7 × 0.5
        // = 1.25. The cap at 1 holds it at fullRadius.
        SetFlameRadius(idleRadius +
                       (fullRadius - idleRadius) * std::min(1.0f, timeAtk / periodFire));
    }
}

void MachineEnemy::StartBurst() {
    SoundController::PlayEfx(burstSound);
    for (Ref<ParticleSystem>& ps : effects) {
        if (!ps) continue;
        ps->setEmission(true);
        ps->play();
    }
}

void MachineEnemy::SetFlameRadius(float r) {
    // Writes only a changed radius, since Update asks for the idle one on every frame out of
    // reach.
    if (col2D && col2D->radius() != r) col2D->setRadius(r);
}

}  // namespace gunline
