#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/bowhold/upgrades/UpgradeButton.h"

namespace engine {
class SignalBus;
}
namespace corvane::wallet {
class IWallet;
}

namespace game::bowhold {

class Castle;
class CastleSectionsUpgrader;
class CastleUnitsUpgrader;
class ILevelViewProvider;

enum class CastleUpgrade { Units, Sections };

/// What an upgrade button offers: the next level for its price, nothing more to buy, or a
/// wait for the other upgrade.
enum class UpgradeOffer { Price, Maxed, Blocked };

/// The upgrades alternate: archers while the built sections have free slots, a section once
/// every slot is filled. `maxed`: the upgrade's next level is beyond its maximum.
UpgradeOffer OfferFor(CastleUpgrade upgrade, bool maxed, bool allSectionsBuilt,
                      int32_t freeUnitSlots);

/// The home screen's two castle upgrades: decides after every wallet transaction and every
/// upgrade which one can be bought, shows levels and prices, and sells one level per click.
class CastlesUpgradeMenu : public engine::Component {
public:
    static constexpr const char* MaxLabel = "Max";
    static constexpr const char* MaxedText = "Maxed";
    static constexpr const char* UpgradeCastleText = "Upgrade castle";
    static constexpr const char* UpgradeUnitsText = "Upgrade units";
    static constexpr const char* SpendReason = "Spend";
    static constexpr const char* RefundReason = "Refund";

    engine::Handle<UpgradeButton> sectionsButton;
    engine::Handle<UpgradeButton> unitsButton;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<CastleUnitsUpgrader> unitsUpgrader,
                std::shared_ptr<CastleSectionsUpgrader> sectionsUpgrader,
                std::shared_ptr<corvane::wallet::IWallet> wallet,
                std::shared_ptr<ILevelViewProvider> levelViewProvider);

    void Start() override;
    void OnDestroy() override;

    /// The castle on show (the prepared level's); null when there is none.
    game::bowhold::Castle* Castle() const;
    /// Refreshes the units button, then the sections button.
    void Refresh();
    /// Buys one level when the castle and the wallet allow it. The coins are taken only for a
    /// level that can be reached, and given back if the rise still fails. True when bought.
    bool TryUpgradeUnits();
    bool TryUpgradeSections();

    template <typename F>
    static void Describe(F& f) {
        f.Field("sectionsButton", &CastlesUpgradeMenu::sectionsButton, engine::Required{});
        f.Field("unitsButton", &CastlesUpgradeMenu::unitsButton, engine::Required{});
    }

private:
    template <typename TUpgrader>
    UpgradeOffer CurrentOffer(const TUpgrader& upgrader, CastleUpgrade upgrade) const;
    template <typename TUpgrader>
    void Show(UpgradeButton& button, const TUpgrader& upgrader, CastleUpgrade upgrade);
    template <typename TUpgrader>
    bool Buy(TUpgrader& upgrader, CastleUpgrade upgrade);

    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<CastleUnitsUpgrader> unitsUpgrader_;
    std::shared_ptr<CastleSectionsUpgrader> sectionsUpgrader_;
    std::shared_ptr<corvane::wallet::IWallet> wallet_;
    std::shared_ptr<ILevelViewProvider> levelViewProvider_;
    engine::Subscription sectionsClicked_;
    engine::Subscription unitsClicked_;
    engine::Subscription transactions_;
    engine::Subscription sectionsUpgraded_;
    engine::Subscription unitsUpgraded_;
};

}  // namespace game::bowhold
