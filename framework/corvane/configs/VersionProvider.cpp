/*
 * Decides whether the running version is newer than the stored one. Inject has to come before
 * Initialize, which reads the preference and then overwrites it.
 */
#include "framework/corvane/configs/VersionProvider.h"

#include <charconv>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"

namespace corvane::configs {

void VersionProvider::Inject(engine::Optional<engine::Preferences> preferences) {
    preferences_ = preferences.value;
}

void VersionProvider::Initialize() {
    engine::Engine* engine = engine::Engine::TryGet();
    InitializeWith(engine != nullptr ? engine->App().version : std::string());
}

void VersionProvider::InitializeWith(const std::string& version) {
    current_ = ParseVersionString(version);
    isNewVersion_ = true;
    if (preferences_ && preferences_->HasKey(PreferenceKey)) {
        AppVersion stored = ParseVersionString(preferences_->GetString(PreferenceKey));
        // Compared as numbers, major first: 1.10.0 is newer than 1.2.0, while an equal or lower
        // version is not new.
        isNewVersion_ = current_ > stored;
    }
    // Must follow the comparison, or the version would be compared with itself.
    if (preferences_)
        preferences_->SetString(PreferenceKey, version);
}

AppVersion VersionProvider::ParseVersionString(const std::string& text) const {
    std::vector<int> parts;
    size_t from = 0;
    while (!text.empty() && parts.size() < 3) {
        size_t dot = text.find('.', from);
        std::string part =
            text.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be numeric: "2.10b" gives 2, 0, 0, as does "2".
        if (error != std::errc() || end != part.data() + part.size())
            value = 0;
        parts.push_back(value);
        if (dot == std::string::npos)
            break;
        from = dot + 1;
    }
    parts.resize(3, 0);
    return AppVersion{parts[0], parts[1], parts[2]};
}

}  // namespace corvane::configs
