/*
 * Turns the attribution service's conversion JSON into events and user properties on the main
 * analytics service. A successful delivery is echoed to the service's debug output, parsed, and
 * then forwarded; the other callbacks stop after the echo. No delivery is remembered, so a
 * repeated one is forwarded again in full. Both services are held by reference and must outlive
 * this object.
 */
#include "framework/corvane/analytics/adapters/AttributionCallbacks.h"

#include <exception>

#include "engine/log/Log.h"
#include "framework/corvane/analytics/adapters/AnalyticsServices.h"
#include "framework/corvane/analytics/adapters/AttributionData.h"
#include "framework/corvane/analytics/adapters/CampaignCategory.h"

namespace corvane::analytics::adapters {

namespace {

// An absent cost becomes empty text here, so it stays distinct from a cost of zero; the first-open
// event in `Forward` sends 0.0 for both.
std::string CallbackCostText(const std::optional<float>& cost) {
    return cost ? AttributionFloatText(*cost) : "";
}

}  // namespace

AttributionCallbacks::AttributionCallbacks(IAttributionService& attribution,
                                           ICloudAnalyticsService& cloud, bool developmentBuild)
    : attribution_(attribution), cloud_(cloud), developmentBuild_(developmentBuild) {}

void AttributionCallbacks::ServiceDebugLog(const char* tag, const std::string& text) {
    if (developmentBuild_)
        attribution_.DebugLog(tag, text);
}

void AttributionCallbacks::OnConversionDataSuccess(const std::string& json) {
    ServiceDebugLog("didReceiveConversionData", json);
    // Parsing finishes before anything is forwarded, so bad JSON sends nothing. An exception
    // during forwarding skips the remaining calls but does not take back those already made.
    try {
        Forward(AttributionData::Parse(json));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Attribution conversion data: ") + e.what());
    }
}

void AttributionCallbacks::Forward(const AttributionData& data) {
    using Cloud = ICloudAnalyticsService;
    const std::string campaign = data.Campaign.value_or("");
    const std::string source = data.MediaSource.value_or("");
    // Only a first launch sends this event. The costs are widened from float to double, so 0.1f
    // goes out as about 0.1000000015.
    if (data.IsFirstLaunch) {
        cloud_.LogEvent("trk_first_open",
                        {{Cloud::kCampaignParameter, campaign},
                         {Cloud::kSourceParameter, source},
                         {"status", data.TrkStatus.value_or("")},
                         {"cost_cents_usd", double(data.CostCentsUsd.value_or(0.0f))},
                         {"orig_cost", double(data.OrigCost.value_or(0.0f))}});
    }
    // Presence is tested, not content: a campaign of "" still sends the event, an absent or null
    // one does not. The first-launch flag plays no part here.
    if (data.Campaign) {
        cloud_.LogEvent(Cloud::kCampaignDetailsEvent,
                        {{Cloud::kCampaignParameter, campaign}, {Cloud::kSourceParameter, source}});
    }
    SetUserProperties(data);
    // The category is set only on a first launch with a campaign. For example, "0|a|b|Shop" gives
    // its fourth piece in lower case, "shop".
    if (data.IsFirstLaunch && data.Campaign)
        cloud_.SetUserProperty("trk_category", extractCategory(*data.Campaign));
    if (developmentBuild_)
        engine::Log::Info("Attribution conversion data: " + data.ToString());
}

void AttributionCallbacks::SetUserProperties(const AttributionData& data) {
    // All eleven names are sent on each delivery, with empty text for absent values. The pairs own
    // their strings because `value_or` returns temporaries.
    const std::pair<const char*, std::string> properties[] = {
        {"trk_campaign", data.Campaign.value_or("")},
        {"trk_campaign_id", data.CampaignID.value_or("")},
        {"trk_cost_cents", CallbackCostText(data.CostCentsUsd)},
        {"trk_orig_cost", CallbackCostText(data.OrigCost)},
        {"trk_media_source", data.MediaSource.value_or("")},
        {"trk_status", data.TrkStatus.value_or("")},
        {"trk_adgroup_id", data.AdGroupID.value_or("")},
        {"trk_adset", data.Adset.value_or("")},
        {"trk_adset_id", data.AdsetID.value_or("")},
        {"trk_cpi", data.Cpi.value_or("")},
        {"trk_channel", data.TrkChannel.value_or("")},
    };
    for (const auto& [name, value] : properties)
        cloud_.SetUserProperty(name, value);
}

// A failed delivery sends no event and leaves the user properties as they are.
void AttributionCallbacks::OnConversionDataFail(const std::string& error) {
    ServiceDebugLog("didReceiveConversionDataWithError", error);
}

void AttributionCallbacks::OnAppOpenAttribution(const std::string& data) {
    ServiceDebugLog("onAppOpenAttribution", data);
}

void AttributionCallbacks::OnAppOpenAttributionFailure(const std::string& error) {
    ServiceDebugLog("onAppOpenAttributionFailure", error);
}

}  // namespace corvane::analytics::adapters
