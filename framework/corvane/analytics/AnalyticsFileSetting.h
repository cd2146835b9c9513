#pragma once

#include <atomic>

#include "engine/prefs/Preferences.h"
#include "framework/corvane/sound/LocalStoredValue.h"

namespace corvane::analytics {

/// The player's switch for the desktop usage record, kept as "local:analytics_file" ("True" or
/// "False", written "True" when missing). While off, the local record neither writes nor posts
/// anything. Without a store the switch lives in memory only.
class AnalyticsFileSetting {
public:
    static constexpr const char* kKey = "analytics_file";

    explicit AnalyticsFileSetting(engine::Preferences* store);

    bool Enabled() const { return enabled_.Value(); }
    void SetEnabled(bool on) { enabled_.SetValue(on); }

private:
    sound::LocalStoredValue<bool> enabled_;
};

}  // namespace corvane::analytics
