/*
 * Checks the limits on repeated game sounds: copies at once, time between copies and pitch range.
 * Tests write the limits into soundData, call Play and count the spy's shots. Limits may change
 * after Build, but clip names are set before it because Build checks them.
 */
#include "game/bowhold/sounds/BowholdGameSounds.h"

#include <gtest/gtest.h>

#include <set>

#include "GameSoundsFixture.h"
#include "engine/audio/AudioError.h"

namespace {

using game::bowhold::GameSound;

class BowholdGameSoundsTest : public gamesoundtest::GameSoundsTest {
protected:
    /// The stuck-arrow sound (0.2 s) with `voices` copies at most, `interval` seconds apart.
    void Cap(int voices, float interval) {
        soundData->arrowStuck.maxVoices = voices;
        soundData->arrowStuck.minInterval = interval;
        soundData->arrowStuck.minPitch = 0.8f;
        soundData->arrowStuck.maxPitch = 1.2f;
    }
};

TEST_F(BowholdGameSoundsTest, AVolleyLandingAtOnceIsHeardAsAFewVariedCopies) {
    struct Case {
        const char* name;
        int voices;
        float interval;
        /// Copies heard after twenty arrows in one frame, then after two more in each of the
        /// next five frames of 0.02 s (all within the clip's length).
        size_t atOnce;
        size_t afterwards;
    };
    // With 0.03 s spacing and 0.02 s frames, copies start at 0, 0.04 and 0.08 s, making 3. A cap
    // of 2 refuses the one at 0.08 s, as the first copy is still sounding.
    const Case cases[] = {
        {"capped only", 3, 0.0f, 3, 3},
        {"spaced only", 20, 0.03f, 1, 3},
        {"spaced and capped", 2, 0.03f, 1, 2},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cap(c.voices, c.interval);
        for (int i = 0; i < 20; ++i)
            sounds->Play(GameSound::ArrowStuck);
        EXPECT_EQ(spy->shots.size(), c.atOnce);
        for (int frame = 0; frame < 5; ++frame) {
            Frame(0.02);
            for (int i = 0; i < 2; ++i)
                sounds->Play(GameSound::ArrowStuck);
        }
        ASSERT_EQ(spy->shots.size(), c.afterwards);
        std::set<float> pitches;
        for (const auto& shot : spy->shots) {
            EXPECT_GE(shot.pitch, 0.8f);
            EXPECT_LE(shot.pitch, 1.2f);
            pitches.insert(shot.pitch);
        }
        // A set drops equal values, so the sizes match only if no pitch repeats.
        EXPECT_EQ(pitches.size(), spy->shots.size()) << "each copy at its own pitch";
        spy->shots.clear();
        // Once the copies have ended the sound plays again.
        Frames(20, 0.02);
        // Twenty frames make 0.4 s, longer than the 0.2 s clip even when pitch 0.8 stretches it to
        // 0.25 s.
        EXPECT_TRUE(sounds->Play(GameSound::ArrowStuck));
        Frames(20, 0.02);
        spy->shots.clear();
    }
}

TEST_F(BowholdGameSoundsTest, TheCapsOfOneEventLeaveTheOthersAlone) {
    Cap(1, 1.0f);
    Build();
    EXPECT_TRUE(sounds->Play(GameSound::ArrowStuck));
    EXPECT_FALSE(sounds->Play(GameSound::ArrowStuck));
    EXPECT_TRUE(sounds->Play(GameSound::ArrowHit));
    EXPECT_TRUE(sounds->Play(GameSound::EnemyDeath));
}

TEST_F(BowholdGameSoundsTest, AnEventWithoutAClipIsSilentAndTakesNoVoice) {
    // An empty clip name is accepted by Build and makes Play return false, unlike a name that
    // cannot be found, which throws.
    soundData->explosion.clip.clear();
    Build();
    EXPECT_FALSE(sounds->Play(GameSound::Explosion));
    EXPECT_TRUE(spy->shots.empty());
}

TEST_F(BowholdGameSoundsTest, AnEventClipThatIsNotThereFailsTheStart) {
    soundData->castleHit.clip = "Sounds/NoSuchClip";
    try {
        Build();
        FAIL() << "the start went through";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Sounds/NoSuchClip"), std::string::npos) << e.what();
    }
}

}  // namespace
