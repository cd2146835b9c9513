/*
 * Checks which game event leads to which sound. Events come from the signal bus, from the start
 * and end of the bow's drag input, and from attacks on the castle. After each one the test takes
 * the spy's record and compares it with the expected sound, so extra sounds fail as well.
 */
#include "game/bowhold/sounds/GameSoundEvents.h"

#include <gtest/gtest.h>

#include <functional>

#include "GameSoundsFixture.h"
#include "engine/core/GameObject.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace {

using game::bowhold::GameSound;
using Strings = std::vector<std::string>;

class GameSoundEventsTest : public gamesoundtest::GameSoundsTest {
protected:
    // Built before the test body, so the listeners are in place when the first event is raised.
    GameSoundEventsTest() { Build(); }

    /// A level view whose castle has a defence of 100 health, shown by the level provider.
    game::bowhold::CastleDefence& PlaceLevel() {
        engine::GameObject* castleObject = world.CreateObject("Castle");
        castleObject->AddComponent<talvo::damage::DamageHandler>();
        auto* defence = castleObject->AddComponent<game::bowhold::CastleDefence>();
        auto* castle = castleObject->AddComponent<game::bowhold::Castle>();
        castle->Defence = defence;
        auto* view = world.CreateObject("Level")->AddComponent<game::bowhold::LevelView>();
        view->Inject(bus);
        view->WatchCastle(*castle);
        // Replaces the level the provider held before. The earlier castle stays in the world and
        // can still be hit, which the test of the next level relies on.
        levels->level = view;
        return *defence;
    }

    static void Hit(game::bowhold::CastleDefence& defence) {
        talvo::damage::InitialAttack attack;
        // Three hits of 10 on the first castle take 30 of its 100 health, so it survives the whole
        // test.
        attack.Damage = 10;
        defence.InitialAffectWith(attack);
    }
};

TEST_F(GameSoundEventsTest, EachAnnouncedEventPlaysItsSound) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        GameSound sound;
    };
    // The order of the last two matters: releasing makes a sound only after a drag has started, so
    // the drawn bow must come first.
    const Case cases[] = {
        {"an enemy died", [&] { bus->Fire(game::bowhold::EnemyDied{"EnemyMelee"}); },
         GameSound::EnemyDeath},
        {"the level is won", [&] { bus->Fire(game::levelbased::LevelCompleting{}); },
         GameSound::Win},
        {"the level is lost", [&] { bus->Fire(game::levelbased::LevelFailing{}); },
         GameSound::Lose},
        {"the bow is drawn", [&] { input->OnStart.Invoke(); }, GameSound::BowDraw},
        {"the volley leaves", [&] { input->OnEnd.Invoke(); }, GameSound::BowRelease},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise();
        EXPECT_EQ(spy->Take(), Strings{Heard(c.sound)});
        Frames(100);  // past every interval and voice
    }
    // None of the events above may start the theme; loading the game scene does.
    EXPECT_TRUE(spy->theme.empty());
    bus->Fire(game::flow::GameSceneLoaded{});
    EXPECT_EQ(spy->theme, engine::AudioClip::Load("Sounds/Theme")->GetName());
}

TEST_F(GameSoundEventsTest, OnlyTheEndOfADragReleasesTheBow) {
    input->OnEnd.Invoke();
    EXPECT_TRUE(spy->Take().empty()) << "no drag began";
    input->OnStart.Invoke();
    // Throws away the draw sound, so the final check sees releases alone.
    spy->Take();
    Frames(20);
    input->OnEnd.Invoke();
    Frames(20);
    // The drag ended with the previous call, so this second end must add nothing.
    input->OnEnd.Invoke();
    EXPECT_EQ(spy->Take(), Strings{Heard(GameSound::BowRelease)})
        << "a drag cut off and then released shoots once";
}

TEST_F(GameSoundEventsTest, TheCastleOfTheStartedLevelSoundsItsHits) {
    game::bowhold::CastleDefence& first = PlaceLevel();
    Hit(first);
    EXPECT_TRUE(spy->Take().empty()) << "the level has not started";
    // The castle is picked up when the level starts, not when it is placed, which is why the hit
    // before this was silent.
    bus->Fire(game::levelbased::LevelStarted{});
    Hit(first);
    EXPECT_EQ(spy->Take(), Strings{Heard(GameSound::CastleHit)});

    // The next level brings another castle; the old one is not heard any more.
    game::bowhold::CastleDefence& second = PlaceLevel();
    // Starting again has to move the listening from the first castle to the second, not add to it.
    bus->Fire(game::levelbased::LevelStarted{});
    Frames(50);
    Hit(first);
    EXPECT_TRUE(spy->Take().empty());
    Hit(second);
    EXPECT_EQ(spy->Take(), Strings{Heard(GameSound::CastleHit)});
}

TEST_F(GameSoundEventsTest, ALevelWithoutACastleStartsQuietly) {
    // No level was placed, so the start must cope with finding no castle and play nothing.
    bus->Fire(game::levelbased::LevelStarted{});
    EXPECT_TRUE(spy->Take().empty());
}

}  // namespace
