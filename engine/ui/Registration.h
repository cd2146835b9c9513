#pragma once

namespace engine {

/// Registers the UI components with the component registry ("Canvas", "RectTransform",
/// "CanvasGroup", "Image", "Text", "Button", "Toggle").
void RegisterUiComponents();

}  // namespace engine
