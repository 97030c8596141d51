#pragma once
// WeakPlatform: a platform that crumbles under the hero. The hero's first touch starts a cycle:
// the sprite fades out over 2 s while dust falls, then the platform is gone for 2 s (its
// collider off), then it fades back in over 1 s, solid again from the start of the fade-in.
// Touches during a cycle change nothing.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class ParticleSystem;
class SpriteRenderer;
class Template;

class WeakPlatform : public Behaviour {
    GUNLINE_COMPONENT(WeakPlatform)
  public:
    static constexpr float kFadeOutTime = 2;  ///< s from the touch until the platform is gone
    static constexpr float kGoneTime = 2;     ///< s without a collider
    static constexpr float kFadeInTime = 1;   ///< s of reforming, solid

    const Template* WeakEffect = nullptr;  ///< crumble dust, "WeakEffect", loaded at creation
    Ref<SceneObject> effect;               ///< the platform's own copy of it
    bool flag = false;                     ///< a crumble cycle is running
    Ref<ParticleSystem> ps;
    Ref<SpriteRenderer> spRender;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Collision& c) override;

  private:
    void Crumbled();
    Routine Reform();
};

}  // namespace gunline
