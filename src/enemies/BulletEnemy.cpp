/*
 * Runs a bullet from the moment it is enabled until it is spent. OnEnable records the starting
 * point and sets the life timer, while Update measures the range and OnTriggerEnter handles
 * contacts. Range and contact both end in Spend, which shows a spark; the timer destroys the
 * bullet without one.
 */
#include "enemies/BulletEnemy.h"

#include "enemies/EnemyRules.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BulletEnemy);

void BulletEnemy::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, distance);
    GUNLINE_FIELD(f, maxLife);
    GUNLINE_FIELD(f, pos0);
}

void BulletEnemy::Awake() {
    rigidBody = object().getComponent<RigidBody>();
    mTransform = &transform();
}

void BulletEnemy::OnEnable() {
    pos0 = transform().position().xy();
    // A timer left from an earlier enable would otherwise cut the new life short.
    cancelInvoke(lifeEnd_);
    lifeEnd_ = invoke([this] { engine().destroy(object()); }, maxLife);
}

void BulletEnemy::Update() {
    // This is displacement in x and y, not path length, and distance is read every frame, so a
    // shooter may change it in flight.
    if (Vec2::distance(transform().position().xy(), pos0) > distance) Spend();
}

void BulletEnemy::OnTriggerEnter(Collider& other) {
    // A bullet already spent can still get contacts before it is removed; these must not kill the
    // hero.
    if (object().destroyPending()) return;
    bool hero = other.object().compareTag(tag::Player);
    Spend();
    if (hero) EnemyRules::KillHero();
}

void BulletEnemy::setVel(float x, float y) {
    // The body is looked up in Awake, so a call before that does nothing.
    if (rigidBody) rigidBody->setVelocity({x, y});
}

void BulletEnemy::Spend() {
    // Keeps a bullet from showing a second spark when range and contact end it together.
    if (object().destroyPending()) return;
    EnemyRules::ShowPooledEffect(kSpark, transform().position());
    engine().destroy(object());
}

}  // namespace gunline
