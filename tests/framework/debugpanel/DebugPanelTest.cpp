/*
 * Tests the panel without drawing it: named tabs hold controls, pressing a button runs its action,
 * and the returned text or the text of the exception becomes the panel's message.
 */
#include "framework/corvane/debugpanel/DebugPanel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using corvane::debugpanel::DebugButton;
using corvane::debugpanel::DebugChoice;
using corvane::debugpanel::DebugNumber;
using corvane::debugpanel::DebugPanel;

TEST(DebugPanelTest, TabsKeepTheOrderOfFirstUseAndControlsStayWhereButtonsCaptureThem) {
    DebugPanel panel;
    panel.Tab("Options");
    // Tab creates a tab on first use and returns the existing one later, so "Options" stays first
    // although it is asked for again below.
    DebugNumber& amount = panel.Tab("Cheats").AddNumber("Amount", 5);
    panel.Tab("Cheats").AddButton("Double", [&amount] {
        amount.value *= 2;
        return "Amount " + std::to_string(amount.value);
    });
    // Many more controls move the tab's storage; the captured reference must not dangle.
    for (int i = 0; i < 40; ++i)
        panel.Tab("Cheats").AddFlag("Flag " + std::to_string(i), false);
    panel.Tab("Options");

    std::vector<std::string> names;
    for (const auto& tab : panel.Tabs())
        names.push_back(tab->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Options", "Cheats"}));
    panel.Press("Cheats", "Double");
    EXPECT_EQ(amount.value, 10);
    EXPECT_EQ(panel.Message(), "Amount 10");
    EXPECT_FALSE(panel.MessageIsError());
    // An unknown button or tab is a mistake of the caller and is thrown, not turned into a
    // message.
    EXPECT_THROW(panel.Press("Cheats", "Triple"), std::out_of_range);
    EXPECT_THROW(panel.Press("Levels", "Double"), std::out_of_range);
}

TEST(DebugPanelTest, AFailingActionBecomesTheMessageAndTheNextSuccessClearsIt) {
    DebugPanel panel;
    // The return type is spelled out because the body only throws and would otherwise be deduced
    // as void.
    DebugButton failing{"Fail", []() -> std::string { throw std::invalid_argument("Bad amount"); }};
    panel.Press(failing);
    EXPECT_EQ(panel.Message(), "Bad amount");
    EXPECT_TRUE(panel.MessageIsError());
    panel.Run([] { return std::string("Done"); });
    EXPECT_EQ(panel.Message(), "Done");
    EXPECT_FALSE(panel.MessageIsError());
}

TEST(DebugPanelTest, TheToggleKeyWorksOnlyWhereAllowed) {
    DebugPanel panel;
    EXPECT_FALSE(panel.Toggle()) << "a release build without the option keeps it shut";
    EXPECT_FALSE(panel.IsOpen());
    panel.SetToggleAllowed(true);
    EXPECT_TRUE(panel.Toggle());
    EXPECT_TRUE(panel.IsOpen());
    // The result tells whether the key was accepted, not whether the panel is open: this call
    // returns true and closes it.
    EXPECT_TRUE(panel.Toggle());
    EXPECT_FALSE(panel.IsOpen());
}

TEST(DebugPanelTest, AChoiceFallsBackToTheFirstItemWhenItsIndexNoLongerFits) {
    std::vector<std::string> items{"Coin", "Gem"};
    // The items are fetched through a function, so changes to the list are seen at the next query.
    // Index 1 gives "Gem" with two items, the first item once only "Coin" is left, and an empty
    // text when there are none.
    DebugChoice choice{"Currency", [&items] { return items; }};
    choice.index = 1;
    EXPECT_EQ(choice.Chosen(), "Gem");
    items.pop_back();
    EXPECT_EQ(choice.Chosen(), "Coin");
    items.clear();
    EXPECT_EQ(choice.Chosen(), "");
}

}  // namespace
