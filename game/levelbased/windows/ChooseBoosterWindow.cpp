/*
 * Keeps the booster count on the label up to date and fires the level start on closing. `Awake`
 * must read the label's text before `Start` first calls `UpdateView`, which overwrites it.
 */
#include "game/levelbased/windows/ChooseBoosterWindow.h"

#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/shop/ShopSignals.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::levelbased {

int BoostersSelection::SelectedCount() const {
    return static_cast<int>(boosters_->SelectedBoosters().size());
}

int BoostersSelection::AmountToSelect() const {
    return boosters_->AmountToSelect();
}

void ChooseBoosterWindow::Awake() {
    if (engine::Button* button = chooseButton.Get())
        choose_ = button->onClick.Subscribe([this] { Close(); });
    // Kept as the pattern for every refresh: "{0}/{1}" with 1 chosen of 3 gives "1/3".
    if (engine::Text* label = boostersAmount.Get())
        amountFormat_ = label->GetText();
}

void ChooseBoosterWindow::Start() {
    selected_ = signalBus_->Subscribe<bowhold::ShopItemSelected>(
        [this](const bowhold::ShopItemSelected&) { UpdateView(); });
    UpdateView();
}

void ChooseBoosterWindow::UpdateView() {
    engine::Text* label = boostersAmount.Get();
    // A template without the label still works as a window; it just shows no count.
    if (label == nullptr || selection_ == nullptr)
        return;
    label->SetText(
        engine::Format(amountFormat_, selection_->SelectedCount(), selection_->AmountToSelect()));
}

void ChooseBoosterWindow::BeforeClosing() {
    signalBus_->Fire(LevelStarted{});
}

}  // namespace game::levelbased
