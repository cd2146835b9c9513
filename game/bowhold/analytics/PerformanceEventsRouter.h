/*
 * Declares the router that listens for frame-time statistics on the signal bus and passes them to
 * analytics, holding its one subscription between Subscribe and Unsubscribe.
 */
#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "framework/corvane/analytics/AnalyticEventsRouter.h"

namespace engine {
class SignalBus;
}

namespace game::bowhold {

/// Sends each `FPSAnalyzed` as "FPS" to the main analytics service ("nimbra").
class PerformanceEventsRouter : public corvane::analytics::AnalyticEventsRouter {
public:
    using Interfaces = engine::InterfaceList<>;
    static constexpr const char* kTag = "nimbra";

    void Inject(std::shared_ptr<corvane::analytics::IAnalytics> analytics,
                std::shared_ptr<engine::SignalBus> signals);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::shared_ptr<engine::SignalBus> signals_;
    // Declared after the bus pointer and so destroyed before it.
    engine::Subscription subscription_;
};

}  // namespace game::bowhold
