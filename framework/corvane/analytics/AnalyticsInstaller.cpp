#include "framework/corvane/analytics/AnalyticsInstaller.h"

#include "engine/core/Engine.h"
#include "framework/corvane/analytics/Analytics.h"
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
    if (engine == nullptr || engine->App().persistentDataPath.empty())
        return;
    auto platform = std::make_shared<JsonLinesAnalyticsPlatform>(
        std::filesystem::path(engine->App().persistentDataPath) /
        JsonLinesAnalyticsPlatform::kFileName);
    GetContainer().Bind<IAnalyticsPlatform>().FromInstance(platform);
}

}  // namespace corvane::analytics
