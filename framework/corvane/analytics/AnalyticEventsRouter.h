#pragma once

#include <memory>

#include "engine/di/Lifecycle.h"
#include "framework/corvane/analytics/IAnalytics.h"

namespace corvane::analytics {

/// Base of the routers that turn game signals into analytics calls: subscribes when the
/// container initialises it, unsubscribes when it is disposed of.
class AnalyticEventsRouter : public engine::IInitializable, public engine::IDisposable {
public:
    void Initialize() override { Subscribe(); }
    void Dispose() override { Unsubscribe(); }

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    IAnalytics& Analytics() { return *analytics_; }
    void SetAnalytics(std::shared_ptr<IAnalytics> analytics) { analytics_ = std::move(analytics); }

private:
    std::shared_ptr<IAnalytics> analytics_;
};

}  // namespace corvane::analytics
