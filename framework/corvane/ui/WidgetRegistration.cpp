/*
 * Adds concrete widget components to the global component registry, each under a literal name.
 */
#include "framework/corvane/ui/WidgetRegistration.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/ui/AnimatedValue.h"
#include "framework/corvane/ui/NotificationIcon.h"
#include "framework/corvane/ui/ProgressBar.h"
#include "framework/corvane/ui/SafeAreaScaler.h"
#include "framework/corvane/ui/StagedProgressBar.h"

namespace corvane::ui {

void RegisterWidgetComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // ProgressBar itself is abstract and so is not registered; its drawing subclasses are. The
    // names are literals, so renaming a class does not change the name it is registered under.
    registry.Register<ImageFillProgressBar>("ImageFillProgressBar");
    registry.Register<SizeDeltaProgressBar>("SizeDeltaProgressBar");
    registry.Register<StagedProgressBar>("StagedProgressBar");
    registry.Register<SafeAreaScaler>("SafeAreaScaler");
    registry.Register<AnimatedValue>("AnimatedValue");
    registry.Register<NotificationIcon>("NotificationIcon");
}

}  // namespace corvane::ui
