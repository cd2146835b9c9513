#pragma once

#include "framework/corvane/analytics/adapters/DictionaryPlatform.h"

namespace corvane::analytics::adapters {

class ISocialService;

/// Forwards app events and purchases to the social service; every call before the service has
/// finished starting is dropped.
class SocialPlatform : public DictionaryPlatform {
public:
    explicit SocialPlatform(ISocialService& service) : service_(service) {}

    std::vector<std::string> Tags() const override { return {"Lumen", "lm"}; }
    void TrackGameEvent(const std::string& eventName) override;
    using DictionaryPlatform::TrackGameEvent;
    void TrackGameEvent(const std::string& eventName, const EventParameters& parameters) override;
    /// Logs a purchase of `amount` (as a float) with { item type → item id,
    /// "lum_transaction_id" → transaction id }.
    void TrackBusinessEvent(const std::string& currency, double amount, const SpendingInfo& info,
                            const std::string& cartType, const std::string& receiptInApp,
                            const std::string& transactionId) override;

private:
    ISocialService& service_;
};

}  // namespace corvane::analytics::adapters
