/*
 * Checks that the booster window keeps its count label in step with the selection and fires
 * `LevelStarted` once as it closes. The fixture builds the window from bare objects, injects a bus
 * and a fixed selection, and shows it; the tests then drive it with signals and clicks. Signals
 * are declared on the bus before the first subscription, and the label and button are wired before
 * `Show`.
 */
#include "game/levelbased/windows/ChooseBoosterWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "game/bowhold/shop/ShopSignals.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

using game::levelbased::ChooseBoosterWindow;
using game::levelbased::LevelStarted;

struct FixedBoosterSelection : game::levelbased::IBoosterSelection {
    int selected = 1;
    int allowed = 3;
    int SelectedCount() const override { return selected; }
    int AmountToSelect() const override { return allowed; }
};

/// A booster-choice window made by hand (as its template makes it), shown and run a frame.
class ChooseBoosterWindowTest : public enginetest::ManualEngineTest {
protected:
    ChooseBoosterWindowTest() {
        bus->DeclareSignal<LevelStarted>();
        game::bowhold::DeclareShopSignals(*bus);
        started = bus->Subscribe<LevelStarted>([this](const LevelStarted&) { ++starts; });
        engine::GameObject* root = world.CreateObject("ChooseBoosterWindow");
        root->SetActive(false);  // as a window waits to be shown
        engine::GameObject* amount = world.CreateObject("Amount", &root->GetTransform());
        label = amount->AddComponent<engine::Text>();
        // `{0}` takes the selected count and `{1}` the allowed one, so 1 and 3 read "1/3". The
        // first update overwrites these marks, yet a later one must still follow the format.
        label->SetText("{0}/{1}");
        engine::GameObject* choose = world.CreateObject("ChooseButton", &root->GetTransform());
        button = choose->AddComponent<engine::Button>();
        window = root->AddComponent<ChooseBoosterWindow>();
        window->boostersAmount = engine::Handle<engine::Text>(label);
        window->chooseButton = engine::Handle<engine::Button>(button);
        window->Inject(bus, selection);
        window->Show();
        Frame();
    }

    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<FixedBoosterSelection> selection = std::make_shared<FixedBoosterSelection>();
    engine::Subscription started;
    int starts = 0;
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;
    ChooseBoosterWindow* window = nullptr;
};

TEST_F(ChooseBoosterWindowTest, CountsTheChosenBoostersAndFollowsTheSelection) {
    EXPECT_EQ(label->GetText(), "1/3");
    // Changing the number alone tells the window nothing: the signal makes it read the selection
    // again, and the label is checked with no frame in between.
    selection->selected = 2;
    bus->Fire(game::bowhold::ShopItemSelected{"Mine"});
    EXPECT_EQ(label->GetText(), "2/3") << "each selection counts at once, in the authored format";

    // The handle can still be asked once the object is gone, when the raw `window` pointer must
    // not be used.
    engine::Handle<ChooseBoosterWindow> alive(window);
    world.Destroy(&window->GetGameObject());
    Frame();
    ASSERT_FALSE(alive.IsAlive());
    // A listener left behind would run on freed memory here (the sanitizers catch it).
    bus->Fire(game::bowhold::ShopItemSelected{"Mine"});
}

TEST_F(ChooseBoosterWindowTest, ClosingByTheButtonOrDirectlyStartsTheLevelOnce) {
    button->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(starts, 1);
    // Closes again both ways after the click has closed it; the count must stay at 1.
    window->Close();
    button->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(starts, 1) << "a closing window does not start the level again";
}

}  // namespace
