#pragma once
// ParticleSystem: a simple emitter of coloured dots for flames, beams, sparks and explosions.
// Particles leave the object at `rate` per second (and `burst` at once at the start of each
// cycle) in a cone of `spread` degrees around `direction`, fly with gravity, grow from
// startSize to endSize and fade from startColor to endColor over their lifetime.
//
// The cone turns with the object and mirrors with its facing (x scale sign). Particles live
// in world space (they stay where they were emitted) unless `worldSpace` is off, in which case
// they move with the object. Random draws come from the game's seeded generator, so a replay
// shows the same particles. The system runs on game time in Update.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Renderable.h"

namespace gunline {

class ParticleSystem : public Renderable {
    GUNLINE_COMPONENT(ParticleSystem)
  public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 1;  ///< seconds of one emission cycle
    float rate = 20;     ///< particles per second while emitting
    int burst = 0;       ///< particles at once at the start of each cycle
    int maxParticles = 200;
    float lifetime = 1;        ///< seconds
    float lifetimeRandom = 0;  ///< fraction of the lifetime drawn off it (0…1)
    float speed = 2;           ///< units per second at birth
    float speedRandom = 0;     ///< fraction of the speed drawn off it (0…1)
    float direction = 90;      ///< degrees in the object's space (90: up)
    float spread = 30;         ///< degrees, the whole cone
    float shapeRadius = 0;     ///< units: births spread over a disc of this radius
    Vec2 gravity{0, 0};        ///< units per second², world space
    float drag = 0;            ///< fraction of the speed lost per second
    float startSize = 0.2f;    ///< units across
    float endSize = 0.2f;
    float sizeRandom = 0;  ///< fraction of the size drawn off it (0…1)
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    bool worldSpace = true;
    bool round = true;  ///< octagons; squares otherwise
    /// Sorting layer of particle systems unless one is set (the game names its effects').
    static inline const char* defaultSortingLayer = "Default";
    std::string sortingLayerName = defaultSortingLayer;  ///< see SortingLayers

    struct Particle {
        Vec2 position;  ///< world units (or the object's space without worldSpace)
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;  ///< multiplier of the size curve
    };

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void submit(DrawList& out) override;

    /// Starts emitting from the start of a cycle.
    void play();
    /// Stops emitting; the particles alive live out their lives unless `clear`.
    void stop(bool clear = false);
    /// Emission on or off without stopping the system (a held flame thrower).
    void setEmission(bool on) { emitting_ = on; }
    bool emission() const { return emitting_; }
    bool isPlaying() const { return playing_; }
    /// Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    /// Emits n particles now.
    void emit(int n);
    /// Advances the particles and the emitter by dt game seconds.
    void simulate(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    size_t particleCount() const { return particles_.size(); }
    /// A particle's size and colour at its age.
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;

  private:
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
    bool emitting_ = true;
};

}  // namespace gunline
