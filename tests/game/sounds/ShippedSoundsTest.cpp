/*
 * Checks that the sound files on disk and the settings that name them agree, and that the theme
 * really plays in the whole program. The first test collects the clip paths from both settings
 * assets, compares them with the folder's contents, and then loads each path to check its length.
 * The second runs the program until the game scene is loaded and inspects the view that plays the
 * theme.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../ProgramTest.h"
#include "engine/ManualEngine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/sound/GameSounds.h"
#include "framework/corvane/sound/SoundSettings.h"
#include "framework/corvane/sound/SoundsView.h"
#include "game/bowhold/sounds/BowholdGameSounds.h"
#include "game/bowhold/sounds/BowholdSoundSettings.h"

namespace {

class ShippedSoundsTest : public enginetest::ManualEngineTest {};

TEST_F(ShippedSoundsTest, EveryShippedClipIsNamedBySettingsAndDecodes) {
    engine::AudioSystem audio(&engine);
    // The decode checks below mean something only with an open device, so the test ends here
    // without one.
    ASSERT_TRUE(audio.IsAvailable()) << "run with SDL_AUDIODRIVER=dummy where there is no card";
    const auto sound =
        engine::Resources::LoadSettings<corvane::sound::SoundSettings>("Settings/SoundSettings");
    const auto game = engine::Resources::LoadSettings<game::bowhold::BowholdSoundSettings>(
        "Settings/BowholdSoundSettings");
    // A set counts a clip once even if several events share it.
    std::set<std::string> named = {sound->music.clip, sound->tap.clip};
    for (size_t i = 0; i < game::bowhold::kGameSoundCount; ++i)
        named.insert(game->Of(static_cast<game::bowhold::GameSound>(i)).clip);

    std::set<std::string> shipped;
    // The stem drops the extension, so a file Theme.ogg becomes "Sounds/Theme", the form the
    // settings use. The walk does not go into subfolders; a subfolder would count as an entry
    // itself.
    for (const auto& file :
         std::filesystem::directory_iterator(engine::Resources::Root() + "/Sounds"))
        shipped.insert("Sounds/" + file.path().stem().string());
    EXPECT_EQ(named, shipped) << "a clip no settings name, or a name with no clip";

    for (const std::string& path : named) {
        SCOPED_TRACE(path);
        const auto clip = engine::AudioClip::Load(path);
        EXPECT_NE(clip->Chunk(), nullptr) << "decoded for the device";
        EXPECT_GT(clip->Length(), 0.05f);
        // With the check after the loop, the theme has to last from 20 up to 30 seconds, and every
        // other clip less than 2.5.
        EXPECT_LT(clip->Length(), path == sound->music.clip ? 30.0f : 2.5f);
    }
    EXPECT_GE(engine::AudioClip::Load(sound->music.clip)->Length(), 20.0f) << "a theme to loop";
}

class SoundsInTheProgramTest : public gametest::ProgramTest {};

TEST_F(SoundsInTheProgramTest, TheThemePlaysOnceTheGameSceneIsUpAndOutlivesTheLoader) {
    // The assert ends the test if the scene does not come up, since the container is dereferenced
    // next.
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    engine::Container& container = *host_->AppContainer();
    auto gameSounds = container.Resolve<corvane::sound::GameSounds>();
    EXPECT_EQ(gameSounds, container.Resolve<game::bowhold::BowholdGameSounds>())
        << "one service under both contracts";
    auto view = container.Resolve<corvane::sound::SoundsView>();
    host_->Step(1.0 / 60.0);
    EXPECT_EQ(view->GetGameObject().GetScene(), &host_->Engine().GetWorld().PersistentScene());
    EXPECT_TRUE(view->Source().IsPlaying());
    // This compares pointers, so it relies on Load giving the same clip object for the same path.
    EXPECT_EQ(view->Source().clip, engine::AudioClip::Load("Sounds/Theme"));
    EXPECT_TRUE(view->Source().loop);
}

}  // namespace
