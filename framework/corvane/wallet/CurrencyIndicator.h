#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"
#include "engine/ui/Text.h"

namespace engine {
class SignalBus;
}

namespace corvane::core {
class IGameStartedAwaiter;
}

namespace corvane::currencies {
class ICurrencyType;
}

namespace corvane::wallet {

class IWallet;
struct TransactionCompleted;

/// Shows the wallet's balance of one currency in compact text ("1.23k"), counting to each new
/// balance in 0.2 s (out-cubic). Set up once the game has started, when currency names resolve.
class CurrencyIndicator : public engine::Component {
public:
    static constexpr float CountSeconds = 0.2f;

    /// The currency's name, as registered ("Coin").
    std::string currencyName;
    engine::Handle<engine::Text> counter;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IWallet> wallet,
                std::shared_ptr<core::IGameStartedAwaiter> gameStartedAwaiter);

    void Start() override;
    void OnDestroy() override;

    /// The number on display (between two balances while counting).
    double Value() const { return value_; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("currencyName", &CurrencyIndicator::currencyName, engine::NotEmpty{});
        f.Field("counter", &CurrencyIndicator::counter, engine::Required{});
    }

private:
    void SetUp();
    void OnChanged(const TransactionCompleted& change);
    void Show(double number);

    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<IWallet> wallet_;
    std::shared_ptr<core::IGameStartedAwaiter> gameStartedAwaiter_;
    engine::Subscription subscription_;
    const currencies::ICurrencyType* currency_ = nullptr;
    double value_ = 0.0;
};

}  // namespace corvane::wallet
