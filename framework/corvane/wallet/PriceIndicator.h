#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "engine/ui/Text.h"

namespace corvane::currencies {
class IHasPrice;
}

namespace corvane::wallet {

class IWallet;

/// Shows the price of the `IHasPrice` component beside it as compact text followed by "$",
/// green while the wallet can pay it and red otherwise; refreshed every frame.
class PriceIndicator : public engine::Component {
public:
    static constexpr engine::Vec4 Affordable{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Vec4 TooExpensive{1.0f, 0.0f, 0.0f, 1.0f};

    engine::Handle<engine::Text> text;

    void Inject(std::shared_ptr<IWallet> wallet) { wallet_ = std::move(wallet); }

    /// Throws `std::runtime_error` when no component of the object has a price; the label is
    /// then left alone.
    void Start() override;
    void Update() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("text", &PriceIndicator::text, engine::Required{});
    }

private:
    std::shared_ptr<IWallet> wallet_;
    const currencies::IHasPrice* hasPrice_ = nullptr;
};

}  // namespace corvane::wallet
