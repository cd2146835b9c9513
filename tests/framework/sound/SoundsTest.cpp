/*
 * Runs the sound service against a real mixer and a preference file, with the bindings made by the
 * module's own installer. The constructor brings up a first run, and Restart replaces the
 * container to stand for a later one. Tests usually set master volumes, call ApplySettings with
 * defaults, and then compare three views of the result: the stored text, the channel level in
 * decibels and the number of live one-shot objects. Settings cannot be changed until ApplySettings
 * has been called. Time moves only when a test runs frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/ManualEngine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/sound/ISounds.h"
#include "framework/corvane/sound/IVibrations.h"
#include "framework/corvane/sound/LocalStoredValue.h"
#include "framework/corvane/sound/Registration.h"
#include "framework/corvane/sound/SoundInstaller.h"
#include "framework/corvane/sound/SoundObject.h"
#include "framework/corvane/sound/SoundSettings.h"
#include "framework/corvane/sound/Sounds.h"
#include "framework/corvane/sound/SoundsView.h"
#include "support/ToneWav.h"

namespace {

using corvane::sound::Sounds;

/// The sound module installed in a container over a preference store in a temporary folder;
/// `Restart` starts a new container over the same store, as the next run of the game would.
class SoundsTest : public enginetest::ManualEngineTest {
protected:
    // Members are initialized before this body, so the folder and store exist by the time Restart
    // binds the store. The mixer is reached through a static accessor and outlives the fixture,
    // hence a reset here and another in the destructor.
    SoundsTest() {
        engine::RegisterAudioComponents();
        corvane::sound::RegisterSoundComponents();
        engine::AudioMixer::Main().Reset();
        Restart();
    }
    ~SoundsTest() override { engine::AudioMixer::Main().Reset(); }

    // Keeps whatever `store` points at. A test that wants values read back from disk must replace
    // `store` before calling this. The ASSERT at the end returns from Restart alone and does not
    // stop the constructor or test that called it.
    void Restart() {
        container = std::make_unique<engine::Container>();
        container->Bind<engine::Preferences>().FromInstance(*store);
        container->Bind<engine::SignalBus>().AsSingle();
        installer = std::make_unique<corvane::sound::SoundInstaller>();
        installer->Inject(*container);
        installer->InstallBindings();
        container->Build();
        sounds = std::dynamic_pointer_cast<Sounds>(container->Resolve<corvane::sound::ISounds>());
        ASSERT_NE(sounds, nullptr);
    }

    static float Channel(const char* name) {
        float db = 0.0f;
        // Without this check a misspelled channel would yield the initial 0, which looks the same
        // as full volume.
        EXPECT_TRUE(engine::AudioMixer::Main().GetFloat(name, db)) << name;
        return db;
    }

    // Live one-shots are children of the view's object, so the child count is the number still
    // playing or waiting out their delay.
    size_t OneShots() const {
        auto view = container->Resolve<corvane::sound::SoundsView>();
        return view->GetGameObject().GetTransform().ChildCount();
    }

    std::shared_ptr<engine::AudioClip> Clip(float seconds) {
        // The clip is built from generated WAV bytes, so a test can pick its exact length without
        // an asset.
        const auto wav = testsupport::ToneWav(seconds);
        return engine::AudioClip::FromMemory(wav, "tone");
    }

    engine::AudioSystem audio{&engine};
    testsupport::TempFolder folder;
    std::unique_ptr<engine::Preferences> store =
        std::make_unique<engine::Preferences>(folder / "prefs.json");
    std::unique_ptr<engine::Container> container;
    std::unique_ptr<corvane::sound::SoundInstaller> installer;
    std::shared_ptr<Sounds> sounds;
};

TEST_F(SoundsTest, TheModuleBindsItsServicesAndTheShippedSettings) {
    EXPECT_EQ(installer->Name(), "Corvane.Sound");
    EXPECT_EQ(installer->Priority(), corvane::core::Priority::Simple);
    EXPECT_EQ(container->Resolve<corvane::sound::ISounds>().get(), sounds.get());
    EXPECT_NE(container->TryResolve<corvane::sound::IVibrations>(), nullptr);
    const auto settings = container->Resolve<corvane::sound::SoundSettings>();
    EXPECT_EQ(settings->masterMusicVolume, 1.0f);
    EXPECT_EQ(settings->tap.clip, "Sounds/Tap");
    EXPECT_EQ(settings->music.clip, "Sounds/Theme");
}

TEST_F(SoundsTest, FirstStartWritesTheDefaultsAndLaterStartsReadTheStore) {
    sounds->SetMasterVolume(1.0f, 1.0f);
    // Music comes first in both calls: (true, false) stores music as "True" and sound as "False".
    sounds->ApplySettings(true, false);
    EXPECT_EQ(store->GetString("local:music"), "True");
    EXPECT_EQ(store->GetString("local:sound"), "False");
    EXPECT_EQ(Channel("music"), 0.0f);
    EXPECT_EQ(Channel("sound"), Sounds::MinVolume);
    // The last two arguments are delay and duration. A duration of -1 means the whole clip.
    sounds->PlaySound(Clip(0.5f), 1, 1, 0, -1);
    EXPECT_EQ(OneShots(), 0u) << "sounds are off";

    // The player turns sounds on and music off; the next run's other defaults lose.
    sounds->SetSoundsEnabled(true);
    sounds->SetMusicEnabled(false);
    // A fresh store object has to load the file, so the checks below cover what was really saved
    // and not values left in memory.
    store = std::make_unique<engine::Preferences>(folder / "prefs.json");
    Restart();
    sounds->SetMasterVolume(1.0f, 1.0f);
    // The same defaults as in the first run, now the opposite of both stored values, so either
    // default winning would show.
    sounds->ApplySettings(true, false);
    EXPECT_FALSE(sounds->MusicEnabled());
    EXPECT_TRUE(sounds->SoundsEnabled());
    EXPECT_EQ(Channel("music"), Sounds::MinVolume);
    EXPECT_EQ(Channel("sound"), 0.0f);
}

TEST_F(SoundsTest, MasterVolumesBecomeDecibelsWhileTheChannelIsOn) {
    struct Case {
        float master;
        bool on;
        float decibels;
    };
    // The expected levels lie on a straight line, 80 * master - 80: 0.5 gives -40 and 0.25 gives
    // -60. A logarithmic conversion would give about -6 for 0.5. The last case shows that a
    // channel switched off ignores its master volume.
    const Case cases[] = {
        {1.0f, true, 0.0f},
        {0.5f, true, -40.0f},
        {0.0f, true, Sounds::MinVolume},
        {0.25f, true, -60.0f},
        {0.5f, false, Sounds::MinVolume},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "master " << c.master << " on " << c.on);
        sounds->ApplySettings(c.on, c.on);
        // ApplySettings uses its arguments only while nothing is stored. From the second case on
        // the keys exist, so these setters are what brings both channels to `c.on`.
        sounds->SetSoundsEnabled(c.on);
        sounds->SetMusicEnabled(c.on);
        sounds->SetMasterVolume(c.master, c.master);
        EXPECT_FLOAT_EQ(Channel("sound"), c.decibels);
        EXPECT_FLOAT_EQ(Channel("music"), c.decibels);
    }
}

TEST_F(SoundsTest, MuteSilencesTheMixerAndLeavesTheStoredSettingsAlone) {
    sounds->SetMasterVolume(1.0f, 0.5f);
    sounds->ApplySettings(true, true);
    sounds->Mute();
    EXPECT_EQ(Channel("music"), Sounds::MinVolume);
    EXPECT_EQ(Channel("sound"), Sounds::MinVolume);
    EXPECT_TRUE(sounds->SoundsEnabled()) << "the player's setting is unchanged";
    EXPECT_EQ(store->GetString("local:sound"), "True");
    EXPECT_EQ(store->GetString("local:music"), "True");
    // The sound setting is still on at this point, so it is the mute alone that stops the
    // one-shot.
    sounds->PlaySound(Clip(0.5f), 1, 1, 0, -1);
    EXPECT_EQ(OneShots(), 0u) << "nothing plays while muted";

    // A change made while muted is kept and heard only after Unmute.
    sounds->SetMusicEnabled(false);
    EXPECT_EQ(Channel("sound"), Sounds::MinVolume);
    // Unmuting works the levels out again from the current settings: music was switched off
    // meanwhile and stays at the minimum, while sound returns to its 0.5 master, -40 dB.
    sounds->Unmute();
    EXPECT_EQ(Channel("music"), Sounds::MinVolume);
    EXPECT_FLOAT_EQ(Channel("sound"), -40.0f);
    EXPECT_EQ(store->GetString("local:music"), "False");
}

TEST_F(SoundsTest, AGameThatEndsMutedStartsWithThePlayersSettings) {
    sounds->ApplySettings(true, true);
    sounds->Mute();
    store = std::make_unique<engine::Preferences>(folder / "prefs.json");
    Restart();
    sounds->SetMasterVolume(1.0f, 1.0f);
    // Both defaults are off, so the settings can read as on below only if the stored "True" values
    // survived the muted end of the previous run.
    sounds->ApplySettings(false, false);
    EXPECT_TRUE(sounds->MusicEnabled());
    EXPECT_TRUE(sounds->SoundsEnabled());
    EXPECT_EQ(Channel("sound"), 0.0f);
}

TEST_F(SoundsTest, AnUnreadableStoredSettingFailsNamingTheTypeAndIsKept) {
    store->SetString("local:sound", "loud");
    // The bad text is reported twice, by an exception to the caller and by a log entry. It is not
    // overwritten with the default, so the original value stays in the store.
    EXPECT_THROW(sounds->ApplySettings(true, true), corvane::sound::StoredValueError);
    EXPECT_TRUE(
        log.Sink().Contains(engine::LogLevel::Error, "Failed to convert type bool to string"));
    EXPECT_EQ(store->GetString("local:sound"), "loud");
    try {
        // Reading happens in the constructor. The name is given without its prefix: "sound" here
        // finds the text stored under "local:sound".
        corvane::sound::LocalStoredValue<bool> value(store.get(), "sound", nullptr, true);
        FAIL() << "an unreadable value was accepted";
    } catch (const corvane::sound::StoredValueError& e) {
        EXPECT_NE(std::string(e.what()).find("bool"), std::string::npos) << e.what();
    }
}

TEST_F(SoundsTest, SettingsAreUsedOnlyAfterTheyAreApplied) {
    EXPECT_FALSE(sounds->SoundsEnabled());
    // The exception comes before anything is written, so an early call leaves no key that would
    // later beat the defaults.
    EXPECT_THROW(sounds->SetSoundsEnabled(true), std::logic_error);
    EXPECT_FALSE(store->HasKey("local:sound"));
}

TEST_F(SoundsTest, AOneShotEndsWithItsDurationOrItsClip) {
    struct Case {
        float duration;
        float delay;
        double aliveAt;
        double goneBy;
    };
    // The clip lasts 2 seconds. A duration of 0.3 cuts it short, -1 plays it out, and 5 still ends
    // with the clip at 2. In the last case the 1 second delay comes first, so the end falls at
    // 1.3, between the two check times.
    const Case cases[] = {
        {0.3f, 0.0f, 0.2, 0.4},
        {-1.0f, 0.0f, 1.9, 2.1},
        {5.0f, 0.0f, 1.9, 2.1},
        {0.3f, 1.0f, 1.2, 1.4},  // the delay does not count against the duration
    };
    sounds->SetMasterVolume(1.0f, 1.0f);
    sounds->ApplySettings(true, true);
    const auto clip = Clip(2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << " delay " << c.delay);
        sounds->PlaySound(clip, 1.0f, 1.0f, c.delay, c.duration);
        ASSERT_EQ(OneShots(), 1u);
        // A frame is 0.02 seconds: the first case checks after 10 frames that the object lives and
        // after 10 more that it is gone.
        const int alive = static_cast<int>(c.aliveAt / 0.02);
        const int gone = static_cast<int>(c.goneBy / 0.02);
        Frames(alive);
        EXPECT_EQ(OneShots(), 1u);
        Frames(gone - alive);
        EXPECT_EQ(OneShots(), 0u);
    }
}

TEST_F(SoundsTest, AMissingClipPlaysNothing) {
    // Sounds are switched on first, so the silence below comes from the null clip and not from the
    // setting.
    sounds->ApplySettings(true, true);
    sounds->PlaySound(nullptr, 1, 1, 0, -1);
    EXPECT_EQ(OneShots(), 0u);
    EXPECT_NO_THROW(sounds->PlayTheme(nullptr, 1.0f));
}

}  // namespace
