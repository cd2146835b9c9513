#pragma once

namespace corvane::ui {

/// Registers the widget components ("ImageFillProgressBar", "SizeDeltaProgressBar",
/// "StagedProgressBar", "SafeAreaScaler", "AnimatedValue", "NotificationIcon") with the
/// component registry.
void RegisterWidgetComponents();

}  // namespace corvane::ui
