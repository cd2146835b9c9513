/*
 * Looks up a price source on its own object at start, then reads the price and the wallet anew
 * each frame, so a change in either shows without any subscription.
 */
#include "framework/corvane/wallet/PriceIndicator.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "framework/corvane/currencies/Money.h"
#include "framework/corvane/wallet/Wallet.h"

namespace corvane::wallet {

void PriceIndicator::Start() {
    hasPrice_ = GetComponent<currencies::IHasPrice>();
    if (hasPrice_ == nullptr)
        throw std::runtime_error("PriceIndicator on '" + GetGameObject().GetName() +
                                 "': no component of the object has a price");
}

void PriceIndicator::Update() {
    engine::Text* label = text.Get();
    // `hasPrice_` stays null when `Start` threw, and the label handle may be empty.
    if (hasPrice_ == nullptr || label == nullptr)
        return;
    const currencies::Money price = hasPrice_->Price();
    label->SetColor(wallet_->CanSpend(price) ? Affordable : TooExpensive);
    label->SetText(price.Amount().ToString() + "$");
}

}  // namespace corvane::wallet
