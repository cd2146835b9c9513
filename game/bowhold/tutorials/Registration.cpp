/*
 * Enters the tutorial components in the global component registry, each under a string equal to
 * its class name.
 */
#include "game/bowhold/tutorials/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/tutorials/BoosterTutorial.h"
#include "game/bowhold/tutorials/GameWindowBoosterTutorial.h"
#include "game/bowhold/tutorials/TutorialHand.h"
#include "game/bowhold/tutorials/TutorialView.h"

namespace game::bowhold {

void RegisterTutorialComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The name is a plain literal, so renaming a class does not change the key it is registered
    // under.
    registry.Register<TutorialHand>("TutorialHand");
    registry.Register<TutorialView>("TutorialView");
    registry.Register<BoosterTutorial>("BoosterTutorial");
    registry.Register<GameWindowBoosterTutorial>("GameWindowBoosterTutorial");
}

}  // namespace game::bowhold
