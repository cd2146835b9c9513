/*
 * Drives the settings toggles through real pointer clicks and checks that a click reaches four
 * places: the setting held by the service, the text in the preference store, the mixer channel and
 * the SettingsChanged signal. MakeToggle builds a control bound to one setting, and Setting reads
 * that setting back from the services, so control and setting are compared independently. Tests
 * must call Start first, because MakeToggle injects from the container it builds. One table of
 * plain and inverted cases feeds the first two tests.
 */
#include "framework/corvane/sound/SettingsToggle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "SoundModuleFixture.h"
#include "engine/ui/Toggle.h"
#include "framework/corvane/sound/Sounds.h"

namespace {

using corvane::sound::SettingsChanged;
using corvane::sound::SettingsType;
using corvane::sound::Sounds;

class SettingsToggleTest : public soundtest::SoundModuleTest {
protected:
    /// A toggle with the settings toggle of `type` on its object, injected, past its first frame.
    engine::Toggle& MakeToggle(SettingsType type, bool inverted) {
        engine::GameObject* object = world.CreateObject("Toggle");
        auto* toggle = object->AddComponent<engine::Toggle>();
        corvane::sound::SettingsToggle* settings = nullptr;
        switch (type) {
            case SettingsType::Sound:
                settings = object->AddComponent<corvane::sound::SoundSettingsToggle>();
                break;
            case SettingsType::Music:
                settings = object->AddComponent<corvane::sound::MusicSettingsToggle>();
                break;
            case SettingsType::Vibration:
                settings = object->AddComponent<corvane::sound::VibroSettingsToggle>();
                break;
            case SettingsType::Analytics:
                // Throwing here keeps `settings` from still being null when `inverted` is written
                // below.
                throw std::invalid_argument("the sound fixture has no usage record setting");
        }
        // Set before injection and the first frame, so that it is in place when the control first
        // shows the setting.
        settings->inverted = inverted;
        container->InjectGameObject(*object);
        Frame();
        return *toggle;
    }

    bool Setting(SettingsType type) {
        switch (type) {
            case SettingsType::Sound:
                return Sounds().SoundsEnabled();
            case SettingsType::Music:
                return Sounds().MusicEnabled();
            case SettingsType::Vibration:
                // Leaves the switch for the return below it, which reads the vibration setting.
                break;
            case SettingsType::Analytics:
                throw std::invalid_argument("the sound fixture has no usage record setting");
        }
        return Vibrations().Enabled();
    }
};

// `channel` is null for vibrations, which have no mixer level to check.
struct ToggleCase {
    SettingsType type;
    const char* key;
    const char* channel;
    bool inverted;
};

const ToggleCase kToggleCases[] = {
    {SettingsType::Sound, "local:sound", "sound", false},
    {SettingsType::Music, "local:music", "music", false},
    {SettingsType::Vibration, "local:vibrations", nullptr, false},
    {SettingsType::Sound, "local:sound", "sound", true},
    {SettingsType::Music, "local:music", "music", true},
    {SettingsType::Vibration, "local:vibrations", nullptr, true},
};

TEST_F(SettingsToggleTest, ASwitchWritesTheSettingAppliesItAndAnnouncesIt) {
    for (const ToggleCase& c : kToggleCases) {
        SCOPED_TRACE(testing::Message() << c.key << (c.inverted ? " inverted" : ""));
        // The store file carries over between cases. Each case ends with its setting on again, so
        // the inverted sound case also starts from "True".
        Start();
        std::optional<SettingsChanged> fired;
        // Subscribed before the toggle exists, so a signal sent while the control is first being
        // set up would be caught.
        auto listening = container->Resolve<engine::SignalBus>()->Subscribe<SettingsChanged>(
            [&](const SettingsChanged& s) { fired = s; });
        engine::Toggle& toggle = MakeToggle(c.type, c.inverted);
        EXPECT_EQ(toggle.IsOn(), !c.inverted) << "the setting starts on";
        EXPECT_FALSE(fired) << "showing the setting changes nothing";

        // An inverted control goes from off to on here while its setting goes from on to off.
        toggle.OnPointerClick({});
        EXPECT_FALSE(Setting(c.type));
        EXPECT_EQ(store->GetString(c.key), "False");
        if (c.channel != nullptr)
            EXPECT_EQ(Channel(c.channel), Sounds::MinVolume);
        ASSERT_TRUE(fired);
        EXPECT_EQ(fired->type, c.type);
        EXPECT_FALSE(fired->state);

        toggle.OnPointerClick({});
        EXPECT_TRUE(Setting(c.type));
        EXPECT_EQ(store->GetString(c.key), "True");
        if (c.channel != nullptr)
            EXPECT_EQ(Channel(c.channel), 0.0f);
        // `fired` still holds the first signal's false unless a second one arrived, so this also
        // proves the second click was announced.
        EXPECT_TRUE(fired->state);
    }
}

TEST_F(SettingsToggleTest, TheNextStartShowsWhatThePlayerChose) {
    for (const ToggleCase& c : kToggleCases) {
        SCOPED_TRACE(testing::Message() << c.key << (c.inverted ? " inverted" : ""));
        store.reset();
        // The case before left its setting off. Without the removal the inverted sound case would
        // start off, and its click would turn sound on.
        std::filesystem::remove(folder / "prefs.json");
        Start();
        MakeToggle(c.type, c.inverted).OnPointerClick({});
        Start();
        EXPECT_FALSE(Setting(c.type)) << "the stored choice beats the defaults";
        if (c.channel != nullptr)
            EXPECT_EQ(Channel(c.channel), Sounds::MinVolume);
        // With the setting off, a plain control shows off and an inverted one shows on, which is
        // the value of `inverted` itself.
        EXPECT_EQ(MakeToggle(c.type, c.inverted).IsOn(), c.inverted);
    }
}

TEST_F(SettingsToggleTest, AToggleWithoutAToggleControlSaysSo) {
    Start();
    engine::GameObject* object = world.CreateObject("Bare");
    object->AddComponent<corvane::sound::SoundSettingsToggle>();
    container->InjectGameObject(*object);
    Frame();
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "has no Toggle on its object"));
}

}  // namespace
