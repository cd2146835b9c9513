#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Lifecycle.h"
#include "framework/corvane/analytics/IAnalytics.h"

namespace corvane::analytics {

class IAnalyticsPlatform;

/// Marks this process as running on a cloud test-lab device (false unless set). Set it before
/// the container initialises `Analytics`: from then on nothing is reported.
void SetRunsOnTestLab(bool testLab);
bool RunsOnTestLab();

/// Fans every call out to the bound platforms in binding order. A platform that throws is
/// logged and skipped; the caller and the other platforms never notice.
class Analytics : public IAnalytics, public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<IAnalytics>;

    void Inject(std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms);
    void Initialize() override;
    const std::vector<std::shared_ptr<IAnalyticsPlatform>>& Platforms() const { return platforms_; }

    void TrackGameEvent(const std::string& eventName) override;
    void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                        int param) override;
    void TrackGameEvent(const std::string& eventName, const std::string& paramName,
                        const std::string& param) override;
    void TrackGameEvent(const std::string& eventName, const EventParameters& parameters) override;
    void TrackBusinessEvent(const std::string& currency, double amount, const SpendingInfo& info,
                            const std::string& cartType, const std::string& receiptInApp,
                            const std::string& transactionId) override;

    void TrackGameEventWithTag(const std::string& tag, const std::string& eventName) override;
    void TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                               const std::string& paramName, int param) override;
    void TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                               const std::string& paramName, const std::string& param) override;
    void TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                               const EventParameters& parameters) override;
    void TrackBusinessEventWithTag(const std::string& tag, const std::string& currency,
                                   double amount, const SpendingInfo& info,
                                   const std::string& cartType, const std::string& receiptInApp,
                                   const std::string& transactionId) override;

private:
    void Dispatch(const std::string& tag, const std::function<void(IAnalyticsPlatform&)>& call);

    std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms_;
};

/// True when a call with `tag` goes to a platform with `platformTags`.
bool PlatformReceives(const std::vector<std::string>& platformTags, const std::string& tag);

}  // namespace corvane::analytics
