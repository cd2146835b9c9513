/*
 * Takes a label's authored text as a format at start and rewrites the label from it for each
 * amount; the counter does the same, then redraws on backpack updates of the coin type.
 */
#include "game/bowhold/coins/LevelCoinsIndicator.h"

#include <string>

#include "framework/corvane/currencies/Amount.h"
#include "framework/corvane/wallet/Backpack.h"
#include "game/bowhold/coins/ILevelCoinsProvider.h"
#include "game/bowhold/coins/LabelFormat.h"
#include "game/bowhold/installer/Coin.h"

namespace game::bowhold {

void LevelCoinsIndicator::Start() {
    // Must be read before the first Show, which overwrites the authored text.
    if (engine::Text* label = coinsText.Get())
        format_ = label->GetText();
    Show(coinsProvider_->GetLevelCoins());
}

void LevelCoinsIndicator::Show(int32_t coins) {
    if (engine::Text* label = coinsText.Get())
        label->SetText(FormatLabel(format_, std::to_string(coins)));
}

void LevelCoinsCounter::Start() {
    // Runs first so that the format is set before an update can call Show.
    LevelCoinsIndicator::Start();
    backpackUpdate_ = backpack_->OnUpdate().Subscribe([this](const corvane::currencies::Money& m) {
        // The update's amount is shown as the new total, not added to the number on the label.
        if (m.Type().Name() == Coin::TypeName)
            Show(corvane::currencies::AmountExt::ToInt(m.Amount()));
    });
}

}  // namespace game::bowhold
