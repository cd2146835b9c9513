/*
 * Binds the analytics facade and its platforms into the container. The local installer builds one
 * chain by hand: the player's switch, an optional collector, and the file platform that uses both.
 */
#include "framework/corvane/analytics/AnalyticsInstaller.h"

#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/analytics/Analytics.h"
#include "framework/corvane/analytics/AnalyticsCollector.h"
#include "framework/corvane/analytics/AnalyticsFileSetting.h"
#include "framework/corvane/analytics/DebugLogAnalyticsPlatform.h"
#include "framework/corvane/analytics/JsonLinesAnalyticsPlatform.h"

namespace corvane::analytics {

void AnalyticsInstaller::InstallBindings() {
    GetContainer().BindInterfacesTo<Analytics>().AsSingle();
}

void DebugLogAnalyticsInstaller::InstallBindings() {
    GetContainer().BindInterfacesTo<DebugLogAnalyticsPlatform>().AsSingle();
}

void LocalAnalyticsInstaller::InstallBindings() {
    engine::Engine* engine = engine::Engine::TryGet();
    // Returning before any binding leaves `AnalyticsFileSetting` unbound too, which is what makes
    // the settings toggle hide itself.
    if (engine == nullptr || engine->App().persistentDataPath.empty())
        return;
    auto setting = std::make_shared<AnalyticsFileSetting>(engine->FindLocal<engine::Preferences>());
    std::shared_ptr<AnalyticsCollector> collector;
    // Without an address the collector stays null. An address with another scheme makes the
    // constructor throw out of this method.
    if (std::string url = AnalyticsCollector::DefaultUrl(); !url.empty()) {
        AnalyticsCollectorOptions options;
        options.url = std::move(url);
        collector = std::make_shared<AnalyticsCollector>(std::move(options));
    }
    auto platform = std::make_shared<JsonLinesAnalyticsPlatform>(
        std::filesystem::path(engine->App().persistentDataPath) /
            JsonLinesAnalyticsPlatform::kFileName,
        JsonLinesAnalyticsPlatform::kMaxBytes, nullptr, setting, std::move(collector));
    // The container gets the same instance as the platform, so a change made through the toggle
    // reaches the recording.
    GetContainer().Bind<AnalyticsFileSetting>().FromInstance(setting);
    GetContainer().Bind<IAnalyticsPlatform>().FromInstance(platform);
}

}  // namespace corvane::analytics
