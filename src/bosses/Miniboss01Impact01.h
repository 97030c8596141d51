#pragma once
// Miniboss01Impact01: the impact sprite of a mini-boss's strike. One second after it starts it
// runs once over its images in order: each image whose turn has come (the game time is past
// NextTime) is shown, and the next turn comes TimeAmt seconds later. Within one pass the game
// time does not move, so with TimeAmt ≥ 0 the first image is the one that shows.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class Miniboss01Impact01 : public Behaviour {
    GUNLINE_COMPONENT(Miniboss01Impact01)
  public:
    static constexpr float kStartDelay = 1;  ///< s before the pass

    std::vector<AssetField<AssetKind::Sprite>> impactImage;
    float NextTime = 0;  ///< game time the next image may show
    float TimeAmt = 0;   ///< s between images

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Impact01();
};

}  // namespace gunline
