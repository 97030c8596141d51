#pragma once
// TrapRules: what every trap does alike when the hero touches it. A lethal touch is the hero's
// CharacterDie, which the hero ignores while it is dead or invulnerable ("NoDie"); the trap's
// sound plays only when the touch costs a life.

#include "platform/core/Fields.h"

namespace gunline {

class SceneObject;

class TrapRules {
  public:
    /// True for the hero (an object tagged "Player": its body or its finger point).
    static bool IsHero(const SceneObject& other);
    /// Kills the hero when `other` is the hero and it can be hurt, playing `sound` then; true
    /// when the touch cost a life.
    static bool HeroTouched(const SceneObject& other, const AssetName& sound = {});
    /// True while the live hero can be hurt: alive and on the layer "Player".
    static bool HeroVulnerable();
};

}  // namespace gunline
