/*
 * Checks that the vibration setting gates all four forms of Impact and that a stored choice beats
 * the default given to ApplySettings. The service runs over the real haptics layer, whose device
 * is replaced by one that merely counts calls. A test applies the settings, requests impacts and
 * compares the count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TempFolder.h"
#include "engine/ManualEngine.h"
#include "engine/di/Container.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/sound/Vibrations.h"

namespace {

struct VibrationsRumbleLog {
    int calls = 0;
};

class VibrationsFakeRumble : public engine::IRumbleDevice {
public:
    explicit VibrationsFakeRumble(VibrationsRumbleLog& log) : log_(&log) {}
    void Rumble(float, float, float) override { ++log_->calls; }

private:
    VibrationsRumbleLog* log_;
};

class VibrationsTest : public enginetest::ManualEngineTest {
protected:
    VibrationsTest() {
        container.Bind<engine::Haptics>().FromInstance(std::make_shared<engine::Haptics>(
            std::make_unique<VibrationsFakeRumble>(rumble), &engine));
        container.Bind<engine::Preferences>().FromInstance(store);
        container.Bind<corvane::sound::Vibrations>().AsSingle();
        container.Build();
        vibrations = container.Resolve<corvane::sound::Vibrations>();
    }

    // Declared before the container so that it is destroyed after it: the fake device keeps a
    // plain pointer to this log.
    VibrationsRumbleLog rumble;
    testsupport::TempFolder folder;
    std::shared_ptr<engine::Preferences> store =
        std::make_shared<engine::Preferences>(folder / "prefs.json");
    engine::Container container;
    std::shared_ptr<corvane::sound::Vibrations> vibrations;
};

TEST_F(VibrationsTest, EveryImpactFollowsTheStoredSetting) {
    // Nothing is stored yet, so the default of false is written out and becomes the setting.
    vibrations->ApplySettings(false);
    EXPECT_EQ(store->GetString("local:vibrations"), "False");
    corvane::sound::AdvancedVibration advanced;
    // The pattern has rumble data, so this impact goes through as a pattern and not as the light
    // fallback.
    advanced.rumbleWaveFormAsset = {{0.0f, 0.1f}, {0.0f, 1.0f}, {0.0f, 0.5f}};
    auto all = [&] {
        vibrations->Impact(engine::HapticPreset::HeavyImpact);
        vibrations->Impact(0.5f, 0.5f);
        vibrations->Impact(0.5f, 0.5f, 0.2f);
        vibrations->Impact(advanced);
    };
    all();
    EXPECT_EQ(rumble.calls, 0) << "vibrations are off";

    vibrations->SetEnabled(true);
    EXPECT_EQ(store->GetString("local:vibrations"), "True");
    all();
    // The count was still 0 after the first round, so these are the four impacts of the second,
    // one rumble apiece.
    EXPECT_EQ(rumble.calls, 4);
}

TEST_F(VibrationsTest, APatternWithoutRumbleFallsBackToALightImpact) {
    store->SetString("local:vibrations", "True");
    vibrations->ApplySettings(false);
    EXPECT_TRUE(vibrations->Enabled()) << "the stored value wins";
    // An empty pattern would send nothing by itself, so the single counted call is the fallback
    // impact.
    vibrations->Impact(corvane::sound::AdvancedVibration{});
    EXPECT_EQ(rumble.calls, 1);
}

}  // namespace
