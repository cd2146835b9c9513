/*
 * Checks how a ParticlesPlaceholder spawns instances of a template under its own object and finds
 * or removes them again by id. Ids come from one counter shared between placeholders, while the
 * record of live instances belongs to the placeholder that spawned them. A spawn with a duration
 * also schedules its own removal as a tween, so the tests drive frames and watch the tween count,
 * the world and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "../../engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tweens.h"
#include "gameplay/talvo/player/ParticlesPlaceholder.h"

namespace {

using talvo::player::ParticlesPlaceholder;

class ParticlesPlaceholderTest : public enginetest::ManualEngineTest {
protected:
    std::shared_ptr<const engine::Template> sparks = engine::Template::FromObject(
        nlohmann::json::parse(R"({"name": "Sparks", "position": [0, 0.5, 0]})"),
        "Particles/Sparks.json");

    ParticlesPlaceholder* Placeholder(const char* name, float x) {
        engine::GameObject* object = world.CreateObject(name);
        object->GetTransform().SetPosition({x, 0, 0});
        return object->AddComponent<ParticlesPlaceholder>();
    }
};

TEST_F(ParticlesPlaceholderTest, TwoPlaceholdersSpawningAlternatelyCountOnFromOneCounter) {
    ParticlesPlaceholder* left = Placeholder("Left", -1);
    ParticlesPlaceholder* right = Placeholder("Right", 1);
    // The first id is taken as it comes and later ones are compared relative to it, because the
    // shared counter may already have moved on in an earlier test.
    const auto first = left->SpawnParticles(*sparks);
    EXPECT_EQ(right->SpawnParticles(*sparks), first + 1);
    EXPECT_EQ(left->SpawnParticles(*sparks), first + 2);
    EXPECT_EQ(right->SpawnParticles(*sparks), first + 3);
    engine::GameObject* instance = left->GetParticles(first);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetParent(), &left->GetGameObject());
    // The placeholder stands at x = -1 and the template's own position is {0, 0.5, 0}, which adds
    // up to {-1, 0.5, 0} in the world.
    EXPECT_EQ(instance->GetTransform().Position(), engine::Vec3(-1, 0.5f, 0))
        << "the template's local placement is kept under the placeholder";
    EXPECT_EQ(right->GetParticles(first), nullptr) << "ids are per placeholder records";
}

TEST_F(ParticlesPlaceholderTest, UnknownIdIsLoggedAndRemovesNothing) {
    ParticlesPlaceholder* placeholder = Placeholder("Hand", 0);
    const auto id = placeholder->SpawnParticles(*sparks);
    EXPECT_EQ(placeholder->GetParticles(id + 1000), nullptr);
    EXPECT_TRUE(
        log.Sink().Contains(engine::LogLevel::Error,
                            "There's no particles instance with id: " + std::to_string(id + 1000)));
    EXPECT_FALSE(placeholder->RemoveParticles(id + 1000));
    EXPECT_TRUE(placeholder->RemoveParticles(id));
    EXPECT_FALSE(placeholder->RemoveParticles(id)) << "an id is forgotten once removed";
    Frame();
    EXPECT_EQ(world.Find("Sparks"), nullptr);
}

TEST_F(ParticlesPlaceholderTest, TimedParticlesGoAfterTheirDurationOfRealTime) {
    ParticlesPlaceholder* placeholder = Placeholder("Hand", 0);
    engine.GetTime().timeScale = 0.0f;
    const auto id = placeholder->SpawnParticles(*sparks, 0.1f);
    // The 0.1 s must not be over after three frames but must be over after eight, so both frame
    // counts depend on the fixed step of the test engine.
    Frames(3);
    EXPECT_NE(placeholder->GetParticles(id), nullptr) << "paused game time does not matter";
    Frames(5);
    EXPECT_FALSE(placeholder->RemoveParticles(id));
    EXPECT_EQ(world.Find("Sparks"), nullptr);
}

TEST_F(ParticlesPlaceholderTest, DestroyedPlaceholderCancelsItsTimedRemovals) {
    ParticlesPlaceholder* placeholder = Placeholder("Hand", 0);
    placeholder->SpawnParticles(*sparks, 0.1f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    world.Destroy(&placeholder->GetGameObject());
    Frame();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "killed before its time came";
    EXPECT_EQ(world.Find("Sparks"), nullptr);
    // Eight frames outlast this duration in the test above, so ten more give a removal that
    // survived its placeholder time to run and leave a log entry.
    Frames(10);
    EXPECT_TRUE(log.Sink().Entries().empty());
}

}  // namespace
