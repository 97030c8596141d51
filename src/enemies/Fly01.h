#pragma once
// Fly01: the weapon carrier. It flies along its local x by HorizontalSpeed a physics step,
// bobbing by Amplitude × sin(real time × VerticalSpeed). The first hit by the hero's fire, a
// touch of a hero shot or the damage message, whichever comes first, drops one of its six
// weapon pickups (the index is stored under "CurrentGun") and removes it; it counts no kill.
// A pooled hero shot that touches it is left to its own rule, which takes it back to the object
// pool as when it hits anything else; a shot of no pool is removed.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class Fly01 : public Behaviour {
    GUNLINE_COMPONENT(Fly01)
  public:
    static constexpr int kGuns = 6;  ///< pickups drawn from, Gun[0] … Gun[5]

    float HorizontalSpeed = 0.08f;  ///< units a physics step
    float VerticalSpeed = 3;        ///< radians a real second of the bob
    float Amplitude = 0.02f;        ///< units a physics step of the bob
    std::vector<AssetField<AssetKind::Template>> Gun;
    AssetField<AssetKind::Template> effect;  ///< the wreck's explosion
    AssetField<AssetKind::Sound> deathSound;
    Vec3 TempPosition{};  ///< its running local position

    void describe(FieldVisitor& f) override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& c) override;
    void OnMessage(const Message& m) override;

    /// The drop and the removal; once.
    void TakeHit();

  private:
    void ShotTouched(SceneObject& shot);
    bool hit_ = false;
};

}  // namespace gunline
