/*
 * Checks the mixer's decibel handling and how sources and one-shots keep time, both without an
 * audio device and on SDL's dummy driver. Sources and one-shots follow engine time, so the tests
 * step frames of 0.1 s and compare states on either side of an expected start or end. The device
 * plays on its own thread in real time, which matters where voices are queried directly. The audio
 * system is built on an engine and must exist before a clip is loaded if the clip is to hold data
 * for the device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/ToneWav.h"

namespace {

using engine::AudioMixer;

using testsupport::ToneWav;

TEST(AudioMixerTest, ExposedParametersInDecibels) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.ExposedParameters(), (std::vector<std::string>{"music", "sound"}));
    struct Case {
        float set, stored, linear;
    };
    // Values are held between -80 and 20 dB, so -200 is stored as -80 and 40 as 20. The linear
    // factor is 10 to the power of dB / 20: -20 gives 0.1, -6 gives 0.50119 and 20 gives 10.
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f},     {-20.0f, -20.0f, 0.1f},  {-6.0f, -6.0f, 0.50119f},
        {-80.0f, -80.0f, 0.0f}, {-200.0f, -80.0f, 0.0f}, {40.0f, 20.0f, 10.0f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("sound", c.set));
        float db = 1.0f;
        ASSERT_TRUE(mixer.GetFloat("sound", db));
        EXPECT_FLOAT_EQ(db, c.stored);
        EXPECT_NEAR(mixer.Linear("sound"), c.linear, 1e-4f);
    }
    // Changing "sound" must leave the other parameter at its 0 dB default.
    float untouched = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("music", untouched));
    EXPECT_FLOAT_EQ(untouched, 0.0f);

    int notices = 0;
    auto sub = mixer.onChanged.Subscribe([&] { ++notices; });
    // An unknown name is refused by both calls and sends no change notice.
    EXPECT_FALSE(mixer.SetFloat("master", -10.0f));
    EXPECT_FALSE(mixer.GetFloat("master", untouched));
    EXPECT_EQ(notices, 0);
    // Zero has no logarithm, so it maps to the floor of -80. For one half, 20 * log10(0.5) is
    // about -6.0206.
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0.0f), -80.0f);
    EXPECT_NEAR(AudioMixer::LinearToDecibels(0.5f), -6.0206f, 1e-3f);
}

// Creates no audio system, which is what makes the engine silent here.
class SilentAudioTest : public enginetest::ManualEngineTest {};

TEST_F(SilentAudioTest, WithoutADeviceSourcesStillKeepTime) {
    ASSERT_EQ(engine::AudioSystem::TryGet(), nullptr);
    const auto wav = ToneWav(0.5f);
    auto clip = engine::AudioClip::FromMemory(wav, "tone");
    // Without a device there is no chunk to play, yet the length is still known and lets the
    // source tell when it ends.
    EXPECT_EQ(clip->Chunk(), nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    auto* source = world.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->Play();
    EXPECT_TRUE(source->IsSounding());
    // 0.6 s of engine time passes the end of the 0.5 s clip.
    Frames(6, 0.1);
    EXPECT_FALSE(source->IsPlaying());
}

class AudioPlaybackTest : public enginetest::ManualEngineTest {
protected:
    // Has to run before the first fixture opens the device. The final 0 keeps a driver that is
    // already set in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    AudioPlaybackTest() {
        const auto wav = ToneWav(1.0f);
        clip = engine::AudioClip::FromMemory(wav, "tone");
    }

    // Declared before `clip` and built before the constructor body runs, so the device is open
    // when the clip is decoded.
    engine::AudioSystem audio{&engine};
    std::shared_ptr<engine::AudioClip> clip;
};

TEST_F(AudioPlaybackTest, ClipDecodesToItsLength) {
    ASSERT_TRUE(audio.IsAvailable()) << "the dummy driver always opens";
    EXPECT_NEAR(clip->Length(), 1.0f, 0.01f);
    ASSERT_NE(clip->Chunk(), nullptr);
    const std::vector<uint8_t> junk{1, 2, 3, 4};
    EXPECT_THROW(engine::AudioClip::FromMemory(junk, "junk"), engine::AudioError);
    EXPECT_THROW(engine::AudioClip::Load("Audio/Missing"), engine::AudioError);
}

TEST_F(AudioPlaybackTest, SourceWithDelaySoundsAfterTheDelayUntilTheClipEnds) {
    auto* object = world.CreateObject("Speaker");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = clip;
    Frame(0.1);
    // A source counts as playing during its delay but not as sounding. After 0.4 s it is still
    // silent, after 0.6 s it is 0.1 s into the clip, after 1.4 s it still plays, and by 1.6 s it
    // is past the end at 1.5 s.
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    Frames(4, 0.1);
    EXPECT_FALSE(source->IsSounding()) << "0.4 s into a 0.5 s delay";
    Frames(2, 0.1);
    EXPECT_TRUE(source->IsSounding());
    EXPECT_NEAR(source->GetTime(), 0.1f, 1e-3f);
    Frames(8, 0.1);
    EXPECT_TRUE(source->IsPlaying());
    Frames(2, 0.1);
    EXPECT_FALSE(source->IsPlaying()) << "the 1 s clip ended";
}

TEST_F(AudioPlaybackTest, PitchShortensAndLoopNeverEnds) {
    auto* source = world.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    // At double pitch the 1 s clip lasts 0.5 s: still playing after 0.4 s, over after 0.6 s.
    source->pitch = 2.0f;
    Frame(0.1);
    source->Play();
    Frames(4, 0.1);
    EXPECT_TRUE(source->IsPlaying());
    Frames(2, 0.1);
    EXPECT_FALSE(source->IsPlaying()) << "twice the speed, half the length";

    source->pitch = 1.0f;
    source->loop = true;
    source->Play();
    // Three seconds cover the clip three times, so only the loop can keep it sounding until Stop.
    Frames(30, 0.1);
    EXPECT_TRUE(source->IsSounding());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioPlaybackTest, OneShotsHonourDelayAndDuration) {
    // The first sound waits 0.2 s and is cut after 0.3 s; the second starts at once and, with a
    // negative duration, runs to the end of the clip. One sounds at first, both at 0.3 s, only the
    // second is left at 0.6 s, and none at 1.1 s.
    audio.PlayOneShot({clip, 1.0f, 1.5f, 0.2f, 0.3f, "sound"});
    audio.PlayOneShot({clip, 1.0f, 1.0f, 0.0f, -1.0f, "sound"});
    EXPECT_EQ(audio.ActiveOneShots(), 2u);
    EXPECT_EQ(audio.SoundingOneShots(), 1u);
    Frames(3, 0.1);
    EXPECT_EQ(audio.SoundingOneShots(), 2u);
    Frames(3, 0.1);  // 0.6 s: the first (0.2 s delay + 0.3 s) is over
    EXPECT_EQ(audio.ActiveOneShots(), 1u);
    Frames(5, 0.1);
    EXPECT_EQ(audio.ActiveOneShots(), 0u);
}

TEST_F(AudioPlaybackTest, ASoundStartedOnTheChannelOfAFinishedPitchedOneKeepsPlaying) {
    ASSERT_TRUE(audio.IsAvailable());
    const auto wav = ToneWav(0.02f);
    auto blip = engine::AudioClip::FromMemory(wav, "blip");
    const engine::VoiceHandle pitched = audio.Start(blip, 1.0f, 2.0f, false, "sound");
    ASSERT_TRUE(pitched.IsValid());
    // The device thread plays it out while no frame runs, so its voice is not released yet.
    for (int i = 0; i < 1000 && audio.IsVoicePlaying(pitched); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(audio.IsVoicePlaying(pitched));

    // The new sound lands on the channel whose earlier voice has not been released by a frame.
    // What is left of that voice must not stop the new one.
    const engine::VoiceHandle next = audio.Start(clip, 1.0f, 1.0f, false, "sound");
    ASSERT_EQ(next.channel, pitched.channel) << "the first free channel is taken";
    EXPECT_TRUE(audio.IsVoicePlaying(next));
}

TEST_F(AudioPlaybackTest, DisablingASourceStopsIt) {
    auto* object = world.CreateObject("Speaker");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->Play();
    EXPECT_TRUE(source->IsSounding());
    // Deactivating the object disables its components, and the source must stop without a call to
    // Stop.
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSourceLifetimeTest, AWorldEndingWholeStopsWhatItsSourcesPlay) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::ScopedLogCapture log;
    auto owner = std::make_unique<engine::Engine>(enginetest::ManualOptions());
    engine::AudioSystem audio(owner.get());
    ASSERT_TRUE(audio.IsAvailable());
    const auto wav = ToneWav(1.0f);
    auto* source = owner->GetWorld().CreateObject("Music")->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::FromMemory(wav, "theme");
    // A looping sound never ends by itself, so a voice count of zero later can only mean that it
    // was stopped.
    source->loop = true;
    source->Play();
    ASSERT_EQ(audio.PlayingVoices(), 1u);

    // Ends the engine and its world while the audio system is still alive, so the sources have to
    // stop their voices on the way out.
    owner.reset();
    EXPECT_EQ(audio.PlayingVoices(), 0u) << "the looping theme outlived its source";
}

}  // namespace
