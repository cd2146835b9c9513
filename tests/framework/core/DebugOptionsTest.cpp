/*
 * Checks a set of named debug options, which are either on/off toggles or floats with a range. The
 * fixture registers one of each, with callbacks that append to two vectors, so a test can compare
 * the stored value with the exact list of reports. Refused calls are checked for the exception and
 * for leaving values, reports and names as they were.
 */
#include "framework/corvane/core/DebugOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using corvane::core::DebugOptions;

class DebugOptionsTest : public ::testing::Test {
protected:
    DebugOptionsTest() {
        options.AddToggle("Panel", false, [this](bool on) { toggled.push_back(on); });
        options.AddValue("Speed", 1.0f, 1.0f, 50.0f, [this](float v) { changed.push_back(v); });
    }

    DebugOptions options;
    std::vector<bool> toggled;
    std::vector<float> changed;
};

TEST_F(DebugOptionsTest, SettingReportsEveryChangeAndKeepsTheValue) {
    options.Set("Panel", true);
    // Setting the value it already has still calls the callback, which is why two entries are
    // expected below.
    options.Set("Panel", true);
    options.SetValue("Speed", 50.0f);
    options.SetValue("Speed", 1.0f);
    EXPECT_TRUE(options.Get("Panel"));
    EXPECT_EQ(options.GetValue("Speed"), 1.0f);
    EXPECT_EQ(toggled, (std::vector<bool>{true, true}));
    EXPECT_EQ(changed, (std::vector<float>{50.0f, 1.0f})) << "both ends of the range are taken";
}

TEST_F(DebugOptionsTest, ValueOutsideItsRangeIsRefusedAndChangesNothing) {
    options.SetValue("Speed", 7.0f);
    // NaN compares false with both bounds, so a test of the form "below min or above max" would
    // let it through.
    for (float bad : {0.99f, 50.5f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        try {
            options.SetValue("Speed", bad);
            ADD_FAILURE() << "accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("Speed takes 1 to 50"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(options.GetValue("Speed"), 7.0f);
    }
    // Only the accepted 7 was reported; the three refused values never reached the callback.
    EXPECT_EQ(changed, (std::vector<float>{7.0f}));
}

TEST_F(DebugOptionsTest, NamesAreUniqueAcrossKindsAndUnknownNamesAreErrors) {
    // Toggles and values share one set of names, so a name taken by one kind is refused for the
    // other.
    EXPECT_THROW(options.AddToggle("Speed", true, nullptr), std::logic_error);
    EXPECT_THROW(options.AddValue("Panel", 0.0f, 0.0f, 1.0f, nullptr), std::logic_error);
    EXPECT_THROW(options.Get("Speed"), std::out_of_range) << "a value is not a toggle";
    EXPECT_THROW(options.GetValue("Panel"), std::out_of_range);
    EXPECT_THROW(options.SetValue("Missing", 1.0f), std::out_of_range);
    // The refused additions above left no entry behind.
    EXPECT_EQ(options.Toggles().size(), 1u);
    EXPECT_EQ(options.Values().size(), 1u);
}

TEST_F(DebugOptionsTest, ValueWithAnEmptyRangeOrAStartOutsideItIsNotAdded) {
    EXPECT_THROW(options.AddValue("Inverted", 1.0f, 2.0f, 0.0f, nullptr), std::invalid_argument);
    EXPECT_THROW(options.AddValue("Outside", 11.0f, 0.0f, 10.0f, nullptr), std::invalid_argument);
    EXPECT_FALSE(options.Has("Inverted"));
    EXPECT_FALSE(options.Has("Outside"));
    // Equal bounds are a valid range with a single value; only bounds in the wrong order are
    // refused.
    options.AddValue("Point", 3.0f, 3.0f, 3.0f, nullptr);
    EXPECT_EQ(options.GetValue("Point"), 3.0f);
}

}  // namespace
