#include "framework/corvane/analytics/AnalyticsInstaller.h"

#include "framework/corvane/analytics/Analytics.h"
#include "framework/corvane/analytics/DebugLogAnalyticsPlatform.h"

namespace corvane::analytics {

void AnalyticsInstaller::InstallBindings() {
    GetContainer().BindInterfacesTo<Analytics>().AsSingle();
}

void DebugLogAnalyticsInstaller::InstallBindings() {
    GetContainer().BindInterfacesTo<DebugLogAnalyticsPlatform>().AsSingle();
}

}  // namespace corvane::analytics
