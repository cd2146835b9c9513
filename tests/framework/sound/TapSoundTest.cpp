/*
 * Clicks real buttons and toggles that carry tap or vibration components and checks what comes
 * out: the clip on the one-shot object and the calls logged by the rumble device. The constructor
 * starts the module with a tap clip, so tests go straight to MakeControl, which builds the object,
 * injects it and runs a frame. The last test leaves the controls out and looks for the logged
 * errors.
 */
#include "framework/corvane/sound/TapSound.h"

#include <gtest/gtest.h>

#include <functional>

#include "SoundModuleFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/corvane/sound/TapVibrationButton.h"

namespace {

using corvane::sound::Audio;

class TapSoundTest : public soundtest::SoundModuleTest {
protected:
    TapSoundTest() {
        corvane::sound::SoundSettings withTap = soundtest::QuietSettings();
        // The quiet settings have an empty tap clip, so one is named here for the taps to be
        // heard.
        withTap.tap = Audio{.clip = "Sounds/Tap"};
        Start(withTap);
    }

    /// A new object with `C` added on it by `add`, injected, past its first frame.
    template <typename Control>
    Control& MakeControl(const std::function<void(engine::GameObject&)>& add) {
        engine::GameObject* object = world.CreateObject("Control");
        auto* control = object->AddComponent<Control>();
        // Runs after the control is added, so the component under test finds a Button or Toggle
        // already on its object.
        add(*object);
        container->InjectGameObject(*object);
        Frame();
        return *control;
    }

    // Gives null unless exactly one one-shot is alive, so a match also proves that no second sound
    // was started.
    const engine::AudioClip* HeardClip() const {
        auto shots = OneShots();
        return shots.size() == 1 ? shots[0]->GetComponent<engine::AudioSource>()->clip.get()
                                 : nullptr;
    }
};

TEST_F(TapSoundTest, AButtonOrToggleTapsOnEveryUse) {
    auto& button = MakeControl<engine::Button>(
        [](engine::GameObject& o) { o.AddComponent<corvane::sound::TapSoundButton>(); });
    button.OnPointerClick({});
    // Clips are compared by address, which relies on Load handing out the same object for the same
    // name.
    EXPECT_EQ(HeardClip(), engine::AudioClip::Load("Sounds/Tap").get());
    EXPECT_EQ(rumble.calls.size(), 1u);
    // Lets the first tap finish. If it were still alive, the next click would make two one-shots
    // and HeardClip would return null.
    Frames(30);

    auto& toggle = MakeControl<engine::Toggle>([](engine::GameObject& o) {
        o.AddComponent<corvane::sound::TapSoundToggle>()->overrideSound =
            Audio{.clip = "Sounds/ArrowStuck"};
    });
    toggle.OnPointerClick({});
    EXPECT_EQ(HeardClip(), engine::AudioClip::Load("Sounds/ArrowStuck").get());
    EXPECT_EQ(rumble.calls.size(), 2u);
}

TEST_F(TapSoundTest, EachVibrationButtonPlaysItsOwnVibration) {
    corvane::sound::AdvancedVibration pattern;
    // The first list ends at 0.3, the length in seconds expected from both components that play
    // this pattern.
    pattern.rumbleWaveFormAsset = {{0.0f, 0.3f}, {0.0f, 1.0f}, {0.0f, 1.0f}};
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> add;
        float seconds;
    };
    const Case cases[] = {
        {"preset",
         [](engine::GameObject& o) {
             o.AddComponent<corvane::sound::PresetVibrationButton>()->vibrationType =
                 engine::HapticPreset::Failure;
         },
         0.3f},
        {"continuous",
         [](engine::GameObject& o) {
             o.AddComponent<corvane::sound::ContinuousVibrationButton>()->vibrationSetup = {
                 {0.7f, 0.2f}, 0.6f};
         },
         0.6f},
        {"advanced",
         [&](engine::GameObject& o) {
             o.AddComponent<corvane::sound::AdvancedVibrationButton>()->vibrationSetup = pattern;
         },
         0.3f},
        {"configurable",
         [&](engine::GameObject& o) {
             o.AddComponent<corvane::sound::ConfigurableVibrationButton>()->vibrationSetup =
                 pattern;
         },
         0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& button = MakeControl<engine::Button>(c.add);
        // Drops whatever was logged by earlier cases or while the control was set up, leaving the
        // rumbles of this click.
        rumble.calls.clear();
        button.OnPointerClick({});
        Frame();
        ASSERT_FALSE(rumble.calls.empty());
        // Lengths identify the vibration here, and the last logged call is the one compared.
        EXPECT_FLOAT_EQ(rumble.calls.back().seconds, c.seconds);
        // The fixture has a tap clip configured, so an unwanted tap would show up as a one-shot.
        EXPECT_TRUE(OneShots().empty()) << "a vibration button makes no sound";
    }
}

TEST_F(TapSoundTest, ControlsMissingTheirButtonOrToggleSaySo) {
    engine::GameObject* object = world.CreateObject("Bare");
    object->AddComponent<corvane::sound::TapSoundButton>();
    object->AddComponent<corvane::sound::TapSoundToggle>();
    object->AddComponent<corvane::sound::PresetVibrationButton>();
    container->InjectGameObject(*object);
    // The missing controls are reported in the log by the end of this frame, and nothing is
    // thrown.
    Frame();
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "has no Button on its object"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "has no Toggle on its object"));
}

}  // namespace
