#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Fields.h"

namespace engine {

enum class SimulationSpace { World, Local };
std::span<const EnumName<SimulationSpace>> EnumNames(SimulationSpace);

struct Particle {
    /// World space, or the transform's space with `SimulationSpace::Local`.
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    /// Seconds since birth, and seconds it lives.
    float age = 0.0f;
    float lifetime = 1.0f;
};

/// CPU particles emitted from a cone along the transform's +z and drawn as camera-facing quads.
/// Simulated in Update with the scaled frame time; colour and size blend from start to end over
/// each particle's life.
class ParticleSystem : public Renderer {
public:
    bool playOnAwake = true;
    /// Emits for ever; otherwise for `duration` seconds after Play. Default true.
    bool looping = true;
    /// Seconds. Default 5.
    float duration = 5.0f;
    /// Particles per second. Default 10.
    float emissionRate = 10.0f;
    /// Particles emitted at once by Play (explosions, puffs). Default 0.
    int burstCount = 0;
    /// Default 1000.
    int maxParticles = 1000;
    /// Seconds. Default 2.
    float startLifetime = 2.0f;
    /// Metres per second. Default 2.
    float startSpeed = 2.0f;
    /// Quad edge, metres. Defaults 0.3 and 0.1.
    float startSize = 0.3f;
    float endSize = 0.1f;
    Vec4 startColor{1.0f, 0.8f, 0.3f, 1.0f};
    Vec4 endColor{1.0f, 0.2f, 0.0f, 0.0f};
    /// Multiple of the standard gravity (9.81 m/s² down). Default 0.
    float gravityModifier = 0.0f;
    /// Half-angle of the emission cone, degrees, and radius of its base, metres.
    float shapeAngle = 25.0f;
    float shapeRadius = 0.1f;
    SimulationSpace simulationSpace = SimulationSpace::World;

    /// Restarts emission and emits `burstCount` particles.
    void Play();
    /// Emits `count` particles now (within `maxParticles`).
    void Emit(int count);
    /// Stops emitting; with `clear` the live particles go too, else they live out their life.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    /// Playing or with particles left.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    /// Advances by `dt` seconds (Update calls it with the frame's delta time).
    void Simulate(float dt);

    /// World position, colour and size of particle `i`.
    Vec3 WorldPosition(const Particle& p) const;
    Vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    Bounds WorldBounds() const override;
    void Awake() override;
    void Update() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("playOnAwake", &ParticleSystem::playOnAwake);
        f.Field("looping", &ParticleSystem::looping);
        f.Field("duration", &ParticleSystem::duration);
        f.Field("emissionRate", &ParticleSystem::emissionRate);
        f.Field("burstCount", &ParticleSystem::burstCount);
        f.Field("maxParticles", &ParticleSystem::maxParticles);
        f.Field("startLifetime", &ParticleSystem::startLifetime);
        f.Field("startSpeed", &ParticleSystem::startSpeed);
        f.Field("startSize", &ParticleSystem::startSize);
        f.Field("endSize", &ParticleSystem::endSize);
        f.Field("startColor", &ParticleSystem::startColor);
        f.Field("endColor", &ParticleSystem::endColor);
        f.Field("gravityModifier", &ParticleSystem::gravityModifier);
        f.Field("shapeAngle", &ParticleSystem::shapeAngle);
        f.Field("shapeRadius", &ParticleSystem::shapeRadius);
        f.Field("simulationSpace", &ParticleSystem::simulationSpace);
    }

private:
    Particle NewParticle();

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitAccumulator_ = 0.0f;
};

}  // namespace engine
