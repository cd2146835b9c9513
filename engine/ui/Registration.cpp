/*
 * Binds each UI component type to its name in the component registry, with one call per type.
 */
#include "engine/ui/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace engine {

void RegisterUiComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<CanvasGroup>("CanvasGroup");
    // The registered name differs from the class name, so this call makes the type known as
    // "Image", not "UiImage".
    registry.Register<UiImage>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
}

}  // namespace engine
