/*
 * Checks the list of problems found in mediation settings: empty for complete settings, a single
 * message for a null pointer, and otherwise one message per missing value in the order sdk key,
 * interstitial, reward, banner. Whole vectors are compared, so both the wording and the order of
 * the messages are fixed.
 */
#include "framework/corvane/advertising/providers/MediationSettingsCheck.h"

#include <gtest/gtest.h>

#include "framework/corvane/advertising/providers/MediationSettings.h"

namespace corvane::advertising {
namespace {

TEST(MediationSettingsCheckTest, NamesEveryProblemOfTheSettings) {
    MediationSettings complete;
    complete.SdkKey = "key";
    complete.android = {"int", "rew", "ban"};
    EXPECT_TRUE(MediationSettingsProblems(&complete).empty());

    EXPECT_EQ(
        MediationSettingsProblems(nullptr),
        std::vector<std::string>{"Mediation settings are missing at Settings/MediationSettings"});

    MediationSettings untouched;  // placeholder ids; the iOS units do not count in this build
    untouched.ios = {"int", "rew", "ban"};
    EXPECT_EQ(MediationSettingsProblems(&untouched),
              (std::vector<std::string>{
                  "No sdk key is provided",
                  "The interstitial ad unit id is not set, interstitial ads will not work properly",
                  "The reward ad unit id is not set, reward ads will not work properly",
                  "The banner ad unit id is not set, banner ads will not work properly"}));

    // The copy differs from the complete settings in the banner unit alone, so an empty string has
    // to bring up that one message and no other.
    MediationSettings oneEmpty = complete;
    oneEmpty.android.banner = "";
    EXPECT_EQ(MediationSettingsProblems(&oneEmpty),
              std::vector<std::string>{
                  "The banner ad unit id is not set, banner ads will not work properly"});
}

}  // namespace
}  // namespace corvane::advertising
