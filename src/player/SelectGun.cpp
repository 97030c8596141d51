/*
 * Turns a weapon pickup in the level into the hero's current weapon. Start picks the icon and
 * probes for ground; a buried pickup is lifted by a tween, and isUnderToUp keeps Update away from
 * the collider until it ends. Afterwards Update switches the collider by vertical speed. A
 * collision with the player hands the weapon over, sets up the weapon button and destroys the
 * pickup.
 */
#include "player/SelectGun.h"

#include <cmath>
#include <limits>

#include "data/DataGameGlobal.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "play/GameController.h"
#include "play/Hero.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SelectGun);

namespace {
// Together with the length of 150, the probe covers from 50 units above the pickup to 100 below
// it.
constexpr float kProbeAbove = 50;    // units above the pickup the ground probe starts
constexpr float kProbeLength = 150;  // units
}  // namespace

void SelectGun::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, IDGun);
    GUNLINE_FIELD(f, riseTime);
    GUNLINE_FIELD(f, icon);
    GUNLINE_FIELD(f, icons);
    GUNLINE_FIELD(f, layerMaskGround);
    GUNLINE_FIELD(f, hitPoint);
    GUNLINE_FIELD(f, isUnderToUp);
}

void SelectGun::Start() {
    // Weapon numbers start at 1 and the list at 0, hence the shift. A number out of range or an
    // empty entry leaves the sprite as it was.
    if (SpriteRenderer* r = icon.get();
        r && IDGun >= 1 && IDGun <= static_cast<int>(icons.size()) && !icons[IDGun - 1].empty())
        r->setSprite(icons[IDGun - 1].name);
    body = object().getComponent<RigidBody>();
    boxCollider = object().getComponent<BoxCollider>();
    Vec3 here = transform().position();
    auto hits = Physics::raycastAll(here.xy() + Vec2{0, kProbeAbove}, {0, -1}, kProbeLength,
                                    layerMaskGround);
    // With no ground in reach there is nothing to rise to, and hitPoint keeps its former value.
    if (hits.empty()) return;
    const RaycastHit* nearest = &hits.front();
    // Picks the surface closest in height, above or below. For a pickup at y 2 and surfaces at 5,
    // 1.5 and -3 the gaps are 3, 0.5 and 5, so 1.5 wins and hitPoint lies one unit higher, at 2.5.
    for (const RaycastHit& h : hits)
        if (std::fabs(h.point.y - here.y) < std::fabs(nearest->point.y - here.y)) nearest = &h;
    hitPoint = Vec3{nearest->point, here.z} + Vec3{0, 1, 0};
    // Buried: even the lowest surface under the probe is above the pickup.
    if (hits.back().point.y > here.y) {
        // Kinematic while the tween moves it, so that gravity doesn't pull against the rise.
        if (body) body->setKinematic(true);
        isUnderToUp = true;
        tween::move(transform(), hitPoint, riseTime).onComplete([this] {
            // The collider goes off together with the return to normal physics; clearing
            // isUnderToUp lets Update switch it on again once the body isn't moving upward.
            if (boxCollider) boxCollider->setEnabled(false);
            if (body) body->setKinematic(false);
            isUnderToUp = false;
        });
    }
}

// A pickup thrown upward passes through platforms on its way up.
void SelectGun::Update() {
    if (isUnderToUp || !body || !boxCollider) return;
    boxCollider->setEnabled(body->velocity().y <= 0);
}

void SelectGun::OnCollisionEnter(const Collision& c) {
    if (!c.object || !c.object->compareTag(tag::Player)) return;
    Hero* hero = Hero::Find();
    GameController* game = GameController::Instance;
    if (hero) hero->stopAllGun();
    // Stored statically because the button's click handler reads it later, when this pickup no
    // longer exists.
    GameController::IDUpdateGun = IDGun;
    if (game)
        game->AddImageUpdateGun(GameController::IDUpdateGun);
    else
        DataGameGlobal::IDBullet = IDGun;
    if (hero) {
        hero->SetUpFiring();
        hero->SetGunSkin(DataGameGlobal::IDGun);
    }
    if (game && game->UpdateGun) {
        Image& icon = *game->UpdateGun;
        icon.object().setActive(true);
        // An IDGun of 0 becomes a huge unsigned index here, so the bounds check below rejects it
        // as well as numbers that are too high.
        size_t index = static_cast<size_t>(IDGun - 1);
        if (index < game->listSprGun.size()) {
            icon.setSprite(game->listSprGun[index].name);
            icon.setNativeSize();
            icon.color = Color::white();
        }
        if (Button* button = icon.object().getComponent<Button>()) {
            // Clears the handlers left by an earlier pickup, so that one tap doesn't run several
            // of them.
            button->removeAllOnClick();
            // Captures nothing, since the pickup is destroyed at the end of this method while the
            // button stays.
            button->addOnClick([] {
                SoundController::PlayButtonTap();
                if (GameController::Instance)
                    GameController::Instance->AddImageUpdateGun(GameController::IDUpdateGun);
            });
        }
    }
    engine().destroy(object());
}

}  // namespace gunline
