/*
 * Decides once, in Start, whether the current level calls for the tutorial, then waits and shows
 * the hand. From then on every item selection signal makes PointHand work out the target again
 * from the views collected in Run. The `handShown_` flag links the two paths: selections made
 * during the wait move nothing, since Run reads the selection state when it shows the hand.
 */
#include "game/bowhold/tutorials/BoosterTutorial.h"

#include "engine/core/GameObject.h"
#include "game/bowhold/offers/UnlockedBoosters.h"
#include "game/bowhold/shop/ShopItem.h"
#include "game/bowhold/shop/ShopItemView.h"
#include "game/bowhold/shop/ShopSignals.h"

namespace game::bowhold {

void BoosterTutorial::Start() {
    if (!ShouldRun())
        return;
    running_ = true;
    selected_ = bus_->Subscribe<ShopItemSelected>([this](const ShopItemSelected&) {
        if (handShown_)
            PointHand();
    });
    StartRoutine(Run());
}

void BoosterTutorial::OnDestroy() {
    selected_.Reset();
    // The hand is shared by the scene, so it is hidden only if this tutorial showed it.
    if (TutorialHand* hand = Hand(); hand != nullptr && handShown_)
        hand->Disable();
    handShown_ = false;
    running_ = false;
}

bool BoosterTutorial::ShouldRun() const {
    const int level = levels_->CurrentLevelNumber();
    const auto unlocked = UnlockedBoosterKinds(*configs_, level);
    // With a MaxAmount of 3, exactly 4 unlocked kinds pass; 3 or 5 do not.
    if (static_cast<int>(unlocked.size()) != configs_->BoosterConfig.MaxAmount + 1)
        return false;
    // Listed from the highest level down, the first unlocked setting is the newest kind.
    for (const configs::BoosterSetting& setting : configs_->BoosterSettings()) {
        // The first setting at or below the level decides. With settings at 9, 7 and 4, level 7
        // gives true, while level 8 also stops at 7 and gives false.
        if (setting.Level <= level)
            return setting.Level == level;
    }
    return false;
}

engine::Routine BoosterTutorial::Run() {
    co_await engine::WaitForSeconds{delayBeforeTutorialStart};
    // The views are collected now: the window's groups create them in their first frame.
    for (ShopItemView* view : GetGameObject().GetComponentsInChildren<ShopItemView>())
        shopItemViews_.emplace_back(view);
    TutorialHand* hand = Hand();
    if (hand == nullptr)
        co_return;
    handShown_ = true;
    PointHand();
    hand->Enable();
}

void BoosterTutorial::PointHand() {
    TutorialHand* hand = Hand();
    if (hand == nullptr)
        return;
    bool anySelected = false;
    for (const auto& view : shopItemViews_)
        anySelected = anySelected || (view.Get() != nullptr && view.Get()->IsSelected());
    // Stays null when nothing is selected and no item qualifies, or when there is no confirm
    // button; the hand then keeps its previous target.
    engine::RectTransform* target = nullptr;
    if (!anySelected) {
        if (ShopItemView* next = NextUnselectedItem())
            target = next->GetComponent<engine::RectTransform>();
    } else {
        target = chooseButton.Get();
    }
    if (target != nullptr)
        hand->PointAt(*target);
}

ShopItemView* BoosterTutorial::NextUnselectedItem() const {
    ShopItemView* next = nullptr;
    for (const auto& handle : shopItemViews_) {
        ShopItemView* view = handle.Get();
        // There is no break, so a later match replaces an earlier one and the last one wins.
        if (view != nullptr && view->Item() && !view->IsSelected() && view->Item()->IsUnlocked())
            next = view;
    }
    return next;
}

}  // namespace game::bowhold
