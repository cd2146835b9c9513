#pragma once

#include <compare>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/prefs/Preferences.h"

namespace corvane::configs {

struct AppVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
    auto operator<=>(const AppVersion&) const = default;
};

class IVersionProvider {
public:
    virtual ~IVersionProvider() = default;
    virtual AppVersion CurrentVersion() const = 0;
    /// True on the first run of the app and on the first run after an update.
    virtual bool IsNewVersion() const = 0;
    virtual AppVersion ParseVersionString(const std::string& text) const = 0;
};

/// Compares the running version with the one stored under the "_version" preference, then
/// stores the running one.
class VersionProvider : public IVersionProvider, public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<IVersionProvider>;
    static constexpr const char* PreferenceKey = "_version";

    /// Without a preference store every run counts as new and nothing is stored.
    void Inject(engine::Optional<engine::Preferences> preferences);
    /// Takes the running version text from the engine's application.
    void Initialize() override;
    void InitializeWith(const std::string& version);

    AppVersion CurrentVersion() const override { return current_; }
    bool IsNewVersion() const override { return isNewVersion_; }
    /// Split at "."; a part that is not a number counts 0; the first three parts; missing 0.
    AppVersion ParseVersionString(const std::string& text) const override;

private:
    std::shared_ptr<engine::Preferences> preferences_;
    AppVersion current_;
    bool isNewVersion_ = true;
};

}  // namespace corvane::configs
