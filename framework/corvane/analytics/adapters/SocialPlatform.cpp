/*
 * Passes events and purchases to the social service, asking it on each call whether it has
 * started. Nothing is queued, so a call made too early is not repeated later.
 */
#include "framework/corvane/analytics/adapters/SocialPlatform.h"

#include "framework/corvane/analytics/adapters/AnalyticsServices.h"

namespace corvane::analytics::adapters {

void SocialPlatform::TrackGameEvent(const std::string& eventName) {
    TrackGameEvent(eventName, EventParameters{});
}

void SocialPlatform::TrackGameEvent(const std::string& eventName,
                                    const EventParameters& parameters) {
    if (service_.IsInitialized())
        service_.LogAppEvent(eventName, parameters);
}

void SocialPlatform::TrackBusinessEvent(const std::string& currency, double amount,
                                        const SpendingInfo& info, const std::string&,
                                        const std::string&, const std::string& transactionId) {
    if (!service_.IsInitialized())
        return;
    // A missing item type or id becomes an empty string, so the entry is still sent. Type "gems"
    // with id "pack_1" gives {"gems", "pack_1"}.
    service_.LogPurchase(static_cast<float>(amount), currency,
                         {{info.ItemType.value_or(""), info.ItemId.value_or("")},
                          {"lum_transaction_id", transactionId}});
}

}  // namespace corvane::analytics::adapters
