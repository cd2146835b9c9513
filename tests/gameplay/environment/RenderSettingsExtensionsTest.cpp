/*
 * Checks that render settings can be copied from the current environment and written back, whole
 * or group by group, without loss or side effects. The usual path is to apply `day`, take a
 * snapshot, apply `dusk` so that nothing of `day` remains, write the snapshot and list the fields
 * that deviate. The sun depends in addition on the snapshot's scene and a flag. Refused values
 * must leave the environment as it was, both for the whole setup and for the single writers tried.
 */
#include "gameplay/talvo/environment/RenderSettingsExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "EnvironmentFixture.h"

namespace {

using engine::RenderEnvironment;
using envtest::Differences;
using talvo::environment::RenderSettingsError;
using talvo::environment::RenderSettingsSetup;
namespace ext = talvo::environment::RenderSettingsExtensions;
using Strings = std::vector<std::string>;

class RenderSettingsExtensionsTest : public envtest::EnvironmentTest {};

TEST_F(RenderSettingsExtensionsTest, TheTwoEnvironmentsDifferInEveryField) {
    // Guards the other tests: a field with equal values in both environments could be lost or
    // overwritten unnoticed. A new field raises this number and the one in the writer test below.
    EXPECT_EQ(Differences(day, dusk).size(), 24u);
}

TEST_F(RenderSettingsExtensionsTest, ApplyingACopyRestoresEveryField) {
    RenderEnvironment::Apply(day);
    // The copy records the name of the active scene, which the fixture set to "Game"; the sun rule
    // below relies on it.
    std::unique_ptr<RenderSettingsSetup> snapshot = ext::CopyCurrentSettings();
    EXPECT_EQ(snapshot->SourceScene, "Game");
    RenderEnvironment::Apply(dusk);

    ext::UseRenderSettings(*snapshot, false);

    EXPECT_EQ(DifferencesFrom(day), Strings{});
}

TEST_F(RenderSettingsExtensionsTest, TwoSnapshotsAppliedInTurnEachLightTheSceneWhole) {
    RenderEnvironment::Apply(day);
    auto daySnapshot = ext::CopyCurrentSettings();
    RenderEnvironment::Apply(dusk);
    // Both snapshots exist before either is written, so one that merely pointed at the current
    // environment would show the wrong values here.
    auto duskSnapshot = ext::CopyCurrentSettings();

    ext::UseRenderSettings(*daySnapshot, false);
    EXPECT_EQ(DifferencesFrom(day), Strings{});
    ext::UseRenderSettings(*duskSnapshot, false);
    EXPECT_EQ(DifferencesFrom(dusk), Strings{});
}

TEST_F(RenderSettingsExtensionsTest, EmptyReferencesAreAppliedAsTheyAre) {
    RenderEnvironment::Apply(day);
    // A default setup holds no skybox, sun or reflection. Writing it must clear what `day` left
    // there and not treat an empty reference as "keep the old one"; it also shows that the
    // defaults pass the value checks.
    RenderSettingsSetup empty;
    ext::UseRenderSettings(empty, false);
    const RenderEnvironment& env = RenderEnvironment::Current();
    EXPECT_EQ(env.skybox, nullptr);
    EXPECT_FALSE(env.sun.IsAlive());
    EXPECT_EQ(env.customReflection, nullptr);
}

TEST_F(RenderSettingsExtensionsTest, TheSunIsKeptOnlyForASnapshotOfTheActiveSceneWhenAsked) {
    struct Case {
        const char* sourceScene;
        bool useSunSource;
        bool keepsCurrentSun;
    };
    // The current sun survives only if the flag is set and the snapshot comes from the active
    // scene "Game". In the first row everything becomes `day` except the sun, which is still that
    // of `dusk`, so "sun" is the one difference.
    const Case cases[] = {
        {"Game", true, true},
        {"Game", false, false},
        {"Level", true, false},
        {"Level", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sourceScene) + (c.useSunSource ? " using" : " not using"));
        RenderEnvironment::Apply(day);
        auto snapshot = ext::CopyCurrentSettings();
        // Overwrites the recorded scene, since a copy taken here would otherwise name "Game" in
        // every row.
        snapshot->SourceScene = c.sourceScene;
        RenderEnvironment::Apply(dusk);

        ext::UseRenderSettings(*snapshot, c.useSunSource);

        EXPECT_EQ(DifferencesFrom(day), c.keepsCurrentSun ? Strings{"sun"} : Strings{});
    }
}

TEST_F(RenderSettingsExtensionsTest, EachWriterWritesExactlyItsOwnFields) {
    struct Case {
        const char* writer;
        std::function<void(const RenderSettingsSetup&)> use;
        Strings written;
    };
    // The names in each row must follow the order in `Differences`, because the lists are compared
    // element by element. Together the rows cover all 24 fields, each of them once.
    const Case cases[] = {
        {"ambient",
         [](const RenderSettingsSetup& s) { ext::UseAmbientRenderSettings(s.ambientSettings); },
         {"ambientMode", "ambientSkyColor", "ambientEquatorColor", "ambientGroundColor",
          "ambientIntensity", "ambientLight", "ambientProbe"}},
        {"reflections",
         [](const RenderSettingsSetup& s) { ext::UseReflectionsSettings(s.reflectionsSettings); },
         {"customReflection", "reflectionIntensity", "reflectionBounces", "defaultReflectionMode",
          "defaultReflectionResolution"}},
        {"fog",
         [](const RenderSettingsSetup& s) { ext::UseFogRenderSettings(s.fogSettings); },
         {"fog", "fogStartDistance", "fogEndDistance", "fogMode", "fogColor", "fogDensity"}},
        {"halo",
         [](const RenderSettingsSetup& s) { ext::UseHaloSettings(s.haloSettings); },
         {"haloStrength"}},
        {"flare",
         [](const RenderSettingsSetup& s) { ext::UseFlareSettings(s.flareSettings); },
         {"flareStrength", "flareFadeSpeed"}},
        {"skybox",
         [](const RenderSettingsSetup& s) { ext::UseSkyboxMaterial(s.skybox); },
         {"skybox"}},
        {"sun", [](const RenderSettingsSetup& s) { ext::UseSunSource(s.sun); }, {"sun"}},
        {"shadows",
         [](const RenderSettingsSetup& s) { ext::UseShadowsColor(s.subtractiveShadowColor); },
         {"subtractiveShadowColor"}},
    };
    RenderEnvironment::Apply(day);
    auto daySnapshot = ext::CopyCurrentSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        RenderEnvironment::Apply(dusk);

        c.use(*daySnapshot);

        // The two checks complement each other: what differs from `dusk` is what was written, and
        // the rest must still differ from `day`. For fog, 6 fields change and 24 - 6 = 18 remain.
        EXPECT_EQ(Differences(RenderEnvironment::Current(), dusk), c.written);
        EXPECT_EQ(DifferencesFrom(day).size(), 24u - c.written.size());
    }
}

TEST_F(RenderSettingsExtensionsTest, BadValuesAreRefusedWithTheFieldNamedAndChangeNothing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* field;
        std::function<void(RenderSettingsSetup&)> spoil;
    };
    // Each row spoils one field, by a NaN, an infinity, a negative number, a zero resolution or an
    // enum value made by a cast. The rows reach into every group of settings, so checking a group
    // only when its turn to be written comes would leave earlier groups changed.
    const Case cases[] = {
        {"subtractiveShadowColor", [](auto& s) { s.subtractiveShadowColor.w = kInf; }},
        {"ambientMode", [](auto& s) { s.ambientSettings.ambientMode = engine::AmbientMode(9); }},
        {"ambientIntensity", [](auto& s) { s.ambientSettings.ambientIntensity = -1.0f; }},
        {"ambientProbe", [](auto& s) { s.ambientSettings.ambientProbe[26] = kNaN; }},
        {"reflectionBounces", [](auto& s) { s.reflectionsSettings.reflectionBounces = -1; }},
        {"defaultReflectionResolution",
         [](auto& s) { s.reflectionsSettings.defaultReflectionResolution = 0; }},
        {"fogEndDistance", [](auto& s) { s.fogSettings.fogEndDistance = kNaN; }},
        {"fogMode", [](auto& s) { s.fogSettings.fogMode = engine::FogMode(7); }},
        {"fogDensity", [](auto& s) { s.fogSettings.fogDensity = -0.5f; }},
        {"haloStrength", [](auto& s) { s.haloSettings.haloStrength = kInf; }},
        {"flareFadeSpeed", [](auto& s) { s.flareSettings.flareFadeSpeed = -3.0f; }},
    };
    RenderEnvironment::Apply(day);
    auto daySnapshot = ext::CopyCurrentSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh copy for each row keeps the faults from adding up, so the error can only concern
        // the field under test.
        RenderSettingsSetup spoilt = *daySnapshot;
        c.spoil(spoilt);
        // The spoilt setup otherwise holds the values of `day`, so even one field written before
        // the refusal shows up as a difference from `dusk`.
        RenderEnvironment::Apply(dusk);
        try {
            ext::UseRenderSettings(spoilt, false);
            ADD_FAILURE() << "accepted";
        } catch (const RenderSettingsError& e) {
            // The quotes belong to the searched text, so a longer field name that merely contains
            // this one does not match.
            EXPECT_NE(std::string(e.what()).find("'" + std::string(c.field) + "'"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(DifferencesFrom(dusk), Strings{});
    }
}

TEST_F(RenderSettingsExtensionsTest, AGroupWriterRefusesBadValuesAndChangesNothing) {
    RenderEnvironment::Apply(dusk);
    // `auto` copies the group out, so `fog` outlives the temporary snapshot.
    auto fog = ext::CopyCurrentSettings()->fogSettings;
    // Differs from the 20 of `dusk`, so a writer that stored this distance before noticing the bad
    // density would be caught.
    fog.fogStartDistance = 0.0f;
    fog.fogDensity = std::nanf("");
    EXPECT_THROW(ext::UseFogRenderSettings(fog), RenderSettingsError);
    EXPECT_THROW(ext::UseShadowsColor({std::nanf(""), 0.0f, 0.0f, 1.0f}), RenderSettingsError);
    EXPECT_EQ(DifferencesFrom(dusk), Strings{});
}

}  // namespace
