/*
 * Looks the hero up anew on each call through the loaded scenes, where PutIn registers it and
 * TakeOut withdraws it. Object and Damage build on Find and so share its rule for a live hero.
 */
#include "play/Hero.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace gunline {

Hero* Hero::Find() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    for (const auto& scene : e->scenes().loaded()) {
        Hero* hero = scene->part<Hero>();
        if (!hero) continue;
        SceneObject* o = hero->heroObject();
        // The search ends here without trying later scenes; a hero with no object at all counts as
        // live.
        if (o && o->destroyPending()) return nullptr;
        return hero;
    }
    return nullptr;
}

Hero* Hero::Of(SceneObject* object) {
    if (!object || object->destroyPending()) return nullptr;
    return object->getComponent<Hero>();
}

SceneObject* Hero::Object() {
    Hero* hero = Find();
    return hero ? hero->heroObject() : nullptr;
}

int Hero::Damage() {
    Hero* hero = Find();
    return hero ? hero->weaponDamage() : 0;
}

void Hero::PutIn(Scene& scene, Hero& hero) {
    scene.provide<Hero>(&hero);
}

void Hero::TakeOut(Scene& scene, const Hero& hero) {
    scene.withdraw<Hero>(&hero);
}

}  // namespace gunline
