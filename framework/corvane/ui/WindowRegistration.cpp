/*
 * Puts the window root, the background, the faders, the clouds transition and the info pop-up into
 * the process-wide component registry, pairing each C++ type with a text name.
 */
#include "framework/corvane/ui/WindowRegistration.h"

#include "engine/animation/Animator.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/ui/Faders.h"
#include "framework/corvane/ui/InfoPopUp.h"
#include "framework/corvane/ui/UiBackground.h"
#include "framework/corvane/ui/UiRoot.h"

namespace corvane::ui {

void RegisterWindowComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The string is separate from the C++ name: renaming a class leaves its key intact, while
    // editing the string changes the name the type is registered under.
    registry.Register<UiRoot>("UiRoot");
    registry.Register<UiBackground>("UiBackground");
    registry.Register<DefaultFader>("DefaultFader");
    registry.Register<BottomUpFader>("BottomUpFader");
    registry.Register<RightLeftFader>("RightLeftFader");
    registry.Register<BumpCrossFader>("BumpCrossFader");
    registry.Register<CloudsFader>("CloudsFader");
    registry.Register<CloudsTransition>("CloudsTransition");
    registry.Register<InfoPopUp>("InfoPopUp");
}

}  // namespace corvane::ui
