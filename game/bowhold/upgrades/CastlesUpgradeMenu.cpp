/*
 * Runs two upgrade buttons against one castle, one wallet and two upgraders. Refresh works out an
 * offer for each upgrade from the castle's sections, its free unit slots and the next level, and
 * Show turns the offer into the button's text and clickable state. A click goes through Buy, which
 * works out the offer again before it takes money. Buy doesn't redraw: the subscriptions made in
 * Start call Refresh on wallet transactions and upgrades. Inject has to run before Start, which
 * uses the signal bus and both upgraders without a null check.
 */
#include "game/bowhold/upgrades/CastlesUpgradeMenu.h"

#include <optional>

#include "engine/di/SignalBus.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleUpgraders.h"

namespace game::bowhold {

// A price needs free slots for units and none for sections, so the two are not for sale together.
// With sections still to build and neither upgrade maxed, 2 free slots give Price for units and
// Blocked for sections, and 0 free slots give the reverse. Once all sections are built, sections
// are Maxed, while units keep a price until the slots run out or their own maximum is reached.
UpgradeOffer OfferFor(CastleUpgrade upgrade, bool maxed, bool allSectionsBuilt,
                      int32_t freeUnitSlots) {
    const bool slotsFree = freeUnitSlots > 0;
    if (upgrade == CastleUpgrade::Units) {
        if (maxed || (allSectionsBuilt && !slotsFree))
            return UpgradeOffer::Maxed;
        return slotsFree ? UpgradeOffer::Price : UpgradeOffer::Blocked;
    }
    if (allSectionsBuilt || maxed)
        return UpgradeOffer::Maxed;
    return slotsFree ? UpgradeOffer::Blocked : UpgradeOffer::Price;
}

void CastlesUpgradeMenu::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                std::shared_ptr<CastleUnitsUpgrader> unitsUpgrader,
                                std::shared_ptr<CastleSectionsUpgrader> sectionsUpgrader,
                                std::shared_ptr<corvane::wallet::IWallet> wallet,
                                std::shared_ptr<ILevelViewProvider> levelViewProvider) {
    signalBus_ = std::move(signalBus);
    unitsUpgrader_ = std::move(unitsUpgrader);
    sectionsUpgrader_ = std::move(sectionsUpgrader);
    wallet_ = std::move(wallet);
    levelViewProvider_ = std::move(levelViewProvider);
}

void CastlesUpgradeMenu::Start() {
    if (UpgradeButton* button = sectionsButton.Get())
        sectionsClicked_ = button->OnClicked().Subscribe([this] { TryUpgradeSections(); });
    if (UpgradeButton* button = unitsButton.Get())
        unitsClicked_ = button->OnClicked().Subscribe([this] { TryUpgradeUnits(); });
    transactions_ = signalBus_->Subscribe<corvane::wallet::TransactionCompleted>(
        [this](const corvane::wallet::TransactionCompleted&) { Refresh(); });
    sectionsUpgraded_ =
        sectionsUpgrader_->OnUpgraded().Subscribe([this](const LevelsUpgradeInfo&) { Refresh(); });
    unitsUpgraded_ =
        unitsUpgrader_->OnUpgraded().Subscribe([this](const LevelsUpgradeInfo&) { Refresh(); });
    // The subscriptions report later changes, so the first state has to be drawn here.
    Refresh();
}

// The handlers capture `this`, so they are dropped before the component goes.
void CastlesUpgradeMenu::OnDestroy() {
    sectionsClicked_.Reset();
    unitsClicked_.Reset();
    transactions_.Reset();
    sectionsUpgraded_.Reset();
    unitsUpgraded_.Reset();
}

game::bowhold::Castle* CastlesUpgradeMenu::Castle() const {
    const LevelView* level = levelViewProvider_ ? levelViewProvider_->Level() : nullptr;
    return level != nullptr ? level->Castle() : nullptr;
}

template <typename TUpgrader>
UpgradeOffer CastlesUpgradeMenu::CurrentOffer(const TUpgrader& upgrader,
                                              CastleUpgrade upgrade) const {
    const game::bowhold::Castle* castle = Castle();
    // The question is about the level to be bought: at level 4 it asks about 5.
    const bool maxed = upgrader.IsMaxLevel(upgrader.CurrentLevel() + 1);
    // With no castle on show there is nothing to fill: only the bound is known.
    if (castle == nullptr)
        return maxed ? UpgradeOffer::Maxed : UpgradeOffer::Blocked;
    const bool allBuilt = castle->InstalledSectionsAmount() >= castle->SectionsCapacity();
    return OfferFor(upgrade, maxed, allBuilt, castle->UnitsCapacity());
}

template <typename TUpgrader>
void CastlesUpgradeMenu::Show(UpgradeButton& button, const TUpgrader& upgrader,
                              CastleUpgrade upgrade) {
    switch (CurrentOffer(upgrader, upgrade)) {
        case UpgradeOffer::Maxed:
            button.SetLevelInfo(MaxLabel, MaxedText);
            button.Disable();
            return;
        case UpgradeOffer::Price: {
            const corvane::currencies::Money price = upgrader.GetNextLevelPrice();
            button.SetLevelInfo(upgrader.CurrentLevel(), price);
            // A price the wallet can't cover stays on show with the button disabled; a transaction
            // that brings enough money enables it through Refresh.
            if (wallet_->CanSpend(price))
                button.Enable();
            else
                button.Disable();
            return;
        }
        case UpgradeOffer::Blocked:
            // The text names the other upgrade, the one that has to come first.
            button.SetLevelInfo(
                std::to_string(upgrader.CurrentLevel()),
                upgrade == CastleUpgrade::Units ? UpgradeCastleText : UpgradeUnitsText);
            button.Disable();
            return;
    }
}

void CastlesUpgradeMenu::Refresh() {
    if (UpgradeButton* button = unitsButton.Get())
        Show(*button, *unitsUpgrader_, CastleUpgrade::Units);
    if (UpgradeButton* button = sectionsButton.Get())
        Show(*button, *sectionsUpgrader_, CastleUpgrade::Sections);
}

template <typename TUpgrader>
bool CastlesUpgradeMenu::Buy(TUpgrader& upgrader, CastleUpgrade upgrade) {
    if (CurrentOffer(upgrader, upgrade) != UpgradeOffer::Price)
        return false;
    // Read once, before paying, so a refund returns the same sum even if the level, and with it
    // the price, has changed by then.
    const corvane::currencies::Money price = upgrader.GetNextLevelPrice();
    if (!wallet_->TrySpend(price, SpendReason))
        return false;
    // Something reacting to the payment may have moved the level meanwhile.
    std::optional<LevelsUpgradeInfo> info;
    if (upgrader.TryUpgrade(1, info))
        return true;
    wallet_->Add(price, RefundReason);
    return false;
}

bool CastlesUpgradeMenu::TryUpgradeUnits() {
    return Buy(*unitsUpgrader_, CastleUpgrade::Units);
}

bool CastlesUpgradeMenu::TryUpgradeSections() {
    return Buy(*sectionsUpgrader_, CastleUpgrade::Sections);
}

}  // namespace game::bowhold
