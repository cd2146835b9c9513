#include "app/Program.h"

#include "engine/animation/Registration.h"
#include "engine/audio/Registration.h"
#include "engine/camera/CameraRegistration.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/ui/Registration.h"
#include "framework/corvane/configs/ConfigsModuleInstaller.h"
#include "framework/corvane/configs/Registration.h"
#include "framework/corvane/core/CoreInstaller.h"
#include "framework/corvane/core/ModuleRegistry.h"
#include "framework/corvane/core/Registration.h"
#include "framework/corvane/saves/SavesInstaller.h"
#include "game/bowhold/castle/Registration.h"
#include "game/bowhold/effects/Registration.h"
#include "game/bowhold/testbattle/Registration.h"
#include "game/bowhold/units/Registration.h"
#include "game/bowhold/unitviews/Registration.h"
#include "game/bowhold/weapons/Registration.h"
#include "game/configs/Registration.h"
#include "game/flow/GameFlowInstaller.h"
#include "game/levelbased/levels/Registration.h"
#include "gameplay/talvo/damage/Registration.h"
#include "gameplay/talvo/player/Registration.h"
#include "gameplay/talvo/statemachine/Registration.h"

namespace app {

void RegisterProgram() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterTweenComponents();
    engine::RegisterCameraComponents();
    engine::RegisterUiComponents();
    engine::RegisterAudioComponents();
    engine::RegisterAnimationComponents();
    talvo::damage::RegisterDamageComponents();
    talvo::statemachine::RegisterStateMachineComponents();
    talvo::player::RegisterPlayerComponents();
    corvane::core::RegisterCoreComponents();
    game::flow::RegisterFlowComponents();
    corvane::configs::RegisterFrameworkConfigs();
    game::configs::RegisterGameConfigs();
    game::bowhold::RegisterWeaponComponents();
    game::bowhold::RegisterUnitComponents();
    game::bowhold::RegisterUnitViewComponents();
    game::bowhold::RegisterEffectComponents();
    game::bowhold::RegisterTestBattleComponents();
    game::levelbased::RegisterLevelComponents();
    game::bowhold::RegisterCastleComponents();
    game::bowhold::RegisterCastleSaveRecords();

    auto& modules = corvane::core::ModuleRegistry::Program();
    modules.RegisterAutoInstalled<corvane::core::CoreInstaller>();
    modules.RegisterAutoInstalled<corvane::configs::ConfigsModuleInstaller>();
    modules.RegisterAutoInstalled<corvane::saves::SavesInstaller>();
    modules.RegisterAutoInstalled<game::flow::GameFlowInstaller>();
}

}  // namespace app
