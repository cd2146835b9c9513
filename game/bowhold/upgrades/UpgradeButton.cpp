/*
 * Shows an upgrade's level with either a price or a description, and passes clicks on to its own
 * event. The two SetLevelInfo overloads are the two modes: each shows its own object, hides the
 * other's and sets or clears the stored price. UI parts that are absent are skipped, so a button
 * may have just some of them.
 */
#include "game/bowhold/upgrades/UpgradeButton.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/corvane/ui/Icons.h"
#include "framework/corvane/wallet/WalletIcons.h"

namespace game::bowhold {

void UpgradeButton::Start() {
    if (engine::Button* target = button.Get())
        click_ = target->onClick.Subscribe([this] { onClicked_.Invoke(); });
}

void UpgradeButton::OnDestroy() {
    click_.Reset();
}

void UpgradeButton::SetLevelInfo(int32_t levelNumber, const corvane::currencies::Money& price) {
    if (engine::GameObject* object = priceObject.Get())
        object->SetActive(true);
    if (engine::GameObject* object = descriptionObject.Get())
        object->SetActive(false);
    price_ = price;
    level_ = levelNumber;
    if (engine::UiImage* icon = priceIconPlaceholder.Get()) {
        const auto icons = corvane::ui::Icons::Get<corvane::wallet::WalletIcons>();
        icon->SetSprite(icons->IconByType(price.Type()));
    }
    ShowLevel(std::to_string(levelNumber));
    if (engine::Text* text = pricePlaceholder.Get())
        text->SetText(price.Amount().ToString());
}

void UpgradeButton::SetLevelInfo(const std::string& levelLabel, const std::string& description) {
    if (engine::GameObject* object = priceObject.Get())
        object->SetActive(false);
    if (engine::GameObject* object = descriptionObject.Get())
        object->SetActive(true);
    // The stored level number is left alone here: after price mode at level 4, a switch to "Max"
    // still gives 4 from CurrentLevel.
    price_.reset();
    ShowLevel(levelLabel);
    if (engine::Text* text = descriptionPlaceholder.Get())
        text->SetText(description);
}

// A missing button counts as disabled.
bool UpgradeButton::IsEnabled() const {
    const engine::Button* target = button.Get();
    return target != nullptr && target->interactable;
}

void UpgradeButton::SetInteractable(bool value) {
    if (engine::Button* target = button.Get())
        target->SetInteractable(value);
}

// With the default format, the label "4" gives "Lv.4".
void UpgradeButton::ShowLevel(const std::string& label) {
    if (engine::Text* text = levelPlaceholder.Get())
        text->SetText(engine::Format(levelFormat, label));
}

}  // namespace game::bowhold
