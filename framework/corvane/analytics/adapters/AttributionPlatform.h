#pragma once

#include "framework/corvane/analytics/adapters/DictionaryPlatform.h"

namespace corvane::analytics::adapters {

class IAttributionService;

/// Forwards events (all values as text) and purchases to the attribution service. The play-time
/// event "TotalSeconds" is not the service's business and is dropped.
class AttributionPlatform : public DictionaryPlatform {
public:
    static constexpr const char* kSkippedEvent = "TotalSeconds";

    explicit AttributionPlatform(IAttributionService& service) : service_(service) {}

    std::vector<std::string> Tags() const override { return {"trackway", "tw"}; }
    void TrackGameEvent(const std::string& eventName) override;
    using DictionaryPlatform::TrackGameEvent;
    void TrackGameEvent(const std::string& eventName, const EventParameters& parameters) override;
    /// Sets the currency code and sends "trk_purchase"; the revenue is plain decimal text.
    void TrackBusinessEvent(const std::string& currency, double amount, const SpendingInfo& info,
                            const std::string& cartType, const std::string& receiptInApp,
                            const std::string& transactionId) override;

private:
    IAttributionService& service_;
};

}  // namespace corvane::analytics::adapters
