/*
 * Ties the switch to its stored key, on by default.
 */
#include "framework/corvane/analytics/AnalyticsFileSetting.h"

namespace corvane::analytics {

AnalyticsFileSetting::AnalyticsFileSetting(engine::Preferences* store)
    : enabled_(store, kKey, nullptr, true) {}

}  // namespace corvane::analytics
