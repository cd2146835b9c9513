#pragma once

#include <memory>
#include <string>

#include <vector>

#include "engine/core/Subscription.h"
#include "framework/corvane/advertising/AdTypes.h"
#include "framework/corvane/analytics/AnalyticEventsRouter.h"

namespace engine {
class SignalBus;
}
namespace game::levelbased {
class ILevelProvider;
class ITimeCounterController;
}  // namespace game::levelbased

namespace game::bowhold {

/// The game's own level and booster events, sent to the main analytics service ("nimbra"):
/// "LevelStarted", "LevelEnded" ("win" / "loose" with the play and total times) and
/// "BoosterUsed"; and the watched ads: "ShowAdInt" / "ShowAdRw" with the level, placement and
/// result.
class GameEventsRouter : public corvane::analytics::AnalyticEventsRouter {
public:
    using Interfaces = engine::InterfaceList<>;
    static constexpr const char* kTag = "nimbra";

    void Inject(std::shared_ptr<corvane::analytics::IAnalytics> analytics,
                std::shared_ptr<engine::SignalBus> signals,
                std::shared_ptr<levelbased::ILevelProvider> levels,
                std::shared_ptr<levelbased::ITimeCounterController> timers);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SendLevelEnded(const std::string& result);
    void SendAdWatched(const char* eventName, const std::string& placement,
                       corvane::advertising::AdWatchResult result);

    std::shared_ptr<engine::SignalBus> signals_;
    std::shared_ptr<levelbased::ILevelProvider> levels_;
    std::shared_ptr<levelbased::ITimeCounterController> timers_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game::bowhold
