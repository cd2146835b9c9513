/*
 * Runs the two booster steps of a level against a real inventory: one grants start amounts, the
 * other selects boosters and starts the level, or opens the choice window first. A case sets the
 * shared configs and level number, runs a step through Grant or Offer, then reads the inventory,
 * the window and the count of starts. Configs and level source are held by shared pointers, so
 * changes made in a case reach the commands. The resource root and template cache outlive a test,
 * so the fixture replaces them on the way in and resets them on the way out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "framework/ui/UiFixture.h"
#include "game/bowhold/boosters/BoostersProvider.h"
#include "game/bowhold/offers/TryGiveLevelBoostersCommand.h"
#include "game/bowhold/offers/TryOpenChooseBoosterWindow.h"
#include "game/configs/BoosterConfigs.h"
#include "game/hud/HudFixture.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "game/levelbased/windows/ChooseBoosterWindow.h"
#include "game/levelbased/windows/Registration.h"

namespace {

using game::bowhold::BoostersProvider;
using game::bowhold::TryGiveLevelBoostersCommand;
using game::bowhold::TryOpenChooseBoosterWindow;
using game::configs::BoosterSetting;
using game::configs::BoosterType;
using game::levelbased::ChooseBoosterWindow;
using Kinds = std::vector<BoosterType>;

// The default start amount of 1 serves the offer cases, which look at the selection and not at
// amounts.
BoosterSetting OfferedAt(BoosterType type, int level, int startAmount = 1) {
    BoosterSetting setting;
    setting.Type = type;
    setting.Level = level;
    setting.StartAmount = startAmount;
    return setting;
}

/// The choice window's count, read from the real inventory.
struct InventorySelection : game::levelbased::IBoosterSelection {
    // Must be set before either count is asked for, since both dereference it; the fixture does so
    // before it installs the UI.
    std::shared_ptr<BoostersProvider> boosters;
    int SelectedCount() const override {
        return static_cast<int>(boosters->SelectedBoosters().size());
    }
    int AmountToSelect() const override { return boosters->AmountToSelect(); }
};

/// The real inventory and a local UI root with a bare choice window template, the level
/// provider standing where each case puts it; every `LevelStarted` counted.
class BoosterOffersTest : public enginetest::ManualEngineTest {
protected:
    // The old root is read in the initializer list because the body replaces it; read any later,
    // the destructor would restore the temporary folder instead.
    BoosterOffersTest() : previousRoot_(engine::Resources::Root()) {
        engine::RegisterUiComponents();
        corvane::ui::RegisterWindowComponents();
        game::levelbased::RegisterLevelWindowComponents();
        engine::Resources::SetRoot(folder.Path().string());
        // A template cached by an earlier test would otherwise be served in place of the files
        // written below.
        corvane::ui::UiBuilder::ClearTemplateCache();
        WriteResource("UI/Background", R"({"name": "Background", "components": [
            {"type": "RectTransform"}, {"type": "Button"}, {"type": "UiBackground"}]})");
        WriteResource("UI/ChooseBoosterWindow", uitest::WindowJson("ChooseBoosterWindow"));
        bus->DeclareSignal<game::levelbased::LevelStarted>();
        // The callback captures this, so the subscription is kept in a member and ends with the
        // fixture.
        started_ = bus->Subscribe<game::levelbased::LevelStarted>(
            [this](const game::levelbased::LevelStarted&) { ++starts; });
        // Runs before the test body, so the inventory is prepared while the booster settings are
        // still the defaults; a case fills them in afterwards.
        boosters->Inject(levels, configs, nullptr, nullptr);
        boosters->PrepareInitial();
        selection->boosters = boosters;
        InstallUi();
    }
    // The body runs before the members are destroyed, so the root already points away from the
    // temporary folder when that folder goes.
    ~BoosterOffersTest() override {
        corvane::ui::UiBuilder::ClearTemplateCache();
        engine::Resources::SetRoot(previousRoot_);
    }

    // Instances are bound first, then the installer adds its own bindings, then the container is
    // built; only after that can the builder be resolved.
    void InstallUi() {
        container.Bind<engine::Container>().FromInstance(container);
        container.Bind<engine::SignalBus>().FromInstance(bus);
        container.Bind<game::levelbased::IBoosterSelection>().FromInstance(selection);
        corvane::ui::UiInstaller installer;
        installer.Inject(container);
        installer.InstallBindings();
        container.Build();
        builder = container.Resolve<corvane::ui::UiBuilder>();
        engine::GameObject* object = world.CreateObject("UiRoot");
        auto* root = object->AddComponent<corvane::ui::UiRoot>();
        root->windowsParent =
            &world.CreateObject("Windows", &object->GetTransform())->GetTransform();
        root->popUpsParent = &world.CreateObject("PopUps", &object->GetTransform())->GetTransform();
    }
    void WriteResource(const std::string& path, const std::string& json) {
        std::filesystem::path file = folder.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
        engine::Resources::ClearCache();
    }

    // Makes a new command for each call, so whatever carries over between grants lives in the
    // inventory and not in the step.
    void Grant() {
        RunStep(std::make_shared<TryGiveLevelBoostersCommand>(levels, configs, boosters));
    }
    void Offer() {
        RunStep(
            std::make_shared<TryOpenChooseBoosterWindow>(boosters, configs, levels, builder, bus));
    }
    /// Runs a step that finishes at once; its failure is rethrown.
    static void RunStep(const std::shared_ptr<corvane::commands::ICommand>& command) {
        engine::Task<void> task = command->Execute();
        // A fatal assertion here leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(task.IsDone());
        task.Result();
    }
    ChooseBoosterWindow* Window() const { return builder->FindWindow<ChooseBoosterWindow>(); }

    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<hudtest::FixedLevelNumber> levels =
        std::make_shared<hudtest::FixedLevelNumber>();
    std::shared_ptr<game::configs::BoosterConfigs> configs =
        std::make_shared<game::configs::BoosterConfigs>();
    std::shared_ptr<BoostersProvider> boosters = std::make_shared<BoostersProvider>();
    std::shared_ptr<InventorySelection> selection = std::make_shared<InventorySelection>();
    testsupport::TempFolder folder;
    engine::Container container;
    std::shared_ptr<corvane::ui::UiBuilder> builder;
    // Counts over the whole test and is not reset, so a case that offers repeatedly must compare
    // with an earlier value.
    int starts = 0;

private:
    std::string previousRoot_;
    // Declared last and so destroyed first, while the counter its callback writes to still exists.
    engine::Subscription started_;
};

// The step runs with the level just reached: each kind's start amount arrives exactly once,
// at its own level, and of two kinds sharing a level only the first listed arrives.
TEST_F(BoosterOffersTest, EachLevelGrantsTheStartAmountOfTheFirstKindUnlockedThere) {
    // Mine and Barricade share level 5 with Mine listed first, so level 5 gives 3 mines and no
    // barricades. FireArrows has a start amount of 0, so reaching level 7 adds nothing.
    configs->BoosterConfig.BoosterSettings = {
        OfferedAt(BoosterType::Mine, 5, 3), OfferedAt(BoosterType::Barricade, 5, 2),
        OfferedAt(BoosterType::Melee, 2, 1), OfferedAt(BoosterType::FireArrows, 7, 0)};
    struct Case {
        int reached;
        BoosterType kind;
        int amount;
    };
    const Case cases[] = {
        {2, BoosterType::Melee, 1},     {3, BoosterType::Melee, 1}, {5, BoosterType::Mine, 3},
        {5, BoosterType::Barricade, 0}, {6, BoosterType::Mine, 3},  {7, BoosterType::FireArrows, 0},
        {8, BoosterType::Melee, 1},
    };
    int reached = 1;
    for (const Case& c : cases) {
        // Walks every level between cases once, as play would. Going from the case at 3 to the
        // first at 5 grants for levels 4 and 5; the second case at 5 grants nothing more, so a
        // repeated grant cannot hide in the amounts.
        for (; reached < c.reached; ++reached) {
            levels->number = reached + 1;
            Grant();
        }
        EXPECT_EQ(boosters->CurrentAmountOf(c.kind), c.amount)
            << "at level " << c.reached << ", kind " << static_cast<int>(c.kind);
    }
}

TEST_F(BoosterOffersTest, ALevelWithoutAnUnlockGrantsNothing) {
    configs->BoosterConfig.BoosterSettings = {OfferedAt(BoosterType::Mine, 5, 3)};
    // Levels 6 and 50 lie past the unlock at 5: a grant needs the exact level, and one that was
    // skipped is not made up later.
    for (int level : {1, 4, 6, 50}) {
        levels->number = level;
        Grant();
    }
    for (const auto& stack : boosters->BoosterDatas())
        EXPECT_EQ(stack.Amount, 0) << static_cast<int>(stack.Type);
}

// The window opens only when more kinds are unlocked than a battle takes; otherwise every
// unlocked kind goes into the battle, in config order, and the level starts at once. Each
// offer begins from an empty selection.
TEST_F(BoosterOffersTest, TheChoiceWindowOpensOnlyWhenTheUnlockedKindsOutnumberTheSlots) {
    configs->BoosterConfig.MaxAmount = 2;
    // The order differs from the unlock order on purpose of the check: at level 6 Barricade comes
    // before Mine in the selection, although Mine unlocks at 4. At level 8 three kinds compete for
    // two slots, and the window opens.
    configs->BoosterConfig.BoosterSettings = {
        OfferedAt(BoosterType::FireArrows, 9), OfferedAt(BoosterType::Barricade, 6),
        OfferedAt(BoosterType::Mine, 4), OfferedAt(BoosterType::Melee, 8)};
    struct Case {
        const char* name;
        int level;
        bool window;
        Kinds selected;
    };
    const Case cases[] = {
        {"none unlocked", 3, false, {}},
        {"one unlocked", 5, false, {BoosterType::Mine}},
        {"two unlocked for two slots", 6, false, {BoosterType::Barricade, BoosterType::Mine}},
        {"three unlocked for two slots", 8, true, {}},
        {"four unlocked for two slots", 9, true, {}},
    };
    for (const Case& c : cases) {
        // IceArrows is not among the settings, so it would show up in the compared selection if
        // the offer did not clear what was there.
        boosters->TrySelectItem(BoosterType::IceArrows);  // left over from the last battle
        levels->number = c.level;
        const int startsBefore = starts;
        Offer();
        Frame();
        EXPECT_EQ(Window() != nullptr, c.window) << c.name;
        EXPECT_EQ(boosters->SelectedBoosters(), c.selected) << c.name;
        EXPECT_EQ(starts - startsBefore, c.window ? 0 : 1) << c.name;
        if (ChooseBoosterWindow* window = Window()) {
            // The start is expected from the close call itself, before another frame runs.
            window->Close();
            EXPECT_EQ(starts - startsBefore, 1) << c.name << ": closing the window starts it";
            // Lets the closing play out before the next case looks for a window.
            Frames(30);
        }
    }
}

TEST_F(BoosterOffersTest, AKindListedTwiceIsOfferedOnce) {
    configs->BoosterConfig.MaxAmount = 2;
    // Three entries hold two distinct kinds. Counted as entries, 3 would exceed the 2 slots and
    // open the window.
    configs->BoosterConfig.BoosterSettings = {OfferedAt(BoosterType::Mine, 1),
                                              OfferedAt(BoosterType::Mine, 2),
                                              OfferedAt(BoosterType::Melee, 3)};
    levels->number = 3;
    Offer();
    EXPECT_EQ(Window(), nullptr) << "two kinds fill two slots";
    EXPECT_EQ(boosters->SelectedBoosters(), (Kinds{BoosterType::Mine, BoosterType::Melee}));
    EXPECT_EQ(starts, 1);
}

TEST_F(BoosterOffersTest, AWindowThatCannotOpenFailsTheStepAndStartsNothing) {
    // With no slots, the single unlocked kind already outnumbers them, which forces the window
    // path.
    configs->BoosterConfig.MaxAmount = 0;
    configs->BoosterConfig.BoosterSettings = {OfferedAt(BoosterType::Mine, 1)};
    std::filesystem::remove(folder.Path() / "UI" / "ChooseBoosterWindow.json");
    // Both caches are dropped so that a copy read earlier cannot stand in for the removed
    // template.
    corvane::ui::UiBuilder::ClearTemplateCache();
    engine::Resources::ClearCache();
    auto command =
        std::make_shared<TryOpenChooseBoosterWindow>(boosters, configs, levels, builder, bus);
    // Executed directly and not through Offer, whose helper would rethrow the failure this test
    // expects.
    engine::Task<void> task = command->Execute();
    ASSERT_TRUE(task.IsFailed());
    EXPECT_THROW(task.Result(), std::exception);
    EXPECT_EQ(starts, 0);
}

}  // namespace
