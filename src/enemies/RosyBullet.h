#pragma once
// RosyBullet: a hero-side shot emitter. Once, before its first frame, it fires `bullet` from
// the hero's fire point, slides it `Distance` along x over `Duration` and bursts it there into
// NumBullet fragments spread evenly round the circle. The hero's Grenade1 borrows the burst
// (CreateBulletForEnemy) from the latest emitter of this kind.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class RosyBullet : public Behaviour {
    GUNLINE_COMPONENT(RosyBullet)
  public:
    static inline RosyBullet* Instance = nullptr;  ///< the latest started
    static inline bool IsCreateBullet = false;     ///< only ever cleared

    int NumBullet = 6;
    float Distance = 4;            ///< units the shot slides before it bursts
    float SpeedTrishotBullet = 5;  ///< shared bullet speed the fragments fly at
    float TimeDestroy = 2;         ///< s the fragments and the emitter last
    float Duration = 0.4f;         ///< s of the slide
    float FragmentSpeed = 1.5f;    ///< length of each fragment's direction

    AssetField<AssetKind::Template> bullet;        ///< the shot
    AssetField<AssetKind::Template> avatarBullet;  ///< a fragment, carrying Grenade2

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

    /// The radial burst at `pos`: numBullet fragments, fragment i at i × (360 / numBullet,
    /// whole degrees) from straight up, clockwise.
    void CreateBulletForEnemy(int numBullet, Vec3 pos);
    /// The angle of fragment i of n, in whole-degree steps.
    static int FragmentAngle(int i, int n);
};

}  // namespace gunline
