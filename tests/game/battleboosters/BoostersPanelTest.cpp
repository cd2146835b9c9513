/*
 * Drives a BoostersPanel through the shared bus and the aim's events, and checks which buttons it
 * builds, when it shows and what it leaves subscribed. Each test calls Open first, which sets the
 * battle's selection, builds the panel under a window and records the announcements of created
 * buttons. The buttons appear only once PreviewEnded is fired, so a test that needs them fires it
 * next.
 */
#include "game/bowhold/battleboosters/BoostersPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/battleboosters/BattleBoostersFixture.h"
#include "game/bowhold/installer/GameSignals.h"

namespace {

using battleboosterstest::BattleBoostersTest;
using game::bowhold::BoostersPanel;
using game::bowhold::BoosterState;
using game::bowhold::BoosterView;
using game::configs::BoosterType;

/// A game window holding the panel, the battle's selection given.
class BoostersPanelTest : public BattleBoostersTest {
protected:
    BoostersPanelTest() { bus->DeclareSignal<game::bowhold::PreviewEnded>(); }

    void Open(std::vector<BoosterType> selected) {
        boosters->selected = std::move(selected);
        // Two of each kind, so a single press leaves 1 and can be told from no press or a second
        // one.
        for (const BoosterType type : boosters->selected)
            boosters->stacks[type] = 2;
        window = world.CreateObject("GameWindow");
        engine::GameObject* object = world.CreateObject("BoostersPanel", &window->GetTransform());
        object->AddComponent<engine::RectTransform>();
        panel = container.InstantiateComponent<BoostersPanel>(*object);
        // Subscribed before the first frame runs, so an announcement made too early is recorded
        // too and breaks the exact comparisons in the tests.
        created_ =
            panel->OnBoostersCreated().Subscribe([this](const std::vector<BoosterView*>& views) {
                // Each announcement becomes one entry, so an empty list is recorded as "" and
                // differs from no announcement at all.
                std::string names;
                for (const BoosterView* view : views)
                    names += view->GetGameObject().GetName() + " ";
                announced.push_back(names);
            });
        Frame();
    }

    engine::GameObject* window = nullptr;
    BoostersPanel* panel = nullptr;
    std::vector<std::string> announced;

private:
    // Declared last, so it is destroyed before `announced`, which its callback writes to.
    engine::Subscription created_;
};

TEST_F(BoostersPanelTest, ButtonsAreCreatedOnceWhenThePreviewEndsInSelectionOrder) {
    Open({BoosterType::IceArrows, BoosterType::Melee, BoosterType::FireArrows});
    EXPECT_TRUE(panel->Boosters().empty()) << "nothing before the preview ends";
    bus->Fire(game::bowhold::PreviewEnded{});
    // The repeated signal must build nothing: `announced` still has to hold exactly one entry.
    bus->Fire(game::bowhold::PreviewEnded{});
    ASSERT_EQ(announced,
              std::vector<std::string>{"BoosterIceArrows BoosterMelee BoosterFireArrows "});
    const auto views = panel->Boosters();
    ASSERT_EQ(views.size(), 3u);
    for (size_t i = 0; i < views.size(); ++i) {
        const auto* rect = views[i]->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y -
                            views[0]->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                        panel->spacing.y * static_cast<float>(i))
            << "button " << i << " one step below the one before";
    }
}

TEST_F(BoostersPanelTest, NoSelectedKindAnnouncesAnEmptyPanel) {
    Open({});
    bus->Fire(game::bowhold::PreviewEnded{});
    EXPECT_EQ(announced, std::vector<std::string>{""});
    EXPECT_TRUE(panel->Boosters().empty());
}

TEST_F(BoostersPanelTest, ThePanelHidesWhileTheAimIsSwitchedOff) {
    Open({BoosterType::Melee});
    bus->Fire(game::bowhold::PreviewEnded{});
    aim->Disable();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    aim->Enable();
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
}

TEST_F(BoostersPanelTest, ACooldownRunsOnWhileThePanelIsHidden) {
    Open({BoosterType::FireArrows});
    bus->Fire(game::bowhold::PreviewEnded{});
    BoosterView* fire = panel->Boosters().at(0);
    fire->Select();
    aim->OnEnd.Invoke();
    aim->Disable();  // the volley's camera flight
    Frames(2);
    EXPECT_EQ(fire->State(), BoosterState::OnCooldown);
    // Long enough for the cooldown to run out while the aim is still off; the aim comes back on
    // only after the state is checked.
    Frames(300);
    EXPECT_EQ(fire->State(), BoosterState::Default);
    aim->Enable();
}

TEST_F(BoostersPanelTest, AWindowClosedWithAnArmedArrowLeavesNothingListening) {
    Open({BoosterType::FireArrows, BoosterType::IceArrows});
    bus->Fire(game::bowhold::PreviewEnded{});
    panel->Boosters().at(0)->Select();
    // Proves that the armed arrow really listens to the aim; without this the zero counts after
    // the window is destroyed would show nothing.
    ASSERT_GT(aim->OnEnd.ListenerCount(), 0u);
    world.Destroy(window);
    Frame();

    EXPECT_EQ(aim->OnEnd.ListenerCount(), 0u);
    EXPECT_EQ(aim->OnEnabled.ListenerCount(), 0u);
    EXPECT_EQ(aim->OnDisabled.ListenerCount(), 0u);
    // Under the sanitizers a listener left behind would be a use after free here.
    aim->OnEnd.Invoke();
    aim->Disable();
    bus->Fire(game::bowhold::BoosterUsed{BoosterType::FireworkArrows});
    bus->Fire(game::bowhold::PreviewEnded{});
    bus->Fire(game::bowhold::ShopItemBought{"FireArrows", money->Create("Coin", 1)});
    Frames(300);
    // Open gave 2 and Select spent one at once; none of the events fired after the window is gone
    // may change the remaining 1.
    EXPECT_EQ(boosters->stacks[BoosterType::FireArrows], 1) << "spent when pressed";
}

}  // namespace
