#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/currencies/Money.h"

namespace engine {
class GameObject;
}

namespace game::bowhold {

/// One upgrade's button: its level, and either the price of the next level with the currency's
/// icon or a short description ("Maxed").
class UpgradeButton : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> levelPlaceholder;
    /// {0} takes the level number or label.
    std::string levelFormat = "Lv.{0}";
    engine::Handle<engine::GameObject> descriptionObject;
    engine::Handle<engine::Text> descriptionPlaceholder;
    engine::Handle<engine::GameObject> priceObject;
    engine::Handle<engine::Text> pricePlaceholder;
    engine::Handle<engine::UiImage> priceIconPlaceholder;

    /// Raised by a click on `button` while it is interactable.
    engine::Event<>& OnClicked() { return onClicked_; }
    /// The price on show; none in description mode.
    const std::optional<corvane::currencies::Money>& CurrentPrice() const { return price_; }
    int32_t CurrentLevel() const { return level_; }

    /// Forwards the button's clicks from then on.
    void Start() override;
    void OnDestroy() override;

    /// Price mode: the level and what the next one costs.
    void SetLevelInfo(int32_t levelNumber, const corvane::currencies::Money& price);
    /// Description mode: a level label ("Max" or a number) and a line in place of the price.
    void SetLevelInfo(const std::string& levelLabel, const std::string& description);
    void Enable() { SetInteractable(true); }
    void Disable() { SetInteractable(false); }
    bool IsEnabled() const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("button", &UpgradeButton::button, engine::Required{});
        f.Field("levelPlaceholder", &UpgradeButton::levelPlaceholder, engine::Required{});
        f.Field("levelFormat", &UpgradeButton::levelFormat);
        f.Field("descriptionObject", &UpgradeButton::descriptionObject);
        f.Field("descriptionPlaceholder", &UpgradeButton::descriptionPlaceholder);
        f.Field("priceObject", &UpgradeButton::priceObject);
        f.Field("pricePlaceholder", &UpgradeButton::pricePlaceholder);
        f.Field("priceIconPlaceholder", &UpgradeButton::priceIconPlaceholder);
    }

private:
    void SetInteractable(bool value);
    void ShowLevel(const std::string& label);

    engine::Event<> onClicked_;
    engine::Subscription click_;
    std::optional<corvane::currencies::Money> price_;
    int32_t level_ = 0;
};

}  // namespace game::bowhold
