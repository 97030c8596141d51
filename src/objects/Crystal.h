#pragma once
// Crystal: a floating crystal of the third boss's arena. It bobs, cycles through its frames,
// flashes red when hit, and when broken tells its boss, once.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SpriteRenderer;

class Crystal : public Behaviour {
    GUNLINE_COMPONENT(Crystal)
  public:
    static constexpr float kFrameTime = 0.8f;   ///< s between frames
    static constexpr float kBobHeight = 0.25f;  ///< units above and below the resting height
    static constexpr float kFlashTime = 0.2f;   ///< s of red after a hit

    int HP = 1000;  ///< starting health; not scaled by difficulty

    Ref<SceneObject> boss;                               ///< told when the crystal breaks
    std::vector<AssetField<AssetKind::Sprite>> sprites;  ///< animation frames

    int currentHP = 0;
    double lastTime = 0;  ///< game time of the last frame change
    int index = 0;        ///< next frame to show
    Ref<SpriteRenderer> render;
    float posY0 = 0;  ///< resting height
    float angle = 0;  ///< phase of the bobbing, radians

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;

    void playerDamage();

  private:
    Routine FlashRed();
};

}  // namespace gunline
