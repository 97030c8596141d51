#pragma once
// Boss03_01: the first form of the third boss, a gantry over the arena. It is no phased boss:
// its hands (HandMachineBigBoss03 and kin, children of its object) patrol and strike by
// themselves, and it only counts what is left of them and of its crystals (children whose names
// contain "crystal"). Either way ends in its second form, created once where the gantry stands:
//  - all hands broken while crystals stand: the hammer drops in over 2 s and patrols; breaking
//    the last crystal then clears the gantry (every hand and the hammer explode) and 2 s later
//    the second form comes;
//  - the last crystal broken while hands remain: the same clear; the last hand to finish
//    exploding (1.5 s), or the 2 s wait, brings the second form, whichever is first.
// The patrol runs from the object tagged "BossFight" (else from the gantry itself) to the wall
// a ray finds to its right (else to the ray's end, 20 units on). It has no "activeBoss": the
// arena entry switching it on is what starts it.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Boss03_01 : public Behaviour {
    GUNLINE_COMPONENT(Boss03_01)
  public:
    static constexpr float kRayLift = 2;        ///< units above its origin the rays start
    static constexpr float kWallProbe = 20;     ///< units, the ray toward the right wall
    static constexpr float kGroundProbe = 10;   ///< units, the ray to the floor
    static constexpr float kHammerDrop = 2;     ///< s the hammer takes to come down
    static constexpr float kClearWait = 2;      ///< s from the clear to the second form
    static constexpr int kClearDamage = 20000;  ///< the clear's hit, which breaks even the hammer
    static constexpr const char* kCrystalMark = "crystal";

    // --- tuning --------------------------------------------------------------------------
    int hp = 6;          ///< hands still to break
    int numCrystal = 4;  ///< crystals still standing
    LayerMask layerMaskWall;

    // --- references ------------------------------------------------------------------------
    AssetField<AssetKind::Template> boss0302;  ///< the second form
    Ref<SceneObject> hammer;                   ///< hidden until the hands are gone

    // --- run-time state ----------------------------------------------------------------------
    Vec3 p1{};               ///< left end of the patrol
    Vec3 p2{};               ///< right end
    bool isChanged = false;  ///< the second form has been made

    void describe(FieldVisitor& f) override;
    void Start() override;

    /// A hand finished exploding.
    void handExplode();
    /// A crystal broke (through LevelLinks::crystalExplode).
    void crystalExplode();
    Routine destroyALlHandMachine();

  private:
    void createSecondForm();
};

}  // namespace gunline
