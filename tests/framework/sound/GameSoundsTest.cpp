/*
 * Plays sounds, music and haptics through the sound module and checks what reaches the audio
 * sources, the mixer channels and the recorded rumble calls. Each test calls Start with chosen
 * settings, acts through `gameSounds`, then inspects the live one-shots or the haptics record. The
 * player's switches live in a preference store that outlasts a second Start, which is how later
 * runs are tested. Frames must be run where a sound has to end or a haptic has to arrive.
 */
#include "framework/corvane/sound/GameSounds.h"

#include <gtest/gtest.h>

#include <string>

#include "SoundModuleFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "framework/corvane/sound/Sounds.h"

namespace {

using corvane::sound::Audio;
using corvane::sound::Sounds;
using soundtest::SoundModuleTest;

// Adds a view of the playing clips as raw pointers. Tests compare them by address, so they rely on
// loading the same name twice giving the same clip object.
class GameSoundsTest : public SoundModuleTest {
protected:
    /// The clip each live one-shot plays.
    std::vector<const engine::AudioClip*> PlayingClips() const {
        std::vector<const engine::AudioClip*> out;
        for (auto* shot : OneShots())
            out.push_back(shot->GetComponent<engine::AudioSource>()->clip.get());
        return out;
    }
};

TEST_F(GameSoundsTest, TheFirstStartWritesThePlatformDefaultsAndLaterStartsKeepTheStore) {
    corvane::sound::SoundSettings first = soundtest::QuietSettings();
    first.androidDefaultSettings = {
        .musicEnabled = true, .soundEnabled = false, .vibrationEnabled = false};
    // The other platform's defaults are not this build's.
    first.iosDefaultSettings = {
        .musicEnabled = false, .soundEnabled = true, .vibrationEnabled = true};
    first.masterSoundsVolume = 0.5f;
    Start(first);
    // Three different things are checked from here: the stored text, the channel levels that
    // follow from it, and the calls being dropped while their switch is off.
    EXPECT_EQ(store->GetString("local:music"), "True");
    EXPECT_EQ(store->GetString("local:sound"), "False");
    EXPECT_EQ(store->GetString("local:vibrations"), "False");
    EXPECT_EQ(Channel("music"), 0.0f);
    EXPECT_EQ(Channel("sound"), Sounds::MinVolume);
    gameSounds->Play(Audio{.clip = "Sounds/Tap"});
    gameSounds->Haptic(engine::HapticPreset::HeavyImpact);
    EXPECT_TRUE(OneShots().empty()) << "sounds are off";
    EXPECT_TRUE(rumble.calls.empty()) << "vibrations are off";

    // The player turns sounds on; the next run's defaults say otherwise and lose.
    Sounds().SetSoundsEnabled(true);
    corvane::sound::SoundSettings later = first;
    later.androidDefaultSettings = {
        .musicEnabled = false, .soundEnabled = false, .vibrationEnabled = true};
    // Starts again over the same store. These defaults contradict every value that is stored by
    // now, so any default that won would show.
    Start(later);
    EXPECT_TRUE(Sounds().MusicEnabled());
    EXPECT_TRUE(Sounds().SoundsEnabled());
    EXPECT_FALSE(Vibrations().Enabled());
    // A master volume of 0.5 is expected at -40, whereas the usual decibel formula would give
    // about -6. Do not swap in that formula without changing what players hear.
    EXPECT_FLOAT_EQ(Channel("sound"), -40.0f) << "the master sounds volume of 0.5";
}

TEST_F(GameSoundsTest, TapPlaysTheOverrideOrElseTheSettingsTapAndVibrates) {
    corvane::sound::SoundSettings withTap = soundtest::QuietSettings();
    withTap.tap = Audio{.clip = "Sounds/Tap", .volume = 0.7f};
    withTap.tapVibro = engine::HapticPreset::MediumImpact;
    Start(withTap);
    // Held for the whole test, because the table and the comparisons keep only raw pointers to
    // these clips.
    const auto tapClip = engine::AudioClip::Load("Sounds/Tap");
    const auto hitClip = engine::AudioClip::Load("Sounds/ArrowHit");
    struct Case {
        const char* name;
        Audio overrideSound;
        const engine::AudioClip* heard;
    };
    // An override with no clip counts as no override, so the tap from the settings is heard.
    const Case cases[] = {
        {"no override", Audio{}, tapClip.get()},
        {"an override", Audio{.clip = "Sounds/ArrowHit"}, hitClip.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rumble.calls.clear();
        gameSounds->Tap(&c.overrideSound);
        EXPECT_EQ(PlayingClips(), std::vector<const engine::AudioClip*>{c.heard});
        EXPECT_EQ(rumble.calls.size(), 1u) << "the tap haptic";
        // Lets the one-shot finish and disappear. Otherwise the next case would find two clips
        // playing.
        Frames(30);
        ASSERT_TRUE(OneShots().empty());
    }
    // Leaving the override out must act just like passing an empty one.
    gameSounds->Tap();
    EXPECT_EQ(PlayingClips(), std::vector<const engine::AudioClip*>{tapClip.get()});
}

TEST_F(GameSoundsTest, AnEmptyClipPlaysNothingAndAMissingOneFailsByName) {
    Start();
    gameSounds->Tap();
    EXPECT_TRUE(OneShots().empty()) << "the settings name no tap clip";
    // The haptic does not depend on the clip: a tap without any sound is still felt.
    EXPECT_EQ(rumble.calls.size(), 1u) << "the tap still vibrates";
    // Play returns how long the sound lasts, so zero means that nothing was started.
    EXPECT_EQ(gameSounds->Play(Audio{}), 0.0f);
    gameSounds->Play(std::shared_ptr<engine::AudioClip>());
    EXPECT_TRUE(OneShots().empty());
    try {
        gameSounds->Play(Audio{.clip = "Sounds/NoSuchClip"});
        FAIL() << "a clip that is not there played";
    } catch (const engine::AudioError& e) {
        EXPECT_NE(std::string(e.what()).find("Sounds/NoSuchClip"), std::string::npos) << e.what();
    }
    // The failed call must not leave a silent one-shot behind.
    EXPECT_TRUE(OneShots().empty());

    // A settings asset naming a clip that is not there fails the start, not the first tap.
    corvane::sound::SoundSettings broken = soundtest::QuietSettings();
    broken.tap.clip = "Sounds/NoSuchTap";
    EXPECT_THROW(Start(broken), engine::AudioError);
}

TEST_F(GameSoundsTest, PitchesStayInTheirRangeWithoutDrawingFromTheEngineGenerator) {
    Start();
    const Audio varied{.clip = "Sounds/ArrowStuck", .minPitch = 0.8f, .maxPitch = 1.2f};
    // Both start outside the allowed range, so the first pitch replaces them. If no one-shot were
    // alive, the difference would be -10 and the last check would fail.
    float lowest = 10.0f;
    float highest = 0.0f;
    for (int i = 0; i < 20; ++i)
        gameSounds->Play(varied);
    // No frame has run since the loop, so the played copies are still there to be read.
    for (auto* shot : OneShots()) {
        const float pitch = shot->GetComponent<engine::AudioSource>()->pitch;
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    EXPECT_GE(lowest, 0.8f);
    EXPECT_LE(highest, 1.2f);
    EXPECT_GT(highest - lowest, 0.1f) << "the copies differ";
    // The game logic's sequence is where it would be without any sound.
    engine::Random untouched(5489u);
    // The seed must be the one the engine's generator starts with. If playing had drawn even one
    // number, the engine would already be a step ahead and the values would differ.
    EXPECT_EQ(engine.GetRandom().Value(), untouched.Value());
}

TEST_F(GameSoundsTest, TheLengthOfAPlayedSoundFollowsItsPitch) {
    Start();
    const auto clip = engine::AudioClip::Load("Sounds/ArrowHit");
    // Equal limits pin the pitch. At half speed a clip lasts twice as long, so one second of audio
    // would return 2.
    const float slow =
        gameSounds->Play(Audio{.clip = "Sounds/ArrowHit", .minPitch = 0.5f, .maxPitch = 0.5f});
    EXPECT_FLOAT_EQ(slow, clip->Length() * 2.0f);
}

TEST_F(GameSoundsTest, MusicStartsAsTheThemeAndAnEmptyClipStopsIt) {
    Start();
    auto view = container->Resolve<corvane::sound::SoundsView>();
    gameSounds->Play(corvane::sound::Music{.clip = "Sounds/Theme", .volume = 0.45f});
    EXPECT_TRUE(view->Source().IsPlaying());
    EXPECT_EQ(view->Source().clip, engine::AudioClip::Load("Sounds/Theme"));
    EXPECT_FLOAT_EQ(view->Source().volume, 0.45f);
    EXPECT_EQ(view->Source().output, "music");
    // Music without a clip is the way to stop the theme, unlike an empty sound, which leaves
    // everything else playing.
    gameSounds->Play(corvane::sound::Music{});
    EXPECT_FALSE(view->Source().IsPlaying());
}

TEST_F(GameSoundsTest, EveryHapticReachesTheHostsHapticsLayerWhileVibrationsAreOn) {
    Start();
    corvane::sound::AdvancedVibration pattern;
    pattern.rumbleWaveFormAsset = {{0.0f, 0.1f}, {0.0f, 0.8f}, {0.0f, 0.4f}};
    // Each haptic kind has its own overload, so the calls are wrapped in functions to share one
    // loop. They capture by reference, so `pattern` must outlive the table.
    struct Case {
        const char* name;
        std::function<void()> play;
        float seconds;
    };
    // The continuous haptic lasts the 0.4 seconds it is given, and the pattern's 0.1 equals the
    // last value of its first row. The preset and the transient are given no duration, so their
    // lengths come from the module.
    const Case cases[] = {
        {"preset", [&] { gameSounds->Haptic(engine::HapticPreset::HeavyImpact); }, 0.08f},
        {"transient",
         [&] {
             gameSounds->Haptic(corvane::sound::Vibration{1.0f, 0.0f});
         },
         0.05f},
        {"continuous",
         [&] {
             gameSounds->Haptic(corvane::sound::ContinuousVibration{{0.5f, 0.5f}, 0.4f});
         },
         0.4f},
        {"pattern", [&] { gameSounds->Haptic(pattern); }, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rumble.calls.clear();
        c.play();
        // The record is read only after a frame, in both halves of the loop, so the silent half
        // gets the same chance to receive a call.
        Frame();
        ASSERT_FALSE(rumble.calls.empty());
        EXPECT_FLOAT_EQ(rumble.calls.back().seconds, c.seconds);
        Vibrations().SetEnabled(false);
        // Cleared after the switch-off, so that anything sent by switching off is not taken for
        // the haptic under test.
        rumble.calls.clear();
        c.play();
        Frame();
        EXPECT_TRUE(rumble.calls.empty()) << "vibrations are off";
        // Back on for the next case, which expects its first call to get through.
        Vibrations().SetEnabled(true);
    }
}

}  // namespace
