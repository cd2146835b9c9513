/*
 * Checks how haptic calls become motor commands by handing Haptics a fake device that logs each
 * Rumble call. The tests then compare the logged strengths and lengths, stepping the engine clock
 * where a pattern has to advance. A null device covers the case of no controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/haptics/Haptics.h"

namespace {

struct RumbleCall {
    float low, high, seconds;
};

// Haptics takes ownership of the device, so the log lives outside it and is held by reference. It
// must outlive the device, which is why the tests declare the log before the Haptics object.
class FakeRumble : public engine::IRumbleDevice {
public:
    explicit FakeRumble(std::vector<RumbleCall>& log) : log_(log) {}
    void Rumble(float low, float high, float seconds) override {
        log_.push_back({low, high, seconds});
    }

private:
    std::vector<RumbleCall>& log_;
};

class HapticsTest : public enginetest::ManualEngineTest {};

TEST_F(HapticsTest, WithoutAControllerEveryCallIsANoOp) {
    engine::Haptics haptics(nullptr, &engine);
    EXPECT_FALSE(haptics.IsSupported());
    haptics.Preset(engine::HapticPreset::LightImpact);
    haptics.Transient(1.0f, 1.0f);
    haptics.Continuous(0.5f, 0.5f, 2.0f);
    // With no device the pattern must not even start, and the frames that follow must have nothing
    // to play.
    haptics.Pattern({{0.1f, 0.2f}, {0.0f, 1.0f}, {0.0f, 1.0f}});
    EXPECT_FALSE(haptics.IsPatternRunning());
    Frames(5);
}

TEST_F(HapticsTest, IntensityAndSharpnessDriveTheMotors) {
    std::vector<RumbleCall> log;
    engine::Haptics haptics(std::make_unique<FakeRumble>(log), &engine);
    haptics.Continuous(1.0f, 0.0f, 2.0f);
    haptics.Continuous(1.0f, 1.0f, 0.5f);
    // The None preset sends nothing to the device, so the log stays at the two Continuous calls.
    haptics.Preset(engine::HapticPreset::None);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_GT(log[0].low, log[0].high) << "dull vibrations use the low motor";
    EXPECT_LT(log[1].low, log[1].high) << "sharp ones the high motor";
    EXPECT_FLOAT_EQ(log[0].seconds, 2.0f);
}

TEST_F(HapticsTest, PatternsAlternatePausesAndVibrationsOnTheClock) {
    std::vector<RumbleCall> log;
    engine::Haptics haptics(std::make_unique<FakeRumble>(log), &engine);
    // The lists run in parallel: step lengths, low motor strengths, high motor strengths. Step 1
    // is thus 0.2 s at 0.4 low and 0.6 high.
    haptics.Pattern({{0.1f, 0.2f, 0.1f, 0.3f}, {0, 0.4f, 0, 0.8f}, {0, 0.6f, 0, 0.2f}});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FLOAT_EQ(log[0].seconds, 0.0f) << "a pause first";
    // 0.12 s is past the 0.1 s pause but inside the second step, so exactly one more call is
    // logged.
    Frames(6, 0.02);  // 0.12 s
    ASSERT_EQ(log.size(), 2u);
    EXPECT_FLOAT_EQ(log[1].low, 0.4f);
    EXPECT_FLOAT_EQ(log[1].seconds, 0.2f);
    // Brings the total to 1.12 s, beyond the 0.7 s pattern; its four steps, pauses included, gave
    // four calls.
    Frames(50, 0.02);
    EXPECT_FALSE(haptics.IsPatternRunning());
    ASSERT_EQ(log.size(), 4u);
    EXPECT_FLOAT_EQ(log[3].high, 0.2f);
}

}  // namespace
