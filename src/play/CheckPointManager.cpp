/*
 * Gives the hero a revive point above the place where it crossed: a crossing at y 2 stores y 10.
 * The box is disabled only after the point is stored, so a contact that finds no hero leaves the
 * checkpoint usable.
 */
#include "play/CheckPointManager.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/BoxCollider.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CheckPointManager);

void CheckPointManager::OnTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tag::Player)) return;
    Hero* hero = Hero::Find();
    if (!hero) return;
    Vec3 point = other.object().transform().position() + Vec3{0, kDropHeight, 0};
    hero->addCheckPoint(point);
    trace("checkpoint").add("x", point.x).add("y", point.y);
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
}

}  // namespace gunline
