/*
 * Gathers the registration functions of the engine, framework, gameplay and game modules into one
 * call that does its work a single time per process. A static flag guards the list, so several
 * entry points can call it without coordinating. After the first call, the component types that
 * templates and scenes name can be looked up in the registry. A new module needs both its header
 * above and its call in this list, or its types stay unknown by name.
 */
#include "game/bowhold/installer/Registration.h"

#include "engine/animation/Registration.h"
#include "engine/camera/CameraRegistration.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/ui/Registration.h"
#include "framework/corvane/core/Registration.h"
#include "framework/corvane/ui/WidgetRegistration.h"
#include "framework/corvane/wallet/Registration.h"
#include "game/bowhold/battleboosters/Registration.h"
#include "game/bowhold/battlefield/Registration.h"
#include "game/bowhold/cameras/Registration.h"
#include "game/bowhold/castle/Registration.h"
#include "game/bowhold/coins/Registration.h"
#include "game/bowhold/effects/Registration.h"
#include "game/bowhold/hud/Registration.h"
#include "game/bowhold/obstacles/Registration.h"
#include "game/bowhold/shooting/Registration.h"
#include "game/bowhold/shop/Registration.h"
#include "game/bowhold/sounds/Registration.h"
#include "game/bowhold/testbattle/Registration.h"
#include "game/bowhold/tutorials/Registration.h"
#include "game/bowhold/units/Registration.h"
#include "game/bowhold/unitviews/Registration.h"
#include "game/bowhold/upgrades/Registration.h"
#include "game/bowhold/weapons/Registration.h"
#include "game/levelbased/levels/Registration.h"
#include "game/levelbased/revive/Registration.h"
#include "game/levelbased/windows/Registration.h"
#include "gameplay/talvo/damage/Registration.h"
#include "gameplay/talvo/player/Registration.h"
#include "gameplay/talvo/statemachine/Registration.h"

namespace game::bowhold {

void RegisterBattleComponents() {
    // A plain bool without a lock: the first call must not be made from two threads at once.
    static bool registered = false;
    if (registered)
        return;
    // Set before the calls below, so a nested call made during registration returns at once
    // instead of starting the list again.
    registered = true;
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterTweenComponents();
    engine::RegisterCameraComponents();
    engine::RegisterAnimationComponents();
    // The castle carries its health bar.
    engine::RegisterUiComponents();
    corvane::ui::RegisterWidgetComponents();
    talvo::damage::RegisterDamageComponents();
    talvo::statemachine::RegisterStateMachineComponents();
    talvo::player::RegisterPlayerComponents();
    corvane::core::RegisterCoreComponents();
    corvane::wallet::RegisterWalletComponents();
    // From here on the unqualified names are the game's own functions in this namespace; those
    // from level-based code keep their levelbased prefix.
    RegisterWeaponComponents();
    RegisterUnitComponents();
    RegisterUnitViewComponents();
    RegisterEffectComponents();
    RegisterTestBattleComponents();
    RegisterObstacleComponents();
    RegisterCastleComponents();
    RegisterCoinComponents();
    levelbased::RegisterLevelComponents();
    RegisterBattlefieldComponents();
    // Not a repeat of engine::RegisterCameraComponents above: the unqualified name resolves to the
    // game's function for its own camera components.
    RegisterCameraComponents();
    RegisterShootingComponents();
    // Adds GameProgressBar, LevelPoint and the other HUD types; that function has no guard of its
    // own and relies on the flag here.
    RegisterHudComponents();
    RegisterUpgradeComponents();
    RegisterShopComponents();
    RegisterBattleBoosterComponents();
    RegisterSoundComponents();
    levelbased::RegisterLevelWindowComponents();
    levelbased::RegisterReviveComponents();
    RegisterTutorialComponents();
}

}  // namespace game::bowhold
