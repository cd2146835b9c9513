/*
 * Lets a test play the game's sound events and read back what was played, with no audio device
 * behind the sounds contract. The constructor only makes bindings, so a test can still change
 * soundData, levels or the container before it calls Build. Build then builds the container and
 * fills sounds and bus. From there signals go in through bus, direct calls through sounds, and the
 * resulting plays are read from spy, usually with Take between steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/ManualEngine.h"
#include "engine/audio/AudioClip.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/sound/ISounds.h"
#include "framework/corvane/sound/SoundSettings.h"
#include "framework/corvane/sound/Vibrations.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/sounds/BowholdGameSounds.h"
#include "game/bowhold/sounds/BowholdSoundSettings.h"
#include "game/bowhold/sounds/GameSoundEvents.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace gamesoundtest {

/// Records what reaches the sounds contract: every one-shot asked for and the theme.
class SpySounds : public corvane::sound::ISounds {
public:
    struct Shot {
        std::string clip;
        float volume;
        float pitch;
    };
    std::vector<Shot> shots;
    std::string theme;

    bool SoundsEnabled() const override { return true; }
    void SetSoundsEnabled(bool) override {}
    bool MusicEnabled() const override { return true; }
    void SetMusicEnabled(bool) override {}
    // Keeps the name of the latest theme alone, without its volume. A null clip clears the name
    // instead of being dereferenced.
    void PlayTheme(const std::shared_ptr<engine::AudioClip>& clip, float) override {
        theme = clip ? clip->GetName() : "";
    }
    // Unlike PlayTheme this needs a non-null clip. The last two floats are not recorded, so a test
    // cannot check them here.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch, float,
                   float) override {
        shots.push_back({clip->GetName(), volume, pitch});
    }
    void Mute() override {}
    void Unmute() override {}
    void ApplySettings(bool, bool) override {}
    void SetMasterVolume(float, float) override {}

    /// The clip names played since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> names;
        for (const Shot& shot : shots)
            names.push_back(shot.clip);
        // Emptying the list makes a step's plays stand alone: after two plays the first call
        // returns two names and the next call returns none.
        shots.clear();
        return names;
    }
};

// Constant input: zero strength and a direction along negative x, whether enabled or not.
class StubPlayerInput : public game::bowhold::IPlayerInput {
public:
    float Strength() const override { return 0.0f; }
    engine::Vec2 Direction() const override { return {-1.0f, 0.0f}; }
    void Enable() override {}
    void Disable() override {}
};

class StubLevelViewProvider : public game::bowhold::ILevelViewProvider {
public:
    game::bowhold::LevelView* Level() const override { return level; }
    void FindLevelView() override {}
    // Null until a test sets it, so the code under test first meets the case of no level. The stub
    // does not own the view.
    game::bowhold::LevelView* level = nullptr;
};

/// The game's sounds service and its event listener as the game module binds them, over a spy
/// on the sounds contract and the shipped event settings; the theme is "Sounds/Theme".
class GameSoundsTest : public enginetest::ManualEngineTest {
protected:
    GameSoundsTest() {
        // This local hides the member of the same name, which stays null until Build resolves it.
        auto bus = std::make_shared<engine::SignalBus>();
        bus->DeclareSignal<game::flow::GameSceneLoaded>();
        bus->DeclareSignal<game::bowhold::EnemyDied>();
        bus->DeclareSignal<game::levelbased::LevelStarted>();
        bus->DeclareSignal<game::levelbased::LevelCompleting>();
        bus->DeclareSignal<game::levelbased::LevelFailing>();
        container.Bind<engine::SignalBus>().FromInstance(bus);
        // The spy already exists here, because member initialisers run before the constructor body
        // even though they are written below it.
        container.Bind<corvane::sound::ISounds>().FromInstance(spy);
        container.Bind<corvane::sound::IVibrations>().To<corvane::sound::Vibrations>().AsSingle();
        auto settings = std::make_shared<corvane::sound::SoundSettings>();
        settings->music = {.clip = "Sounds/Theme", .volume = 0.5f};
        container.Bind<corvane::sound::SoundSettings>().FromInstance(settings);
        container.Bind<game::bowhold::BowholdSoundSettings>().FromInstance(soundData);
        container.Bind<game::bowhold::IPlayerInput>().FromInstance(input);
        container.Bind<game::bowhold::ILevelViewProvider>().FromInstance(levels);
        // Bound under its own type as well as its interfaces, because Build resolves the concrete
        // class. The listener below is bound by interfaces alone.
        container.BindInterfacesAndSelfTo<game::bowhold::BowholdGameSounds>().AsSingle();
        container.BindInterfacesTo<game::bowhold::GameSoundEvents>().AsSingle();
    }

    // Call it after the test's own changes to the bindings; sounds and bus are null before it.
    void Build() {
        container.Build();
        sounds = container.Resolve<game::bowhold::BowholdGameSounds>();
        bus = container.Resolve<engine::SignalBus>();
    }

    /// The name of the clip an event plays, as the spy records it.
    std::string Heard(game::bowhold::GameSound sound) const {
        // The spy records the clip's own name and not the path in the settings, so the path is
        // loaded and asked for its name to make the two comparable.
        return engine::AudioClip::Load(soundData->Of(sound).clip)->GetName();
    }

    std::shared_ptr<SpySounds> spy = std::make_shared<SpySounds>();
    /// A copy of the shipped settings, for tests to change.
    std::shared_ptr<game::bowhold::BowholdSoundSettings> soundData =
        std::make_shared<game::bowhold::BowholdSoundSettings>(
            *engine::Resources::LoadSettings<game::bowhold::BowholdSoundSettings>(
                "Settings/BowholdSoundSettings"));
    std::shared_ptr<StubPlayerInput> input = std::make_shared<StubPlayerInput>();
    std::shared_ptr<StubLevelViewProvider> levels = std::make_shared<StubLevelViewProvider>();
    // Members are destroyed in reverse order: bus and sounds let go first, then the container, and
    // the stubs, settings and spy last.
    engine::Container container;
    std::shared_ptr<game::bowhold::BowholdGameSounds> sounds;
    std::shared_ptr<engine::SignalBus> bus;
};

}  // namespace gamesoundtest
