/*
 * Runs the crumble cycle as a chain in which each step starts the next: a touch starts the
 * fade-out, its end calls Crumbled, which takes the collider away and starts Reform, and the end
 * of the fade-in clears flag. flag stays set through the whole chain, so a second touch cannot
 * start an overlapping one.
 */
#include "objects/WeakPlatform.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteRenderer.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(WeakPlatform);

void WeakPlatform::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, effect);
    GUNLINE_FIELD(f, flag);
    GUNLINE_FIELD(f, spRender);
}

void WeakPlatform::Awake() {
    WeakEffect = Templates::get("WeakEffect");
}

void WeakPlatform::Start() {
    if (WeakEffect) {
        effect = &WeakEffect->instantiate(transform().position());
        ps = effect->getComponentInChildren<ParticleSystem>();
        if (ps) ps->setEmission(false);
    }
    if (!spRender) spRender = object().getComponent<SpriteRenderer>();
    flag = false;
}

void WeakPlatform::OnCollisionEnter(const Collision& c) {
    if (flag || !c.compareTag(tag::Player)) return;
    flag = true;
    if (ps) {
        ps->setEmission(true);
        ps->play();
    }
    // With no sprite there is no tween to call Crumbled, so the collider goes at the moment of the
    // touch.
    if (!spRender) {
        Crumbled();
        return;
    }
    spRender->color = Color::white();
    tween::fade(*spRender, 0, kFadeOutTime).onComplete([this] { Crumbled(); });
}

void WeakPlatform::Crumbled() {
    if (auto* collider = object().getComponent<BoxCollider>()) collider->setEnabled(false);
    startRoutine(Reform());
}

Routine WeakPlatform::Reform() {
    co_await wait(kGoneTime);
    // The collider returns before the fade-in, so the platform holds while still transparent;
    // touches stay ignored until flag clears.
    if (auto* collider = object().getComponent<BoxCollider>()) collider->setEnabled(true);
    if (ps) {
        ps->setEmission(false);
        ps->stop();
    }
    if (!spRender) {
        flag = false;
        co_return;
    }
    spRender->color = Color{1, 1, 1, 0};
    tween::fade(*spRender, 1, kFadeInTime).onComplete([this] { flag = false; });
}

}  // namespace gunline
