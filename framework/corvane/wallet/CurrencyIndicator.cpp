/*
 * Drives a text label that follows one currency's wallet balance. `Start` only queues the set-up;
 * `SetUp` then resolves the currency, subscribes to transactions and feeds the current balance
 * through the same handler that later changes use. Each accepted change replaces the running count
 * with a new one, whose steps pass through `Show`.
 */
#include "framework/corvane/wallet/CurrencyIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/corvane/core/IGameStartedAwaiter.h"
#include "framework/corvane/currencies/MoneyExt.h"
#include "framework/corvane/wallet/Wallet.h"

namespace corvane::wallet {

void CurrencyIndicator::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                               std::shared_ptr<IWallet> wallet,
                               std::shared_ptr<core::IGameStartedAwaiter> gameStartedAwaiter) {
    signalBus_ = std::move(signalBus);
    wallet_ = std::move(wallet);
    gameStartedAwaiter_ = std::move(gameStartedAwaiter);
}

void CurrencyIndicator::Start() {
    // The awaiter may run the set-up long after this indicator is gone. A failure is this
    // indicator's alone: logged here, it stops neither the awaiter's other actions nor the
    // announcement of the game scene.
    gameStartedAwaiter_->ExecuteAfterGameStarted([self = engine::Handle<CurrencyIndicator>(this)] {
        CurrencyIndicator* indicator = self.Get();
        if (indicator == nullptr)
            return;
        try {
            indicator->SetUp();
        } catch (const std::exception& error) {
            engine::Log::Error("CurrencyIndicator on '" + indicator->GetGameObject().GetName() +
                               "': " + error.what());
        }
    });
}

void CurrencyIndicator::SetUp() {
    // Resolved before subscribing, since `OnChanged` compares against this pointer; if the lookup
    // throws, no subscription is left behind.
    currency_ = &currencies::MoneyExt::Factory().TypeOf(currencyName);
    subscription_ = signalBus_->Subscribe<TransactionCompleted>(
        [this](const TransactionCompleted& change) { OnChanged(change); });
    // A made-up change carrying only the fields `OnChanged` reads. It makes the first display
    // count up from 0 to the current balance.
    OnChanged(TransactionCompleted{currency_, wallet_->GetAmountOf(*currency_), {}, {}});
}

void CurrencyIndicator::OnChanged(const TransactionCompleted& change) {
    // The bus carries transactions of every account, so those of other currencies are dropped
    // here.
    if (change.Type != currency_)
        return;
    const double end = change.Value.value;
    // Stops the previous count first; otherwise two tweens would write to the same label in turn.
    // `SetTarget` below is what ties the new tween to this object for the next `Kill`.
    engine::Tweens::Kill(GetGameObject());
    // Counts from the number on display when the change arrives.
    engine::Tweens::Value(static_cast<float>(value_), static_cast<float>(end), CountSeconds,
                          [this](float number) { Show(number); })
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(GetGameObject())
        .OnComplete([this, end] { Show(end); });
    value_ = end;
}

// The tween passes floats, which cannot hold every large whole number: 16777217 would arrive as
// 16777216. The completion callback therefore calls this once more with the exact double.
void CurrencyIndicator::Show(double number) {
    value_ = number;
    if (engine::Text* label = counter.Get())
        label->SetText(currencies::Amount(number).ToString());
}

// The signal handler and the tween callbacks capture a bare `this`, so both must be released
// before the component goes away.
void CurrencyIndicator::OnDestroy() {
    subscription_.Reset();
    engine::Tweens::Kill(GetGameObject());
}

}  // namespace corvane::wallet
