#pragma once
// MachineEnemy: the flame vent. It takes hits and dies as the turret does (Machine01), but it
// does not aim: while the hero is within rangeAtk it bursts twice in a row, each burst a flame
// that grows from the idle radius to the full radius over periodFire seconds, then pauses for
// periodTurn seconds, and so on. The first burst starts 1 s (half a pause) after the hero comes
// in reach. Touching the flame kills the hero (Machine02Trigger on the flame). Out of reach the
// flame shrinks back to the idle radius; the count of bursts in the pair is kept, so a vent
// left mid-pair resumes with fewer bursts in its next pair.
//
// The flame art is the vent's particle systems (children 1 to 8): each burst starts them all,
// and they run out by themselves.

#include <vector>

#include "enemies/Machine01.h"

namespace gunline {

class CircleCollider;
class ParticleSystem;

class MachineEnemy : public Machine01 {
    GUNLINE_COMPONENT(MachineEnemy)
  public:
    static constexpr int kEffects = 8;  ///< flame particle systems, children 1…8

    // --- tuning ------------------------------------------------------------------------
    float rangeAtk = 6;                       ///< units from the vent to the hero
    float periodFire = 0.85f;                 ///< s of one burst
    float periodTurn = 2;                     ///< s of the pause between burst pairs
    float idleRadius = 0.4f;                  ///< units, the flame's radius out of a burst
    float fullRadius = 2.1f;                  ///< units, the flame's radius at the end of a burst
    int NumBullet = 0;                        ///< held
    bool isAttacking = false;                 ///< held
    Ref<Transform> posBullet;                 ///< held
    AssetField<AssetKind::Sound> burstSound;  ///< at the start of each burst

    // --- run-time state ------------------------------------------------------------------------
    float timeTurnAtk = 0;  ///< s into the pause
    float timeAtk = 0;      ///< s into the burst
    int countTurn = 0;      ///< bursts fired in the current pair
    bool flag = false;      ///< the hero was in reach last frame
    bool isFiring = false;  ///< a burst pair is running
    Ref<CircleCollider> col2D;
    std::vector<Ref<ParticleSystem>> effects;

    MachineEnemy() { hp = 115; }

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;

  private:
    void SetFlameRadius(float r);
    void StartBurst();
};

}  // namespace gunline
