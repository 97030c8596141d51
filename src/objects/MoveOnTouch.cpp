/*
 * Carries the hero by reparenting: a contact hangs its transform under the seat, and the end of
 * the contact, death or disabling puts it back at the root. The seat's children are the only
 * record of who is riding, so rider() searches them on every call. FixedUpdate notes the
 * platform's position, and OnCollisionStay later hands the distance moved since then to a rider
 * that was left behind.
 */
#include "objects/MoveOnTouch.h"

#include <cmath>

#include "objects/TrapRules.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MoveOnTouch);

namespace {
/// True when `o` is the live hero's object and that hero is dead.
bool deadHero(const SceneObject* o) {
    Hero* hero = Hero::Find();
    return o && hero && hero->heroObject() == o && hero->isDead();
}
}  // namespace

void MoveOnTouch::describe(FieldVisitor& f) {
    f.field("seat", seat_);
}

void MoveOnTouch::Awake() {
    // A seat that is already set is kept; otherwise a child of that name is reused before a new
    // one is added.
    if (!seat_) {
        SceneObject* found = object().findChild(kSeatName);
        seat_ = found ? &found->transform() : &object().addChild(kSeatName).transform();
    }
    stepFrom_ = transform().position();
    FitSeat();
}

void MoveOnTouch::Update() {
    // Death need not end the contact, so it is checked every frame.
    if (deadHero(rider())) Release();
}

void MoveOnTouch::FixedUpdate() {
    stepFrom_ = transform().position();
}

void MoveOnTouch::LateUpdate() {
    FitSeat();
}

void MoveOnTouch::OnDisable() {
    // A scene that is unloading takes the hero with everything else.
    if (object().scene() && object().scene()->unloading()) return;
    Release();
}

void MoveOnTouch::OnCollisionEnter(const Collision& c) {
    if (!c.object || !TrapRules::IsHero(*c.object) || deadHero(c.object)) return;
    Carry(*c.object);
}

void MoveOnTouch::OnCollisionStay(const Collision& c) {
    if (c.object && c.object == rider()) KeepUp(*c.object);
}

void MoveOnTouch::OnCollisionExit(const Collision& c) {
    if (c.object && c.object == rider()) Release();
}

SceneObject* MoveOnTouch::rider() const {
    if (!seat_) return nullptr;
    for (int i = 0; i < seat_->childCount(); ++i) {
        SceneObject& o = seat_->child(i)->object();
        if (TrapRules::IsHero(o)) return &o;
    }
    return nullptr;
}

void MoveOnTouch::Release() {
    SceneObject* hero = rider();
    if (!hero) return;
    hero->transform().setParent(nullptr, true);
    trace("hero_released").add("platform", object().name());
}

void MoveOnTouch::Carry(SceneObject& hero) {
    // A repeated contact of a hero already seated stops here. The seat is fitted before the parent
    // changes, so that the hero's world pose is kept against the current scale.
    if (!seat_ || hero.transform().parent() == seat_.get()) return;
    FitSeat();
    hero.transform().setParent(seat_.get(), true);
    trace("hero_carried").add("platform", object().name());
}

// The seat's scale is the inverse of the platform's, so that the rider's world scale (its
// facing) stays its own.
void MoveOnTouch::FitSeat() {
    if (!seat_) return;
    Vec3 s = transform().lossyScale();
    // A platform scale of (-2, 1, 1) gives the seat (-0.5, 1, 1), and the product is 1 on each
    // axis. A scale near zero has no usable inverse and yields 1.
    auto inverse = [](float v) { return std::abs(v) > 1e-4f ? 1 / v : 1.0f; };
    Vec3 fit{inverse(s.x), inverse(s.y), inverse(s.z)};
    if (seat_->localScale() != fit) seat_->setLocalScale(fit);
}

void MoveOnTouch::KeepUp(SceneObject& hero) {
    Vec3 now = transform().position();
    Vec2 moved{now.x - stepFrom_.x, now.y - stepFrom_.y};
    // Advanced at once, so a second stay contact in the same step finds no movement and does not
    // add it twice.
    stepFrom_ = now;
    RigidBody* body = hero.getComponent<RigidBody>();
    if (!body || (moved.x == 0 && moved.y == 0)) return;
    Vec3 at = hero.transform().position();
    Vec2 physics = body->position();
    constexpr float kSame = 1e-5f;  ///< units: the rider stands where its body put it
    // A transform that differs from its body has already moved with its parent, and adding the
    // step again would double it. With a step of 0.1, a rider at 2 whose body is at 2 goes to 2.1;
    // one already at 2.1 is left alone.
    if (std::abs(at.x - physics.x) < kSame && std::abs(at.y - physics.y) < kSame)
        hero.transform().setPosition({at.x + moved.x, at.y + moved.y, at.z});
}

}  // namespace gunline
