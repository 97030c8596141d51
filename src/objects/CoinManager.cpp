/*
 * Turns the hero's touch into one coin and destroys the object.
 */
#include "objects/CoinManager.h"

#include "objects/LevelLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CoinManager);

void CoinManager::OnTriggerEnter(Collider& other) {
    // A coin already waiting for destruction is skipped, so a second player collider entering
    // meanwhile cannot count it again.
    if (!other.object().compareTag(tag::Player) || object().destroyPending()) return;
    if (Hero* hero = Hero::Find()) hero->AddCoin();
    engine().destroy(object());
}

}  // namespace gunline
