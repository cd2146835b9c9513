#include "game/bowhold/ads/ShowAdCommand.h"

namespace game::bowhold {

engine::Task<void> ShowAdCommand::Execute() {
    const std::string placement = Placement();
    if (!advertiser_->HasInterstitialAndNotCapped(placement, levels_->CurrentLevelNumber()))
        co_return;
    // The command keeps itself alive while the ad plays.
    std::shared_ptr<corvane::commands::ICommand> self = shared_from_this();
    engine::Task<corvane::advertising::AdWatchResult> shown =
        advertiser_->ShowInterstitialAd(placement);
    co_await shown;
}

}  // namespace game::bowhold
