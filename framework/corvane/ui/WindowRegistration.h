#pragma once

namespace corvane::ui {

/// Registers the window-side components ("UiRoot", "UiBackground", the faders,
/// "CloudsTransition", "InfoPopUp") with the component registry.
void RegisterWindowComponents();

}  // namespace corvane::ui
