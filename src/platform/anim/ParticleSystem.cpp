/*
 * Simulates short-lived dots and turns the living ones into a single batch of triangles. Update
 * passes game time to simulate(), which first ages, moves and removes particles and then walks the
 * emission cycle, calling emit() for the steady rate and for bursts. The particle list is the
 * shared state: emit() fills it up to maxParticles, simulate() shrinks it, and submit() reads it
 * to rebuild the vertex and index lists.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SortingLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, playOnAwake);
    GUNLINE_FIELD(f, looping);
    GUNLINE_FIELD(f, duration);
    GUNLINE_FIELD(f, rate);
    GUNLINE_FIELD(f, burst);
    GUNLINE_FIELD(f, maxParticles);
    GUNLINE_FIELD(f, lifetime);
    GUNLINE_FIELD(f, lifetimeRandom);
    GUNLINE_FIELD(f, speed);
    GUNLINE_FIELD(f, speedRandom);
    GUNLINE_FIELD(f, direction);
    GUNLINE_FIELD(f, spread);
    GUNLINE_FIELD(f, shapeRadius);
    GUNLINE_FIELD(f, gravity);
    GUNLINE_FIELD(f, drag);
    GUNLINE_FIELD(f, startSize);
    GUNLINE_FIELD(f, endSize);
    GUNLINE_FIELD(f, sizeRandom);
    GUNLINE_FIELD(f, startColor);
    GUNLINE_FIELD(f, endColor);
    GUNLINE_FIELD(f, worldSpace);
    GUNLINE_FIELD(f, round);
    // These two are visited under names that differ from their members, so renaming a member
    // leaves the field name as it is.
    f.field("sortingLayer", sortingLayerName);
    f.field("sortingOrder", orderInLayer);
}

void ParticleSystem::Awake() {
    if (playOnAwake) play();
}

void ParticleSystem::Update() {
    simulate(gameClock().deltaTime());
}

// Restarts the cycle and turns emission back on, even after setEmission(false). Particles already
// in flight are kept.
void ParticleSystem::play() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    // The first cycle's burst goes out here; simulate() adds only those of later cycles.
    if (burst > 0) emit(burst);
}

void ParticleSystem::stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::emit(int n) {
    Random& rng = gameRandom();
    const Transform& t = object().transform();
    const Vec3 scale = t.lossyScale();
    const bool mirrored = scale.x < 0;
    // The cone in world space: the object's rotation, mirrored with its facing.
    float base = direction;
    // Mirroring comes before the rotation is added: direction 60 becomes 120, and a rotation of 10
    // then makes it 130.
    if (mirrored && worldSpace) base = 180 - base;  // in local space the drawing mirrors
    if (worldSpace) base += t.rotationZ();
    const Vec2 origin = worldSpace ? t.position().xy() : Vec2{};
    // Room for the most there can be, taken once.
    if (particles_.capacity() < static_cast<size_t>(std::max(maxParticles, 0)))
        particles_.reserve(static_cast<size_t>(maxParticles));
    // Births over the cap are dropped, not postponed: with 195 alive and a cap of 200, emit(10)
    // adds 5.
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The order and number of draws per particle decide what a seed produces, so adding or
        // moving one changes every later draw from the shared generator.
        float angle = (base + rng.range(-spread * 0.5f, spread * 0.5f)) * kDegToRad;
        float v = speed * (1 - speedRandom * rng.value());
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.position = origin;
        if (shapeRadius > 0) {
            // The square root spreads births evenly over the disc's area; a plain random radius
            // would crowd them at the centre.
            float a = rng.range(0.0f, 2 * kPi), r = shapeRadius * std::sqrt(rng.value());
            p.position += Vec2{std::cos(a) * r, std::sin(a) * r};
        }
        // The floor keeps the lifetime above zero, since sizeOf() and colorOf() divide by it.
        p.lifetime = std::max(0.01f, lifetime * (1 - lifetimeRandom * rng.value()));
        p.size = 1 - sizeRandom * rng.value();
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    // Age and move what is alive, then emit: a particle born this frame is drawn where it starts.
    const float keep = drag > 0 ? std::max(0.0f, 1 - drag * dt) : 1;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        // Drag 2 over 0.1 s keeps 0.8 of the speed. The clamp of keep at 0 stops a long step from
        // turning the motion round.
        p.velocity *= keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    float left = dt;
    // Splits dt at cycle ends, so a long frame still gives each cycle its share. With duration 1,
    // cycleTime_ 0.9 and dt 0.3, the first pass covers 0.1 s and ends the cycle, and the second
    // covers the other 0.2 s.
    while (left > 0 && playing_) {
        float step = left;
        bool cycleEnds = cycleTime_ + step >= duration;
        if (cycleEnds) step = std::max(0.0f, duration - cycleTime_);
        if (emitting_ && rate > 0) {
            // Fractions of a particle carry over between frames: at rate 20 and steps of 0.016 s
            // the debt grows by 0.32, so the fourth step reaches 1.28, emits one and keeps 0.28.
            // No debt builds up while emission is off.
            emitDebt_ += rate * step;
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            emit(n);
        }
        cycleTime_ += step;
        left -= step;
        if (!cycleEnds) break;
        if (!looping) {
            playing_ = false;
            break;
        }
        cycleTime_ = 0;
        if (burst > 0 && emitting_) emit(burst);
        if (duration <= 0) break;  // no endless cycling on a zero-length cycle
    }
}

float ParticleSystem::sizeOf(const Particle& p) const {
    return lerp(startSize, endSize, clamp01(p.age / p.lifetime)) * p.size;
}

Color ParticleSystem::colorOf(const Particle& p) const {
    return lerp(startColor, endColor, clamp01(p.age / p.lifetime));
}

void ParticleSystem::submit(DrawList& out) {
    if (particles_.empty()) return;
    vertices_.clear();
    indices_.clear();
    // World-space particles already hold world positions; the others take the object's transform
    // here, its scale and mirroring included.
    const Affine2 toWorld = worldSpace ? Affine2{} : object().transform().localToWorld();
    const int sides = round ? 8 : 4;
    for (const Particle& p : particles_) {
        const float r = sizeOf(p) * 0.5f;
        const Color c = colorOf(p);
        if (r <= 0 || c.a <= 0) continue;
        const uint32_t b = static_cast<uint32_t>(vertices_.size());
        for (int s = 0; s < sides; ++s) {
            // The half step turns the shape so that a square has its corners at 45 degrees and its
            // sides along the axes.
            float a = (static_cast<float>(s) + 0.5f) * 2 * kPi / static_cast<float>(sides);
            // Squares keep their corners on the radius's box, octagons on its circle.
            float k = round ? r : r * std::sqrt(2.0f);
            vertices_.push_back(
                {toWorld.apply(p.position + Vec2{std::cos(a) * k, std::sin(a) * k}), c, {0, 0}});
        }
        // A fan from the first corner: 2 triangles for a square, 6 for an octagon.
        for (int s = 1; s + 1 < sides; ++s)
            indices_.insert(indices_.end(),
                            {b, b + static_cast<uint32_t>(s), b + static_cast<uint32_t>(s) + 1});
    }
    if (indices_.empty()) return;
    sortingLayer = SortingLayers::value(sortingLayerName);
    SortKey key{sortingLayer, orderInLayer, object().transform().position().z};
    out.add(key, 0, vertices_.data(), static_cast<uint32_t>(vertices_.size()), indices_.data(),
            static_cast<uint32_t>(indices_.size()));
}

}  // namespace gunline
