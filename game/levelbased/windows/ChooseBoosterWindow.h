#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "framework/corvane/ui/Window.h"

namespace engine {
class Button;
class SignalBus;
class Text;
}  // namespace engine

namespace game::bowhold {
class IBoostersProvider;
}

namespace game::levelbased {

/// How many boosters the player has chosen for the coming level, out of how many they may.
class IBoosterSelection {
public:
    virtual ~IBoosterSelection() = default;
    virtual int SelectedCount() const = 0;
    virtual int AmountToSelect() const = 0;
};

/// The selection of the booster inventory.
class BoostersSelection : public IBoosterSelection {
public:
    void Inject(std::shared_ptr<bowhold::IBoostersProvider> boosters) {
        boosters_ = std::move(boosters);
    }
    int SelectedCount() const override;
    int AmountToSelect() const override;

private:
    std::shared_ptr<bowhold::IBoostersProvider> boosters_;
};

/// The booster choice before a level: the booster group's shop item views (a `ShopGroupSlot`
/// on the template) pick the kinds; its label counts the chosen boosters as "{0}/{1}" (the
/// label's authored text), following every `ShopItemSelected`, and the level starts as the
/// window closes, whatever closes it.
class ChooseBoosterWindow : public corvane::ui::Window {
public:
    /// Closes the window.
    engine::Handle<engine::Button> chooseButton;
    engine::Handle<engine::Text> boostersAmount;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<IBoosterSelection> selection) {
        signalBus_ = std::move(signalBus);
        selection_ = std::move(selection);
    }
    void Awake() override;
    void Start() override;
    /// Fires `LevelStarted`.
    void BeforeClosing() override;
    /// Shows the current count; called whenever the selection changes.
    void UpdateView();

    template <typename F>
    static void Describe(F& f) {
        DescribeWindow(f);
        f.Field("chooseButton", &ChooseBoosterWindow::chooseButton);
        f.Field("boostersAmount", &ChooseBoosterWindow::boostersAmount);
    }

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<IBoosterSelection> selection_;
    std::string amountFormat_;
    engine::Subscription choose_;
    engine::Subscription selected_;
};

}  // namespace game::levelbased
