/*
 * Lets the bot win a level in the real program and checks how many copies of each sound were alive
 * at one time. The constructor hooks Note to the engine's beforeFrame event, so the samples are
 * taken while the test steps the host. Note also listens for the completing level, which sets won_
 * and ends the test's wait. The test then holds the peaks in most_ against the voice caps in the
 * settings, and the destructor fails it for any error logged on the way.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "../../TempFolder.h"
#include "app/GameHost.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/sound/SoundObject.h"
#include "framework/corvane/sound/SoundsView.h"
#include "game/bowhold/sounds/BowholdSoundSettings.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

using game::bowhold::GameSound;

/// The real program on the manual clock with the bot playing the first level; every frame
/// notes the one-shots alive, by clip.
class SoundsInBattleTest : public ::testing::Test {
protected:
    SoundsInBattleTest() {
        // Set before the host is made, so that what it loads comes from the shipped assets.
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        app::HostOptions options;
        options.manualClock = true;
        options.dataFolder = folder_.Path().string();
        options.seed = 3;
        options.autoplay.enabled = true;
        options.buildHeadlessFrames = false;
        host_ = std::make_unique<app::GameHost>(options);
        watch_ = host_->Engine().beforeFrame.Subscribe([this] { Note(); });
    }
    ~SoundsInBattleTest() override {
        for (const auto& entry : log_.Sink().Entries())
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }

    void Note() {
        engine::Container* container = host_->AppContainer();
        // Early frames can come before the container is built; there is nothing to sample then.
        if (container == nullptr || !container->IsBuilt())
            return;
        // Subscribes on the first frame with a built container and skips it afterwards; without
        // the check a new subscription would be made every frame.
        if (!completing_.IsActive()) {
            completing_ =
                container->Resolve<engine::SignalBus>()
                    ->Subscribe<game::levelbased::LevelCompleting>(
                        [this](const game::levelbased::LevelCompleting&) { won_ = true; });
        }
        auto view = container->Resolve<corvane::sound::SoundsView>();
        std::map<std::string, size_t> now;
        for (auto* shot :
             view->GetGameObject().GetComponentsInChildren<corvane::sound::SoundObject>())
            ++now[shot->GetComponent<engine::AudioSource>()->clip->GetName()];
        // Merges this frame's counts into the peaks: two copies in one frame, three in the next
        // and none later leave 3.
        for (const auto& [clip, count] : now)
            most_[clip] = std::max(most_[clip], count);
    }

    std::string Name(const std::string& path) const {
        return engine::AudioClip::Load(path)->GetName();
    }

    // Declared first, so the capture begins before the host exists. The destructor body reads the
    // entries before any member is destroyed.
    engine::ScopedLogCapture log_;
    testsupport::TempFolder folder_;
    std::unique_ptr<app::GameHost> host_;
    // Both subscriptions call back into this object. Being declared after host_, they are released
    // before it.
    engine::Subscription watch_;
    engine::Subscription completing_;
    bool won_ = false;
    /// The most copies of each clip heard at once.
    std::map<std::string, size_t> most_;
};

TEST_F(SoundsInBattleTest, AWonLevelSoundsItsEventsWithinTheirVoiceCaps) {
    ASSERT_TRUE(host_->RunUntil([&] { return won_; }, 60 * 120));
    // Half a second more of game time, so that sounds started by the win itself are alive when
    // Note samples.
    for (int i = 0; i < 30; ++i)
        host_->Step(1.0 / 60.0);
    const auto settings = engine::Resources::LoadSettings<game::bowhold::BowholdSoundSettings>(
        "Settings/BowholdSoundSettings");
    for (GameSound sound : {GameSound::BowDraw, GameSound::BowRelease, GameSound::ArrowHit,
                            GameSound::ArrowStuck, GameSound::EnemyDeath, GameSound::Win}) {
        const auto& clip = settings->Of(sound);
        SCOPED_TRACE(clip.clip);
        // The peaks are keyed by clip name while the settings hold a path, hence Name. Using find
        // keeps an unheard clip from passing as a count of zero, which would satisfy any cap.
        const auto heard = most_.find(Name(clip.clip));
        ASSERT_NE(heard, most_.end()) << "never heard";
        EXPECT_LE(heard->second, static_cast<size_t>(clip.maxVoices));
    }
}

}  // namespace
