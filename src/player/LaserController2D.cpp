/*
 * Redraws one beam layer each frame so that it ends at the first thing its ray meets, and drops a
 * short-lived spark there. Update takes the full length first, lets a hit replace it, and writes
 * the result to the layer's x scale.
 */
#include "player/LaserController2D.h"

#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(LaserController2D);

void LaserController2D::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, length);
    GUNLINE_FIELD(f, width);
    GUNLINE_FIELD(f, OvarAll_Size);
    GUNLINE_FIELD(f, sparkLife);
    GUNLINE_FIELD(f, hit_effect);
    GUNLINE_FIELD(f, laser);
    GUNLINE_FIELD(f, layerMask);
    GUNLINE_FIELD(f, lengthScale);
}

void LaserController2D::Update() {
    transform().setLocalScale({OvarAll_Size, OvarAll_Size, OvarAll_Size});
    lengthScale = length / width / 10;
    // In the plane the beam points along the object's right vector.
    RaycastHit hit = Physics::raycast(transform().position().xy(), transform().right(),
                                      length / 10 * OvarAll_Size, layerMask);
    if (hit) {
        // The ray is 500 / 10 * 1 = 50 units long by default, so a hit can only shorten the beam:
        // 20 units away gives 20 / 0.1 / 1 = 200 in place of 500.
        lengthScale = hit.distance / width / OvarAll_Size;
        if (const Template* spark = Templates::get(hit_effect))
            engine().destroy(spark->instantiate(Vec3{hit.point, 0}), sparkLife);
    }
    if (laser) {
        Vec3 s = laser->transform().localScale();
        s.x = lengthScale;
        laser->transform().setLocalScale(s);
    }
}

}  // namespace gunline
