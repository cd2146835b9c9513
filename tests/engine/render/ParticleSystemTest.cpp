/*
 * Drives a particle system frame by frame with a hand-stepped engine and checks the number of live
 * particles against emission rate, lifetime, duration, burst and cap. MakeSystem gives the tests
 * one setup: ten particles a second, each living one second. Expected counts follow from the
 * number of frames, as a frame advances time by 0.02 s unless told otherwise.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "RenderFixtures.h"

namespace {

class ParticleSystemTest : public rendertest::RenderTest {
protected:
    // The object is inactive while the fields are set, so the component first becomes active with
    // these values and not with its defaults.
    engine::ParticleSystem* MakeSystem(bool looping = true) {
        engine::GameObject* object = world.CreateObject("fx");
        object->SetActive(false);
        auto* fx = object->AddComponent<engine::ParticleSystem>();
        fx->emissionRate = 10.0f;
        fx->startLifetime = 1.0f;
        fx->looping = looping;
        fx->duration = 0.5f;
        object->SetActive(true);
        return fx;
    }
};

TEST_F(ParticleSystemTest, CountRisesWithEmissionAndLevelsOffAtRateTimesLifetime) {
    engine::ParticleSystem* fx = MakeSystem();
    Frame();  // Start; the first update simulates 0.02 s
    // The running totals are 25, 50, 100 and 200 frames. At 25 frames, 0.5 s × 10 gives 5; from 1
    // s on, deaths balance births at 10 × 1 = 10.
    struct Step {
        int frames;
        size_t count;
    } steps[] = {{24, 5}, {25, 10}, {50, 10}, {100, 10}};
    for (const Step& step : steps) {
        Frames(step.frames);
        EXPECT_EQ(fx->ParticleCount(), step.count) << "after frame " << FrameCount();
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheLastParticlesDie) {
    engine::ParticleSystem* fx = MakeSystem();
    Frames(60);
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(fx->IsAlive());
    // 25 frames are 0.5 s, so particles born shortly before the stop are still alive. The next 26
    // bring it to 1.02 s, past the one-second lifetime.
    Frames(25);
    EXPECT_GT(fx->ParticleCount(), 0u);
    Frames(26);
    EXPECT_EQ(fx->ParticleCount(), 0u);
    EXPECT_FALSE(fx->IsAlive());
    fx->Play();
    // 0.22 s at ten a second is 2.2, and only whole particles count.
    Frames(11);
    EXPECT_EQ(fx->ParticleCount(), 2u);
    fx->Stop(true);
    EXPECT_EQ(fx->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, NonLoopingSystemEmitsForItsDurationOnly) {
    engine::ParticleSystem* fx = MakeSystem(false);
    // Emission ends at 0.5 s with 5 particles. At 0.8 s none has lived a full second yet, so the
    // count is exact; at 2 s the last has died.
    Frames(40);
    EXPECT_EQ(fx->ParticleCount(), 5u);
    EXPECT_FALSE(fx->IsPlaying());
    Frames(60);
    EXPECT_EQ(fx->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, CapAndColourSizeOverLife) {
    engine::ParticleSystem* fx = MakeSystem();
    fx->maxParticles = 3;
    Frames(60);
    EXPECT_EQ(fx->ParticleCount(), 3u);
    engine::Particle p;
    // Age 1 of 2 is halfway through life, so size and alpha must be the mean of their start and
    // end values.
    p.lifetime = 2.0f;
    p.age = 1.0f;
    EXPECT_NEAR(fx->SizeOf(p), (fx->startSize + fx->endSize) / 2, 1e-5f);
    EXPECT_NEAR(fx->ColorOf(p).a, (fx->startColor.a + fx->endColor.a) / 2, 1e-5f);
}

TEST_F(ParticleSystemTest, PlayEmitsTheBurstAtOnce) {
    engine::ParticleSystem* fx = MakeSystem();
    // With no steady emission, the bursts are the sole source of particles. The second Play adds
    // to the living ones: 12 + 12 = 24, cut to 20.
    fx->emissionRate = 0.0f;
    fx->burstCount = 12;
    fx->maxParticles = 20;
    fx->Play();
    EXPECT_EQ(fx->ParticleCount(), 12u);
    fx->Play();
    EXPECT_EQ(fx->ParticleCount(), 20u) << "capped at maxParticles";
    Frames(50);
    EXPECT_EQ(fx->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, StoppedByTimeScaleZero) {
    engine::ParticleSystem* fx = MakeSystem();
    Frames(10);
    size_t count = fx->ParticleCount();
    engine.GetTime().timeScale = 0.0f;
    // At normal speed these 50 frames would raise the count from 2 to 10.
    Frames(50);
    EXPECT_EQ(fx->ParticleCount(), count);
}

}  // namespace
