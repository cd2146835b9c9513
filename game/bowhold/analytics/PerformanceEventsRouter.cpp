/*
 * Forwards frame-time statistics from the signal bus to analytics, one event per FPSAnalyzed
 * signal. The values arrive already computed in milliseconds and are passed on unchanged. Inject
 * must precede Subscribe, which uses the bus at once.
 */
#include "game/bowhold/analytics/PerformanceEventsRouter.h"

#include "engine/di/SignalBus.h"
#include "game/bowhold/analytics/FPSAnalyzed.h"

namespace game::bowhold {

void PerformanceEventsRouter::Inject(std::shared_ptr<corvane::analytics::IAnalytics> analytics,
                                     std::shared_ptr<engine::SignalBus> signals) {
    SetAnalytics(std::move(analytics));
    signals_ = std::move(signals);
}

void PerformanceEventsRouter::Subscribe() {
    // The handler captures this, so the subscription must end before the router does. One member
    // is enough, as there is a single signal to listen to.
    subscription_ = signals_->Subscribe<FPSAnalyzed>([this](const FPSAnalyzed& stats) {
        Analytics().TrackGameEventWithTag(kTag, "FPS",
                                          {{"avgFrameLength", stats.AvgFrameLenght},
                                           {"maxFrameLenght", stats.MaxFrameLenght},
                                           {"medFrameLenght", stats.MedianFrameLenght},
                                           {"percentile_80", stats.PercentileFrameLenght80},
                                           {"percentile_95", stats.PercentileFrameLenght95}});
    });
}

void PerformanceEventsRouter::Unsubscribe() {
    subscription_.Reset();
}

}  // namespace game::bowhold
