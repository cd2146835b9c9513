#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TempFolder.h"
#include "engine/ManualEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/sound/GameSounds.h"
#include "framework/corvane/sound/ISounds.h"
#include "framework/corvane/sound/IVibrations.h"
#include "framework/corvane/sound/Registration.h"
#include "framework/corvane/sound/SoundInstaller.h"
#include "framework/corvane/sound/SoundObject.h"
#include "framework/corvane/sound/SoundSettings.h"
#include "framework/corvane/sound/SoundsView.h"

namespace soundtest {

/// Every rumble the haptics layer sent to its device.
struct RumbleLog {
    struct Call {
        float low;
        float high;
        float seconds;
    };
    std::vector<Call> calls;
};

class LoggingRumble : public engine::IRumbleDevice {
public:
    explicit LoggingRumble(std::shared_ptr<RumbleLog> log) : log_(std::move(log)) {}
    void Rumble(float low, float high, float seconds) override {
        log_->calls.push_back({low, high, seconds});
    }

private:
    std::shared_ptr<RumbleLog> log_;
};

/// Settings with every player setting on and no clips.
inline corvane::sound::SoundSettings QuietSettings() {
    corvane::sound::SoundSettings settings;
    settings.tap.clip.clear();
    return settings;
}

/// The sound module over a store in a temporary folder, the haptics layer put in place the way
/// the host does (an engine local over a logging device), a real audio system on the dummy
/// driver, and `GameSounds` over `settings`. `Restart` is the next run of the game over the
/// same store.
class SoundModuleTest : public enginetest::ManualEngineTest {
protected:
    SoundModuleTest() {
        engine::RegisterAudioComponents();
        corvane::sound::RegisterSoundComponents();
        engine::AudioMixer::Main().Reset();
        engine.SetLocal(
            std::make_unique<engine::Haptics>(std::make_unique<LoggingRumble>(rumbleLog), &engine));
    }
    ~SoundModuleTest() override { engine::AudioMixer::Main().Reset(); }

    void Start(const corvane::sound::SoundSettings& soundSettings = QuietSettings()) {
        container = std::make_unique<engine::Container>();
        store = std::make_shared<engine::Preferences>(folder / "prefs.json");
        container->Bind<engine::Preferences>().FromInstance(store);
        container->Bind<engine::SignalBus>().AsSingle();
        corvane::sound::SoundInstaller installer;
        installer.Inject(*container);
        installer.InstallBindings();
        // The module's own binding reads the shipped asset; these tests choose the settings.
        settings = std::make_shared<corvane::sound::SoundSettings>(soundSettings);
        gameSounds = std::make_shared<corvane::sound::GameSounds>();
        container->Bind<corvane::sound::GameSounds>().FromInstance(gameSounds);
        container->Build();
        gameSounds->Inject(container->Resolve<corvane::sound::ISounds>(),
                           container->Resolve<corvane::sound::IVibrations>(), settings);
        gameSounds->Initialize();
    }

    /// The one-shot objects alive now.
    std::vector<corvane::sound::SoundObject*> OneShots() const {
        std::vector<corvane::sound::SoundObject*> out;
        auto view = container->Resolve<corvane::sound::SoundsView>();
        for (auto* shot :
             view->GetGameObject().GetComponentsInChildren<corvane::sound::SoundObject>())
            out.push_back(shot);
        return out;
    }

    static float Channel(const char* name) {
        float db = 0.0f;
        EXPECT_TRUE(engine::AudioMixer::Main().GetFloat(name, db)) << name;
        return db;
    }

    corvane::sound::ISounds& Sounds() { return *container->Resolve<corvane::sound::ISounds>(); }
    corvane::sound::IVibrations& Vibrations() {
        return *container->Resolve<corvane::sound::IVibrations>();
    }

    engine::AudioSystem audio{&engine};
    std::shared_ptr<RumbleLog> rumbleLog = std::make_shared<RumbleLog>();
    RumbleLog& rumble = *rumbleLog;
    testsupport::TempFolder folder;
    std::shared_ptr<engine::Preferences> store;
    std::unique_ptr<engine::Container> container;
    std::shared_ptr<corvane::sound::SoundSettings> settings;
    std::shared_ptr<corvane::sound::GameSounds> gameSounds;
};

}  // namespace soundtest
