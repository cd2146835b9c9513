/*
 * Drives one battle button through its phases. A press in Select runs the booster and moves
 * Default to Selected; the booster's activation event starts the Cooldown routine, which moves on
 * to OnCooldown and finally back to Default. UpdateView redraws the button from the phase, the
 * stack and the shop item, and runs after each phase change and each matching purchase. Init has
 * to follow injection, and the subscriptions and the routine last until OnDestroy.
 */
#include "game/bowhold/battleboosters/BoosterView.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "game/bowhold/boosters/BoosterIconProvider.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/shop/BuyButton.h"
#include "game/bowhold/shop/Shop.h"
#include "game/bowhold/shop/ShopSignals.h"

namespace game::bowhold {

namespace {

// An empty or expired handle is skipped, so a template may leave parts out.
void BoosterViewShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

// Switches the component's whole game object, not just the component.
template <typename T>
void BoosterViewShow(const engine::Handle<T>& component, bool shown) {
    if (T* target = component.Get())
        target->GetGameObject().SetActive(shown);
}

void BoosterViewSetSprite(const engine::Handle<engine::UiImage>& image, const std::string& path) {
    if (engine::UiImage* target = image.Get())
        target->SetSprite(path);
}

}  // namespace

void BoosterView::Inject(std::shared_ptr<IBoostersProvider> boosters, std::shared_ptr<IShop> shop,
                         std::shared_ptr<engine::SignalBus> signalBus,
                         std::shared_ptr<BoosterIconProvider> icons,
                         std::shared_ptr<corvane::core::IFrameRoutineProvider> routines) {
    boosters_ = std::move(boosters);
    shop_ = std::move(shop);
    signalBus_ = std::move(signalBus);
    icons_ = std::move(icons);
    routines_ = std::move(routines);
}

void BoosterView::Init(std::unique_ptr<IBooster> booster, float cooldownTime) {
    if (!booster)
        throw std::invalid_argument("BoosterView " + GetGameObject().GetName() +
                                    " was given no booster");
    booster_ = std::move(booster);
    cooldownDuration_ = cooldownTime;
    const configs::BoosterType type = booster_->Type();
    BoosterViewSetSprite(boughtIcon, icons_->GetActive(type));
    BoosterViewSetSprite(disableIcon, icons_->GetDisabled(type));
    BoosterViewSetSprite(absentIcon, icons_->GetAbsent(type));
    // Booster events are hooked up only now, since the booster arrives with Init and not with
    // injection.
    blockedChanged_ = booster_->OnIsBlockedChanged().Subscribe([this] { ShowBlocked(); });
    ShowBlocked();
    activated_ = booster_->OnActivate().Subscribe([this] { StartCooldown(); });
    item_ = shop_->GetItem(configs::BoosterTypeText(type));
    // The item may be null; the buy button is then left without one and UpdateView hides it.
    if (BuyButton* buy = buyButton.Get(); buy != nullptr && item_)
        buy->Init(item_);
    UpdateView();
}

void BoosterView::Start() {
    BoosterViewShow(outline, false);
    // Purchases of other items are ignored. The booster check covers a signal that arrives before
    // Init, when Type would throw.
    bought_ = signalBus_->Subscribe<ShopItemBought>([this](const ShopItemBought& bought) {
        if (booster_ && bought.Id == configs::BoosterTypeText(booster_->Type()))
            UpdateView();
    });
    if (engine::Button* press = button.Get())
        clicked_ = press->onClick.Subscribe([this] { Select(); });
}

void BoosterView::OnDestroy() {
    // Stopped first, because the routine works on this view's fields between frames.
    if (routines_)
        routines_->StopRoutine(cooldown_);
    // The callbacks capture this, so none may outlive the view. The two booster subscriptions end
    // before the booster that owns their events.
    clicked_.Reset();
    bought_.Reset();
    blockedChanged_.Reset();
    activated_.Reset();
    booster_.reset();
}

int32_t BoosterView::CurrentAmount() const {
    return boosters_->CurrentAmountOf(Type());
}

configs::BoosterType BoosterView::Type() const {
    if (!booster_)
        throw std::logic_error("BoosterView " + GetGameObject().GetName() + " has no booster");
    return booster_->Type();
}

bool BoosterView::CanUse() const {
    // The booster test must come first: CurrentAmount goes through Type, which throws without a
    // booster.
    return booster_ && !booster_->IsBlocked() && state_ == BoosterState::Default &&
           CurrentAmount() > 0;
}

void BoosterView::Select() {
    if (!CanUse())
        return;
    // If this throws, the phase stays Default and the button can be pressed again. Some boosters
    // activate inside this call, so StartCooldown may already have run when the next lines set
    // Selected.
    booster_->Execute();
    BoosterViewShow(outline, true);
    state_ = BoosterState::Selected;
    UpdateView();
}

void BoosterView::ShowBlocked() {
    BoosterViewShow(blocked, booster_->IsBlocked());
}

void BoosterView::UpdateView() {
    const int32_t current = CurrentAmount();
    // Selected overrides an empty stack: when the last booster is spent the count is 0, yet the
    // bought icon and the label "0" stay until the cooldown starts, and then the absent icon takes
    // over.
    const bool selected = state_ == BoosterState::Selected;
    const bool affordable = item_ && item_->AvailableToBuy();
    BoosterViewShow(disableIcon, !selected && !affordable && current == 0);
    if (engine::Text* label = amountLabel.Get())
        label->SetText(std::to_string(current));
    BoosterViewShow(amount, selected || current > 0);
    BoosterViewShow(boughtIcon, selected || current > 0);
    BoosterViewShow(absentIcon, !selected && current == 0);
    BuyButton* buy = buyButton.Get();
    if (buy != nullptr && buy->Item())
        buy->UpdateState(!selected);
    else
        BoosterViewShow(buyButton, false);
}

void BoosterView::StartCooldown() {
    // A repeated activation restarts the countdown, so two routines never drain the same filler.
    routines_->StopRoutine(cooldown_);
    cooldown_ = routines_->StartRoutine(Cooldown());
}

engine::Routine BoosterView::Cooldown() {
    // Lets Select finish first when the booster activated inside Execute; otherwise its Selected
    // could overwrite OnCooldown.
    co_await engine::WaitNextFrame{};
    BoosterViewShow(outline, false);
    state_ = BoosterState::OnCooldown;
    engine::UiImage* fill = filler.Get();
    if (fill != nullptr)
        fill->SetFillAmount(1.0f);
    UpdateView();
    // With a duration of 2 and frames of 0.5 the fill goes 1, 0.75, 0.5, 0.25, 0 in four passes. A
    // duration of 0 skips the loop, and with it the division.
    for (float counter = 0.0f; counter < cooldownDuration_;) {
        const float dt = engine::Engine::Get().GetTime().deltaTime;
        counter += dt;
        // Fetched again after each wait, as the image may be gone by then.
        if ((fill = filler.Get()) != nullptr)
            fill->SetFillAmount(fill->GetFillAmount() - dt / cooldownDuration_);
        co_await engine::WaitNextFrame{};
    }
    // The last frame usually overshoots the duration, so the fill is set to exactly 0.
    if ((fill = filler.Get()) != nullptr)
        fill->SetFillAmount(0.0f);
    state_ = BoosterState::Default;
    UpdateView();
}

}  // namespace game::bowhold
