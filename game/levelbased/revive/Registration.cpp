/*
 * Enters the revive window in the global component registry under the name "ReviveWindow", the
 * string that ties the name to the C++ type.
 */
#include "game/levelbased/revive/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/advertising/IAdEventTracker.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/levelbased/revive/ReviveWindow.h"

namespace game::levelbased {

void RegisterReviveComponents() {
    engine::ComponentRegistry::Global().Register<ReviveWindow>("ReviveWindow");
}

}  // namespace game::levelbased
