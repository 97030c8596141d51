/*
 * Keeps a laser beam's drawing and its box collider matched to the first wall ahead, and passes
 * damage on to what the trigger touches. Update drives it: it counts the time alight, then sets
 * the overall scale and the full length, and lets a nearby ray hit shorten both drawing and
 * collider. These two are worked out separately from the same hit distance, so a change to one
 * formula has to be checked against the other.
 */
#include "player/LaserController.h"

#include <cmath>

#include "platform/anim/ParticleSystem.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "play/TagsAndLayers.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(LaserController);

void LaserController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, timeDeActive);
    GUNLINE_FIELD(f, length);
    GUNLINE_FIELD(f, width);
    GUNLINE_FIELD(f, OvarAll_Size);
    GUNLINE_FIELD(f, rayLength);
    GUNLINE_FIELD(f, openLength);
    GUNLINE_FIELD(f, hit_effect);
    GUNLINE_FIELD(f, laser_add);
    GUNLINE_FIELD(f, laser_alpha);
    GUNLINE_FIELD(f, trf_scaleController);
    GUNLINE_FIELD(f, layerMask);
    GUNLINE_FIELD(f, time);
    GUNLINE_FIELD(f, lengthScale);
}

void LaserController::Start() {
    boxCollider = object().getComponent<BoxCollider>();
    ApplyScale();
    SetStartSize();
    // With the defaults this is 20 / 0.1 / 10 = 20. width is a divisor here and in Update, so it
    // must not be 0.
    ApplyLength(length / width / 10);
    time = 0;
}

void LaserController::ApplyScale() {
    if (trf_scaleController)
        trf_scaleController->transform().setLocalScale({OvarAll_Size, OvarAll_Size, OvarAll_Size});
}

void LaserController::SetStartSize() {
    for (SceneObject* layer : {laser_add.get(), laser_alpha.get()})
        if (layer)
            if (auto* p = layer->getComponent<ParticleSystem>()) p->startSize = p->endSize = width;
}

// The layers' artwork is one tenth of a unit long along +x, so the length scale is the
// drawn length in tenths of a unit; a negative scale draws the beam to the left.
void LaserController::ApplyLength(float scale) {
    lengthScale = scale;
    for (SceneObject* layer : {laser_add.get(), laser_alpha.get()})
        if (layer) {
            Vec3 s = layer->transform().localScale();
            s.x = scale;
            layer->transform().setLocalScale(s);
        }
}

void LaserController::Update() {
    time += gameClock().deltaTime();
    if (time > timeDeActive) {
        // Start is the other place that clears the timer; clearing it here gives the next
        // activation its full timeDeActive.
        time = 0;
        object().setActive(false);
        return;
    }
    ApplyScale();
    float d = heroshot::facesLeft() ? -1.0f : 1.0f;
    // The full length goes in first each frame, so a beam cut short by a wall grows back once the
    // wall is gone. Facing left turns 20 into -20.
    ApplyLength(d * length / width / 10);
    RaycastHit hit = Physics::raycast(transform().position().xy(), {d, 0}, rayLength, layerMask);
    if (hit) {
        if (hit.distance <= length / 10 * OvarAll_Size) {
            // A wall 1.5 units away gives 1.5 * 10 / 0.1 / 10 = 15 with the default sizes, against
            // 20 for the full beam.
            ApplyLength(d * (hit.distance * 10) / width / 10 / OvarAll_Size);
            if (const Template* spark = Templates::get(hit_effect)) {
                SceneObject& s = spark->instantiate(Vec3{hit.point, 0});
                s.transform().setLocalScale(s.transform().localScale() * OvarAll_Size);
                engine().destroy(s, sparkLife);
            }
            if (boxCollider) {
                float reach = hit.distance / 3 + 0.25f;
                boxCollider->setSize({std::fabs(reach), boxCollider->size().y});
                // Half the reach as offset keeps the box's near edge on the object's origin: 1.5
                // units gives a reach of 0.75 and an offset of 0.375.
                boxCollider->setOffset({reach * 0.5f, 0});
            }
        }
    } else if (boxCollider) {
        boxCollider->setSize({openLength, boxCollider->size().y});
        boxCollider->setOffset({openLength / 2, 0});
    }
    SetStartSize();
}

void LaserController::OnTriggerEnter(Collider& other) {
    const SceneObject& o = other.object();
    if (o.compareTag(tag::Enemy) || o.compareTag(tag::Box) || o.compareTag(tag::Rock) ||
        o.compareTag(tag::Ground))
        heroshot::sendPlayerDamage(other.object());
}

}  // namespace gunline
