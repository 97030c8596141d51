/*
 * Moves a spike to and fro without end and kills the hero on contact, solid or trigger. Start
 * builds one looping sequence: out by distance, collider off, wait, back, collider on. The
 * collider is thus on at rest and on the way out, and off during the wait and the return.
 */
#include "enemies/SpikeEnemy.h"

#include "enemies/EnemyRules.h"
#include "platform/anim/Tweens.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SpikeEnemy);

void SpikeEnemy::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, distance);
    GUNLINE_FIELD(f, duration);
    GUNLINE_FIELD(f, DelayTime);
    GUNLINE_FIELD(f, FireRate);
    GUNLINE_FIELD(f, m_Collider);
}

void SpikeEnemy::Start() {
    m_Collider = object().getComponent<BoxCollider>();
    Transform& t = transform();
    // Read once, so both moves have fixed ends and the loops do not drift: rest 1 and distance 2
    // run between 1 and 3.
    float rest = t.localPosition().y;
    auto setCollider = [c = m_Collider](bool on) {
        if (c) c->setEnabled(on);
    };
    Sequence& s = tween::sequence();
    s.append(tween::localMoveY(t, rest + distance, duration).setEase(Ease::Linear));
    s.appendCallback([setCollider] { setCollider(false); });
    s.appendInterval(DelayTime);
    s.append(tween::localMoveY(t, rest, duration).setEase(Ease::Linear));
    s.appendCallback([setCollider] { setCollider(true); });
    // The loop has no end of its own, so the link ties its life to the object.
    s.setDelay(DelayTime).setLoops(-1, LoopType::Restart).linkTo(object());
}

void SpikeEnemy::OnCollisionEnter(const Collision& c) {
    if (c.object && c.object->compareTag(tag::Player)) EnemyRules::KillHero();
}

void SpikeEnemy::OnTriggerEnter(Collider& other) {
    if (other.object().compareTag(tag::Player)) EnemyRules::KillHero();
}

}  // namespace gunline
