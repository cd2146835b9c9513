/*
 * Checks how resource paths become files and how JSON becomes typed settings. The structs below
 * list their fields in `Describe`, and the loader fills a default-constructed object from the JSON
 * through that list. The tests then look at the filled values, the sharing of loaded settings
 * through the cache, and the text of the errors, which has to lead to the file and the field at
 * fault.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ResourceFixtures.h"

namespace {

using engine::Resources;
using enginetest::ResourceTest;

enum class Mode { Slow, Fast };
constexpr engine::EnumName<Mode> kModeNames[] = {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}};
// The argument's value is unused; its type picks the overload, so another enum can have an
// `EnumNames` of its own. These names are also the choices listed in the error for an unknown
// value.
std::span<const engine::EnumName<Mode>> EnumNames(Mode) {
    return kModeNames;
}

// Has no `EnumNames`, unlike `Mode`, so it covers enums without a name table: the last test reads
// the number 1 as `Mid`.
enum class Rank { Low, Mid, High };

struct Wave {
    int count = 1;
    float delay = 2.0f;
    // Hands each JSON name with its member pointer to the visitor `f`. A member left out here
    // would not be filled, and its key would count as unknown.
    template <typename F>
    static void Describe(F& f) {
        f.Field("count", &Wave::count);
        f.Field("delay", &Wave::delay);
    }
};

struct Area {
    engine::Vec2 min{0.0f};
    engine::Vec2 max{1.0f};
    template <typename F>
    static void Describe(F& f) {
        f.Field("min", &Area::min);
        f.Field("max", &Area::max);
    }
};

struct TestSettings {
    float speed = 1.0f;
    int count = 1;
    // A default unlike the usual 0 or 1, so the loading test can tell a kept default from a zeroed
    // field.
    int64_t budget = 99;
    bool enabled = true;
    std::string label = "none";
    Mode mode = Mode::Slow;
    Rank rank = Rank::Low;
    engine::Vec3 offset{0.0f};
    engine::Quat turn{1, 0, 0, 0};
    engine::Quat exact{1, 0, 0, 0};
    std::vector<std::string> tags;
    std::vector<Wave> waves;
    Area bounds;
    template <typename F>
    static void Describe(F& f) {
        f.Field("speed", &TestSettings::speed);
        f.Field("count", &TestSettings::count);
        f.Field("budget", &TestSettings::budget);
        f.Field("enabled", &TestSettings::enabled);
        f.Field("label", &TestSettings::label);
        f.Field("mode", &TestSettings::mode);
        f.Field("rank", &TestSettings::rank);
        f.Field("offset", &TestSettings::offset);
        f.Field("turn", &TestSettings::turn);
        f.Field("exact", &TestSettings::exact);
        f.Field("tags", &TestSettings::tags);
        f.Field("waves", &TestSettings::waves);
        f.Field("bounds", &TestSettings::bounds);
    }
};

TEST_F(ResourceTest, ResolvesPathsWithoutExtensionUnderTheRoot) {
    EXPECT_EQ(Resources::Root(), BOWHOLD_TEST_ASSETS);
    EXPECT_TRUE(Resources::Exists("Settings/TestSettings"));
    EXPECT_FALSE(Resources::Exists("Settings/Nothing"));
    EXPECT_FALSE(Resources::Exists(""));
    EXPECT_EQ(Resources::FileName("Settings/TestSettings"), "Settings/TestSettings.json");
    EXPECT_NE(Resources::LoadText("Settings/TestSettings").find("\"north\""), std::string::npos);
    EXPECT_EQ(Resources::LoadJson("Settings/TestSettings")["count"], 7);
}

TEST_F(ResourceTest, MissingFileNamesTheFile) {
    std::string message = ErrorOf([] { Resources::LoadText("Settings/Nothing"); });
    EXPECT_NE(message.find("Settings/Nothing.json"), std::string::npos) << message;
}

TEST_F(ResourceTest, SettingsFillDescribedFieldsAndKeepDefaultsOfMissingOnes) {
    auto s = Resources::LoadSettings<TestSettings>("Settings/TestSettings");
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_EQ(s->count, 7);
    EXPECT_EQ(s->budget, 99);
    EXPECT_TRUE(s->enabled);
    EXPECT_EQ(s->label, "north");
    EXPECT_EQ(s->mode, Mode::Fast);
    EXPECT_EQ(s->rank, Rank::High);
    EXPECT_EQ(s->offset, engine::Vec3(1, 2, 3));
    // The rotation is computed in floats, so its effect on a vector is compared approximately,
    // while `exact` must match component for component.
    EXPECT_TRUE(engine::ApproxEqual(s->turn * engine::kForward, engine::kRight));
    EXPECT_EQ(s->exact, engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(s->tags, (std::vector<std::string>{"a", "b"}));
    // Stops the test here on a wrong size, since the next lines index both elements.
    ASSERT_EQ(s->waves.size(), 2u);
    EXPECT_EQ(s->waves[0].count, 3);
    EXPECT_FLOAT_EQ(s->waves[0].delay, 2.0f);
    EXPECT_FLOAT_EQ(s->waves[1].delay, 0.5f);
    EXPECT_EQ(s->bounds.max, engine::Vec2(4, 5));
    // A key that `TestSettings` does not describe is only a warning; the values above were still
    // loaded.
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning,
                                    "Settings/TestSettings.json: field 'comment'"));
}

TEST_F(ResourceTest, SettingsAreSharedUntilTheCacheIsCleared) {
    auto first = Resources::LoadSettings<TestSettings>("Settings/TestSettings");
    EXPECT_EQ(Resources::LoadSettings<TestSettings>("Settings/TestSettings"), first);
    Resources::ClearCache();
    // The first result is still held here, so the reload is compared with a live object and has to
    // be a separate one.
    EXPECT_NE(Resources::LoadSettings<TestSettings>("Settings/TestSettings"), first);
}

TEST_F(ResourceTest, BadSettingsNameTheFileAndTheField) {
    // Each message is searched for as a part of the whole error, so a case may give just the piece
    // it is about. Indices in field paths count from zero: `waves[1].count` is in the second wave.
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"Bad/WrongType", "Bad/WrongType.json: field 'speed': expected a number (found string)"},
        {"Bad/NestedWrong", "Bad/NestedWrong.json: field 'waves[1].count': expected an integer"},
        {"Bad/BadEnum", "field 'mode': unknown value 'Medium' (expected one of Slow, Fast)"},
        {"Bad/ShortVector", "field 'offset': expected an array of 3 numbers"},
        {"Bad/IntRange", "field 'count': out of range"},
        {"Bad/Malformed", "Bad/Malformed.json: malformed JSON"},
        {"Bad/NotObject", "Bad/NotObject.json: expected an object (found array)"},
        {"Bad/Missing", "Bad/Missing.json"},
    };
    for (const auto& c : cases) {
        std::string message = ErrorOf([&] { Resources::LoadSettings<TestSettings>(c.path); });
        EXPECT_NE(message.find(c.message), std::string::npos) << c.path << ": " << message;
    }
}

// Reading is all or nothing. Here `count` and `label` are valid and described before `tags`, yet
// the number 3 at `tags[1]` must leave them at 1 and "none" rather than 4 and "x".
TEST_F(ResourceTest, ReadFieldsLeavesTheTargetUnchangedOnError) {
    TestSettings target;
    auto json = nlohmann::json::parse(R"({"count": 4, "label": "x", "tags": ["a", 3]})");
    std::string message = ErrorOf([&] { engine::ReadFields(target, json, "Configs/test"); });
    EXPECT_NE(message.find("Configs/test: field 'tags[1]': expected a string"), std::string::npos)
        << message;
    EXPECT_EQ(target.count, 1);
    EXPECT_EQ(target.label, "none");

    engine::ReadFields(target, nlohmann::json::parse(R"({"count": 4, "rank": 1})"), "Configs/test");
    EXPECT_EQ(target.count, 4);
    EXPECT_EQ(target.rank, Rank::Mid);
}

}  // namespace
