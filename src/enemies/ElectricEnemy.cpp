/*
 * Moves an object between patrol points by a fixed step per frame and kills the hero on contact.
 * Awake puts the points and the barrier under the same parent, which lets Update compare their
 * local positions directly. Start picks the first point, and Update steps toward the current one
 * and chooses the next on arrival.
 */
#include "enemies/ElectricEnemy.h"

#include "enemies/EnemyRules.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ElectricEnemy);

void ElectricEnemy::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Sight);
    GUNLINE_FIELD(f, MoveRate);
    GUNLINE_FIELD(f, IsVertical);
    GUNLINE_FIELD(f, PatrolPoint);
    GUNLINE_FIELD(f, currentPatrolPoint);
    GUNLINE_FIELD(f, currentPatrolIndex);
    GUNLINE_FIELD(f, NextMove);
}

void ElectricEnemy::Awake() {
    // Points below the barrier would travel with it.
    for (Ref<Transform>& p : PatrolPoint)
        if (p && p->parent() == &transform()) p->setParent(transform().parent(), true);
}

void ElectricEnemy::Start() {
    currentPatrolIndex = 0;
    // With no points the target stays null and Update leaves the barrier where it is.
    currentPatrolPoint = PatrolPoint.empty() ? nullptr : PatrolPoint[0];
}

void ElectricEnemy::Update() {
    if (!currentPatrolPoint) return;
    Vec3 here = transform().localPosition();
    Vec3 goal = currentPatrolPoint->localPosition();
    Vec2 step = goal.xy() - here.xy();
    float length = step.length();
    // The last step lands exactly on the goal, and a length of 0 never reaches the division. At
    // 0.12 units away with Sight 0.05 the barrier moves 0.05, 0.05 and then the remaining 0.02.
    Vec2 to = length <= Sight ? goal.xy() : here.xy() + step * (Sight / length);
    transform().setLocalPosition({to.x, to.y, 0});

    Vec3 at = transform().position();
    Vec3 point = currentPatrolPoint->position();
    // Exact comparison relies on that last step copying the goal's coordinates.
    if (IsVertical ? at.x != point.x : at.y != point.y) return;
    int next = currentPatrolIndex + 1;
    double now = gameClock().time();
    // With two points, index 1 gives next = 2, which fails the size test, so the barrier turns
    // back without looking at the clock. At index 0 the clock decides: until NextMove has passed,
    // point 0 is simply chosen again, and that is the wait.
    if (next < static_cast<int>(PatrolPoint.size()) && now > NextMove) {
        NextMove = static_cast<float>(now + MoveRate);
        currentPatrolIndex = next;
    } else {
        currentPatrolIndex = 0;
    }
    currentPatrolPoint = PatrolPoint[currentPatrolIndex];
}

void ElectricEnemy::OnCollisionEnter(const Collision& c) {
    if (c.object && c.object->compareTag(tag::Player)) EnemyRules::KillHero();
}

void ElectricEnemy::OnTriggerEnter(Collider& other) {
    if (other.object().compareTag(tag::Player)) EnemyRules::KillHero();
}

}  // namespace gunline
