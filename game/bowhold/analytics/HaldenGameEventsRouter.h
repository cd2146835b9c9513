#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "framework/corvane/analytics/Parameters.h"
#include "framework/corvane/analytics/TaggedEventsRouter.h"
#include "framework/corvane/sound/LocalStoredValue.h"

namespace engine {
class Preferences;
class SignalBus;
}  // namespace engine
namespace corvane::core {
class IGameStartedAwaiter;
class INetworkReachability;
class PauseTracker;
}  // namespace corvane::core
namespace game::levelbased {
class IAttemptProvider;
class ILevelProvider;
class ILevelStateProvider;
}  // namespace game::levelbased

namespace game::bowhold {

/// The publisher's level and ad events, sent to the main ("nimbra") and the second ("orvel")
/// analytics service. A level left running when the application went to the background is
/// remembered in the preference store and reported as failed once the next run's game starts.
class HaldenGameEventsRouter : public corvane::analytics::SpecificTagsEventsRouter {
public:
    using Interfaces = engine::InterfaceList<>;
    /// Full preference key of the deferred finish flag ("True" / "False").
    static constexpr const char* kSendFinishKey = "local:send_finish_event";

    void Inject(std::shared_ptr<corvane::analytics::IAnalytics> analytics,
                std::shared_ptr<engine::SignalBus> signals,
                std::shared_ptr<levelbased::ILevelStateProvider> levelState,
                std::shared_ptr<levelbased::IAttemptProvider> attempts,
                std::shared_ptr<levelbased::ILevelProvider> levels,
                std::shared_ptr<corvane::core::PauseTracker> pauseTracker,
                std::shared_ptr<corvane::core::IGameStartedAwaiter> gameStarted,
                std::shared_ptr<corvane::core::INetworkReachability> reachability,
                engine::Optional<engine::Preferences> preferences);

    corvane::analytics::AnalyticsTagsRouterMode RouterMode() const override {
        return corvane::analytics::AnalyticsTagsRouterMode::Specific;
    }
    std::vector<std::string> SpecifiedTags() const override { return {"nimbra", "orvel"}; }

    /// The stored flag: a level was interrupted and has not been reported as finished.
    bool ShouldSendFinishEvent() const;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SubscribeToLevels();
    void SubscribeToAds();
    void OnApplicationPause(bool paused);
    void SendDeferredFinish();
    void SendLevelFinish(const std::string& result, int progress);
    corvane::analytics::Parameters LevelContext() const;
    corvane::analytics::Parameters AdParameters(const char* adType, const std::string& placement,
                                                const std::string& result) const;
    void SetShouldSendFinishEvent(bool value);

    std::shared_ptr<engine::SignalBus> signals_;
    std::shared_ptr<levelbased::ILevelStateProvider> levelState_;
    std::shared_ptr<levelbased::IAttemptProvider> attempts_;
    std::shared_ptr<levelbased::ILevelProvider> levels_;
    std::shared_ptr<corvane::core::PauseTracker> pauseTracker_;
    std::shared_ptr<corvane::core::IGameStartedAwaiter> gameStarted_;
    std::shared_ptr<corvane::core::INetworkReachability> reachability_;
    std::shared_ptr<engine::Preferences> preferences_;
    std::optional<corvane::sound::LocalStoredValue<bool>> shouldSendFinishEvent_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game::bowhold
