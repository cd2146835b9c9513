/*
 * Simulates particles on the CPU. Update passes the world's frame time to Simulate, which ages and
 * moves the live particles, drops the expired ones and then emits new ones through Emit and
 * NewParticle. Colour, size and bounds are not stored but worked out from each particle's age when
 * asked for.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
constexpr std::array<EnumName<SimulationSpace>, 2> kSpaceNames{{
    {"World", SimulationSpace::World},
    {"Local", SimulationSpace::Local},
}};
constexpr float kGravity = 9.81f;
}  // namespace

std::span<const EnumName<SimulationSpace>> EnumNames(SimulationSpace) {
    return kSpaceNames;
}

void ParticleSystem::Awake() {
    // Seeding has to precede Play, whose burst already draws random numbers.
    if (Engine* engine = Engine::TryGet())
        random_.Seed(engine->GetRandom().NextUInt());
    if (playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    Simulate(GetGameObject().GetWorld().GetTime().deltaTime);
}

void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    emitAccumulator_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear)
        particles_.clear();
}

void ParticleSystem::Simulate(float dt) {
    Vec3 gravity = Vec3(0.0f, -kGravity * gravityModifier, 0.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so a particle's move in this step already includes
        // this step's gravity.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // The tolerance absorbs float error in summed frame times, so a particle of lifetime 1 s
    // dies after exactly fifty 0.02 s frames.
    std::erase_if(particles_, [](const Particle& p) { return p.age + 1e-4f >= p.lifetime; });
    // Checked only after the particles have moved, so those left by Stop live out their life.
    if (!playing_)
        return;
    float emitTime = dt;
    // A one-shot system emits only for the time it has left: at 4.9 s of 5 s, a 0.2 s frame counts
    // as 0.1 s, which is one particle at rate 10.
    if (!looping)
        emitTime = std::clamp(duration - playTime_, 0.0f, dt);
    playTime_ += dt;
    emitAccumulator_ += emissionRate * emitTime;
    // Whole particles are emitted and the fraction carries over: rate 10 at 0.02 s adds 0.2 a
    // frame, so one appears every fifth frame. The tolerance lets a sum just under 1 count as 1.
    int count = static_cast<int>(emitAccumulator_ + 1e-4f);
    emitAccumulator_ -= static_cast<float>(count);
    Emit(count);
    if (!looping && playTime_ >= duration)
        playing_ = false;
}

void ParticleSystem::Emit(int count) {
    // Zero or negative when the system is full or `maxParticles` was lowered, and the loop then
    // adds nothing. Particles over the limit are dropped, not queued.
    int room = maxParticles - static_cast<int>(particles_.size());
    for (int i = 0; i < std::min(count, room); ++i)
        particles_.push_back(NewParticle());
}

Particle ParticleSystem::NewParticle() {
    float theta = random_.Range(0.0f, 6.2831853f);
    float tilt = random_.Range(0.0f, shapeAngle) * kDeg2Rad;
    // The square root spreads births evenly over the disc: a value of 0.25 gives half the radius,
    // which encloses a quarter of the area.
    float radius = shapeRadius * std::sqrt(random_.Value());
    // Uses the same angle as the birth point, so particles lean outwards from the axis; a tilt of
    // 0 flies straight along +z.
    Vec3 dir(std::sin(tilt) * std::cos(theta), std::sin(tilt) * std::sin(theta), std::cos(tilt));
    Vec3 base(radius * std::cos(theta), radius * std::sin(theta), 0.0f);
    Particle p;
    p.lifetime = startLifetime;
    if (simulationSpace == SimulationSpace::Local) {
        p.position = base;
        p.velocity = dir * startSpeed;
    } else {
        const Transform& t = GetTransform();
        // Converted once at birth, so later moves of the transform do not drag the particle along.
        // The velocity takes only the rotation, which leaves its speed free of the transform's
        // scale.
        p.position = t.TransformPoint(base);
        p.velocity = t.Rotation() * dir * startSpeed;
    }
    return p;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == SimulationSpace::World)
        return p.position;
    return GetTransform().TransformPoint(p.position);
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
    return glm::mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return glm::mix(startSize, endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty())
        return Bounds{GetTransform().Position(), Vec3(0.0f)};
    // Starts at a live particle instead of a default box, so the origin is not pulled into the
    // bounds.
    Bounds b{WorldPosition(particles_.front()), Vec3(0.0f)};
    for (const Particle& p : particles_) {
        Vec3 half(SizeOf(p) * 0.5f);
        Vec3 w = WorldPosition(p);
        b.Encapsulate(Bounds{w, half});
    }
    return b;
}

}  // namespace engine
