/*
 * Follows one booster button through its life: creation by the factory, selection, cooldown,
 * emptiness and purchase. The tests build buttons with the fixture's `Button`, press them through
 * `onClick` or `Select`, and raise the aim's `OnEnd` to fire arrows. They then compare the stack
 * in the fake inventory with the view's state, label and images. Arrow kinds wait for the release
 * before cooling down, while castle kinds act at once and need a level with a castle in the level
 * view provider.
 */
#include "game/bowhold/battleboosters/BoosterView.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"

#include "game/battleboosters/BattleBoostersFixture.h"

namespace {

using battleboosterstest::BattleBoostersTest;
using game::bowhold::BoosterState;
using game::configs::BoosterType;

class BoosterViewTest : public BattleBoostersTest {};

TEST_F(BoosterViewTest, FactoryNamesTheButtonAfterItsKindAndGivesItTheKindsIconsAndCooldown) {
    // The fixture fills the settings in enum order, so entry 0 is Melee. It is changed before the
    // button is made, and 7.5 differs from the fixture's usual 5 to show that the value comes from
    // this entry.
    configs->BoosterConfig.BoosterSettings[0].CooldownDuration = 7.5f;
    auto& view = Button(BoosterType::Melee, 2);
    EXPECT_EQ(view.GetGameObject().GetName(), "BoosterMelee");
    EXPECT_EQ(view.Type(), BoosterType::Melee);
    EXPECT_FLOAT_EQ(view.CooldownDuration(), 7.5f);
    EXPECT_EQ(view.boughtIcon->sprite, "Ui/Icons/Boosters/MeleeActive");
    EXPECT_EQ(view.absentIcon->sprite, "Ui/Icons/Boosters/MeleeAbsent");
    EXPECT_EQ(view.disableIcon->sprite, "Ui/Icons/Boosters/MeleeDisabled");
    EXPECT_EQ(view.buyButton->GetGameObject().GetName(), "BuyButton");
    EXPECT_EQ(StackImage(view), "bought");
    EXPECT_EQ(Label(view), "2");
    EXPECT_FALSE(Shown(view.outline.Get()));
    EXPECT_FALSE(Shown(view.blocked.Get()));
    EXPECT_FALSE(view.buyButton->IsShown()) << "the stack is not empty";
}

TEST_F(BoosterViewTest, AKindWithoutSettingMakesNoButton) {
    configs->BoosterConfig.BoosterSettings.erase(configs->BoosterConfig.BoosterSettings.begin());
    EXPECT_THROW(factory->Create(BoosterType::Melee, canvas->GetTransform()), std::out_of_range);
    // A failed creation must not leave a half-built button under the panel.
    EXPECT_EQ(canvas->GetTransform().ChildCount(), 0u) << "nothing left behind";
}

TEST_F(BoosterViewTest, AStackOfOneShowsZeroWhileSelectedThenTheAbsentImageAndTheBuyButton) {
    // Enough for a pack at 100, so the empty stack later counts as affordable and the disabled
    // image stays hidden.
    wallet->coins = 500;
    auto& view = Button(BoosterType::FireArrows, 1);
    view.button->onClick.Invoke();
    EXPECT_EQ(view.State(), BoosterState::Selected);
    EXPECT_EQ(boosters->stacks[BoosterType::FireArrows], 0) << "spent at the press";
    // The label follows the stack down to 0 at once, but the image stays on "bought" until the
    // arrow leaves the bow.
    EXPECT_EQ(Label(view), "0");
    EXPECT_EQ(StackImage(view), "bought") << "the loaded arrow still shows";
    EXPECT_TRUE(Shown(view.outline.Get()));
    EXPECT_FALSE(view.buyButton->IsShown());

    aim->OnEnd.Invoke();
    Frames(2);
    EXPECT_EQ(view.State(), BoosterState::OnCooldown);
    EXPECT_FALSE(Shown(view.outline.Get()));
    EXPECT_EQ(StackImage(view), "absent");
    // Lets the 5 s cooldown end. The state returns to default, yet `CanUse` stays false because
    // the stack is empty: being idle is not enough.
    Frames(300);
    EXPECT_EQ(view.State(), BoosterState::Default);
    EXPECT_EQ(StackImage(view), "absent");
    EXPECT_TRUE(view.buyButton->IsShown()) << "an empty stack of an unlocked kind";
    EXPECT_FALSE(Shown(view.disableIcon.Get())) << "affordable";
    EXPECT_FALSE(view.CanUse());
}

TEST_F(BoosterViewTest, AnEmptyStackThatCannotBeBoughtShowsTheDisabledImage) {
    // One coin short of the price of 100.
    wallet->coins = 99;
    auto& view = Button(BoosterType::FireworkArrows, 0);
    EXPECT_TRUE(Shown(view.disableIcon.Get()));
    EXPECT_TRUE(view.buyButton->IsShown()) << "shown, though not interactable";
    EXPECT_FALSE(view.buyButton->button->interactable);
}

TEST_F(BoosterViewTest, CastleBoostersWithoutACastleThrowAndSpendNothing) {
    for (const BoosterType type : {BoosterType::Melee, BoosterType::Mine, BoosterType::Barricade}) {
        auto& view = Button(type, 3);
        // The fixture starts with no level, so there is no castle to act on. The failed press
        // keeps all 3 in the stack and leaves the button idle, so it can be pressed again later.
        EXPECT_THROW(view.Select(), std::runtime_error) << game::configs::BoosterTypeText(type);
        EXPECT_EQ(boosters->stacks[type], 3) << game::configs::BoosterTypeText(type);
        EXPECT_EQ(view.State(), BoosterState::Default);
        EXPECT_FALSE(Shown(view.outline.Get()));
    }
}

TEST_F(BoosterViewTest, CastleBoostersTakeEffectAtOnceAndCoolDownWithoutAShot) {
    // A bare castle: sending out no melee detachment is allowed, placing an obstacle without an
    // obstacles parent is not, and costs nothing.
    engine::GameObject* castleObject = world.CreateObject("Castle");
    auto* castle = castleObject->AddComponent<game::bowhold::Castle>();
    castle->Defence = castleObject->AddComponent<game::bowhold::CastleDefence>();
    auto* level = world.CreateObject("Level")->AddComponent<game::bowhold::LevelView>();
    level->Inject(bus);
    level->WatchCastle(*castle);
    // From here on the castle boosters find this level through the provider; the fixture only
    // borrows the pointer, as `world` owns the object.
    levelView->level = level;
    std::vector<BoosterType> used;
    engine::Subscription listening = bus->Subscribe<game::bowhold::BoosterUsed>(
        [&](const game::bowhold::BoosterUsed& s) { used.push_back(s.BoosterType); });
    auto& melee = Button(BoosterType::Melee, 2);
    melee.Select();
    EXPECT_EQ(boosters->stacks[BoosterType::Melee], 1);
    EXPECT_EQ(used, std::vector<BoosterType>{BoosterType::Melee});
    // The button is still selected right after the press and moves on to its cooldown in the next
    // frame, without `OnEnd`.
    EXPECT_EQ(melee.State(), BoosterState::Selected);
    Frame();
    EXPECT_EQ(melee.State(), BoosterState::OnCooldown) << "no shot awaited";

    for (const BoosterType type : {BoosterType::Mine, BoosterType::Barricade}) {
        const std::string kind = game::configs::BoosterTypeText(type);
        auto& view = Button(type, 2);
        // A different exception type from the missing castle's `std::runtime_error`: here the
        // castle is found and the placing itself fails. Neither type derives from the other, so
        // the two cases cannot be confused.
        EXPECT_THROW(view.Select(), std::logic_error) << kind;
        EXPECT_EQ(boosters->stacks[type], 2) << kind;
        EXPECT_EQ(view.State(), BoosterState::Default) << kind;
    }
    // Only Melee was announced; a booster that fails sends no `BoosterUsed`.
    EXPECT_EQ(used.size(), 1u);
}

TEST_F(BoosterViewTest, AFiveSecondCooldownFillsToOneAndDrainsOnTheGameClockThenTheButtonIsUsable) {
    auto& view = Button(BoosterType::IceArrows, 3);
    view.Select();
    aim->OnEnd.Invoke();
    Frame(0.1);  // the routine's first frame: full, less that frame's share
    ASSERT_EQ(view.State(), BoosterState::OnCooldown);
    // One frame of 0.1 s out of 5 s takes 0.02 off the full 1.
    EXPECT_FLOAT_EQ(view.filler->fillAmount, 0.98f);
    Frames(25, 0.1);  // 2.5 s
    // 2.6 s have passed in all, so the fill is about 1 - 2.6 / 5 = 0.48, within the tolerance
    // around 0.5.
    EXPECT_NEAR(view.filler->fillAmount, 0.5f, 0.03f);
    EXPECT_FALSE(view.CanUse());
    // Brings the total to 5.2 s, just past the end of the cooldown.
    Frames(26, 0.1);
    EXPECT_EQ(view.State(), BoosterState::Default);
    EXPECT_FLOAT_EQ(view.filler->fillAmount, 0.0f);
    EXPECT_TRUE(view.CanUse());
    EXPECT_EQ(Label(view), "2");
}

TEST_F(BoosterViewTest, PressingAnEmptyBusyOrBlockedButtonDoesNothing) {
    auto& fire = Button(BoosterType::FireArrows, 2);
    auto& ice = Button(BoosterType::IceArrows, 2);
    auto& empty = Button(BoosterType::FireworkArrows, 0);
    // Takes one of two, so fire still has an arrow in its stack and is refused for being selected,
    // not for being empty. Ice likewise has 2 and is refused only because fire is loaded.
    fire.Select();
    ASSERT_EQ(fire.State(), BoosterState::Selected);
    const struct {
        const char* what;
        game::bowhold::BoosterView* view;
    } cases[] = {{"busy", &fire}, {"blocked", &ice}, {"empty", &empty}};
    for (const auto& c : cases) {
        // The whole set of stacks is copied, so a press that spent from another kind would be
        // noticed too.
        const auto before = boosters->stacks;
        const BoosterState state = c.view->State();
        c.view->button->onClick.Invoke();
        EXPECT_EQ(boosters->stacks, before) << c.what;
        EXPECT_EQ(c.view->State(), state) << c.what;
        EXPECT_FALSE(c.view->CanUse()) << c.what;
    }
    EXPECT_EQ(arrows->CurrentArrowType(), game::bowhold::ArrowType::Fire) << "still the first";
}

TEST_F(BoosterViewTest, BuyingAnEmptyStackFromTheBattleButtonSpendsCoinsAndRefillsIt) {
    wallet->coins = 250;
    auto& view = Button(BoosterType::IceArrows, 0);
    ASSERT_TRUE(view.buyButton->IsShown());
    view.buyButton->button->onClick.Invoke();
    // 250 - 100 = 150, and the pack adds 2. No frame runs after the click, so the label, image and
    // buy button must update from the purchase itself.
    EXPECT_EQ(wallet->coins, 150);
    EXPECT_EQ(boosters->stacks[BoosterType::IceArrows], 2);
    EXPECT_EQ(Label(view), "2");
    EXPECT_EQ(StackImage(view), "bought");
    EXPECT_FALSE(view.buyButton->IsShown());
    EXPECT_TRUE(view.CanUse());
}

TEST_F(BoosterViewTest, AnotherKindsPurchaseLeavesTheButtonAsItIs) {
    wallet->coins = 250;
    auto& ice = Button(BoosterType::IceArrows, 0);
    auto& melee = Button(BoosterType::Melee, 0);
    // Bought through the shop and not through a button, so the melee view has to learn of it from
    // outside, while the ice view, present at the same time, must not take the purchase for its
    // own.
    ASSERT_TRUE(shop->TryBuy("Melee"));
    EXPECT_EQ(Label(melee), "2");
    EXPECT_EQ(Label(ice), "0");
    EXPECT_EQ(StackImage(ice), "absent");
}

}  // namespace
