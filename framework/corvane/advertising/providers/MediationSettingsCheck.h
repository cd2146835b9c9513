#pragma once

#include <string>
#include <vector>

namespace corvane::advertising {

struct MediationSettings;

/// Resource path of the mediation settings asset.
inline constexpr const char* MediationSettingsPath = "Settings/MediationSettings";

/// What keeps the mediation provider from working, one message per problem: a missing asset
/// (null), an empty key, an ad unit id that is empty or the placeholder. Empty when all is set.
std::vector<std::string> MediationSettingsProblems(const MediationSettings* settings);

}  // namespace corvane::advertising
