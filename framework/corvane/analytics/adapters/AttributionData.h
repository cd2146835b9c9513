#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace corvane::analytics::adapters {

/// Conversion data that does not read as the expected JSON object; names the key at fault.
class AttributionDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using AttributionTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// How the user came to install the game, as the attribution service reports it. Absent keys
/// (or JSON nulls) leave their property absent.
struct AttributionData {
    std::optional<AttributionTime> ClickTime;     ///< "click_time", UTC
    std::optional<AttributionTime> InstallTime;   ///< "install_time", UTC
    std::optional<std::string> TrkStatus;         ///< "trk_status"
    std::optional<std::string> ClickId;           ///< "click_id"
    std::optional<float> CostCentsUsd;            ///< "cost_cents_USD"
    bool IsFirstLaunch = false;                   ///< "is_first_launch"
    std::optional<std::string> TrkR;              ///< "trk_r"
    std::optional<std::string> Campaign;          ///< "campaign"
    std::optional<std::string> CampaignID;        ///< "campaign_id"
    std::optional<std::string> MediaSource;       ///< "media_source"
    std::optional<int64_t> Timestamp;             ///< "ts"
    std::optional<std::string> TrkClickLookback;  ///< "trk_click_lookback"
    std::optional<float> OrigCost;                ///< "orig_cost"
    std::optional<std::string> AdGroupID;         ///< "adgroup_id"
    std::optional<std::string> Adset;             ///< "adset"
    std::optional<std::string> AdsetID;           ///< "adset_id"
    std::optional<std::string> Cpi;               ///< "trk_cpi"
    std::optional<std::string> TrkChannel;        ///< "trk_channel"

    /// Reads the service's JSON text. Numbers and flags may also come as their text ("0.5",
    /// "true"), times as "YYYY-MM-DD hh:mm:ss[.fff]" (or with "T"). Throws
    /// `AttributionDataError` for text that is not a JSON object or a value of the wrong kind.
    static AttributionData Parse(const std::string& json);

    /// "ClickTime: ..., InstallTime: ..., ..., OrigCost: ..." (twelve properties; absent ones
    /// print empty).
    std::string ToString() const;
};

/// A float's shortest text with a point ("12.5"); what the user properties carry.
std::string AttributionFloatText(float value);

}  // namespace corvane::analytics::adapters
