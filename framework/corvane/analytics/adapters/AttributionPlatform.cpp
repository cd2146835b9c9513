/*
 * Passes game events and purchases on to the attribution service, with parameter values converted
 * to text. Both event methods drop the same event name before any call is made. The service is
 * held by reference and must outlive this object.
 */
#include "framework/corvane/analytics/adapters/AttributionPlatform.h"

#include "framework/corvane/analytics/adapters/AnalyticsServices.h"
#include "framework/corvane/analytics/adapters/InvariantText.h"

namespace corvane::analytics::adapters {

void AttributionPlatform::TrackGameEvent(const std::string& eventName) {
    if (eventName == kSkippedEvent)
        return;
    service_.SendEvent(eventName, {});
}

void AttributionPlatform::TrackGameEvent(const std::string& eventName,
                                         const EventParameters& parameters) {
    // Repeated here because neither overload calls the other.
    if (eventName == kSkippedEvent)
        return;
    std::vector<std::pair<std::string, std::string>> values;
    values.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        values.emplace_back(name, ParameterText(value));
    service_.SendEvent(eventName, values);
}

void AttributionPlatform::TrackBusinessEvent(const std::string& currency, double amount,
                                             const SpendingInfo& info, const std::string&,
                                             const std::string&, const std::string& transactionId) {
    // Converted before the service is touched, so an exception here would leave the currency code
    // unchanged.
    std::string revenue = DecimalText(amount);
    service_.SetCurrencyCode(currency);
    // The quantity is fixed at one, and an absent item type or id is sent as empty text. The cart
    // type and receipt arguments are not forwarded.
    service_.SendEvent("trk_purchase", {{"trk_currency", currency},
                                        {"trk_revenue", revenue},
                                        {"trk_quantity", "1"},
                                        {"trk_content_type", info.ItemType.value_or("")},
                                        {"trk_content_id", info.ItemId.value_or("")},
                                        {"trk_receipt_id", transactionId}});
}

}  // namespace corvane::analytics::adapters
