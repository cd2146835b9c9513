/*
 * Tells the process what the program is made of, in two stages: first the component, config and
 * save record types, then the module installers. The types go in through free functions, the
 * installers by type alone into the registry that `ModuleRegistry::Program()` returns. Both stages
 * change process-wide state, so a local flag lets them run once. The order of the second stage
 * matters at its end, where the fallback ad provider has to follow the real ones.
 */
#include "app/Program.h"

#include "engine/audio/Registration.h"
#include "engine/ui/Registration.h"
#include "framework/corvane/advertising/AdDisabler.h"
#include "framework/corvane/advertising/AdvertisingInstaller.h"
#include "framework/corvane/advertising/providers/AdProviderInstallers.h"
#include "framework/corvane/advertising/providers/Registration.h"
#include "framework/corvane/analytics/AnalyticsInstaller.h"
#include "framework/corvane/analytics/adapters/AdapterInstallers.h"
#include "framework/corvane/configs/ConfigsModuleInstaller.h"
#include "framework/corvane/configs/Registration.h"
#include "framework/corvane/core/CoreInstaller.h"
#include "framework/corvane/core/ModuleRegistry.h"
#include "framework/corvane/saves/SavesInstaller.h"
#include "framework/corvane/sound/Registration.h"
#include "framework/corvane/sound/SoundInstaller.h"
#include "framework/corvane/ui/UiInstaller.h"
#include "framework/corvane/ui/WidgetRegistration.h"
#include "framework/corvane/ui/WindowRegistration.h"
#include "framework/corvane/wallet/WalletInstaller.h"
#include "framework/vexmoor/input/InputInstaller.h"
#include "framework/vexmoor/input/Registration.h"
#include "game/bowhold/analytics/GameAnalyticsInstaller.h"
#include "game/bowhold/boosters/Registration.h"
#include "game/bowhold/castle/Registration.h"
#include "game/bowhold/installer/BowholdInstaller.h"
#include "game/bowhold/installer/Registration.h"
#include "game/bowhold/menus/MenusInstaller.h"
#include "game/configs/Registration.h"
#include "game/flow/GameFlowInstaller.h"
#include "game/levelbased/installer/LevelBasedInstaller.h"

namespace app {

void RegisterProgram() {
    // Lives as long as the process, so a second call, from a second host or a test for example,
    // returns without registering anything twice.
    static bool registered = false;
    if (registered)
        return;
    // Set before the work, not after it: if a registration below throws, a later call does not
    // start again from the top and repeat those that succeeded. The ones after the throw then stay
    // unregistered for the rest of the process.
    registered = true;
    // From here to the menu components nothing is passed from one call to the next. Nothing in
    // this function discovers types by itself, so a new group of them needs its own call.
    game::bowhold::RegisterBattleComponents();
    engine::RegisterUiComponents();
    engine::RegisterAudioComponents();
    corvane::sound::RegisterSoundComponents();
    corvane::ui::RegisterWindowComponents();
    corvane::ui::RegisterWidgetComponents();
    vexmoor::input::RegisterInputComponents();
    game::flow::RegisterFlowComponents();
    corvane::configs::RegisterFrameworkConfigs();
    game::configs::RegisterGameConfigs();
    game::bowhold::RegisterCastleSaveRecords();
    game::bowhold::RegisterBoosterSaveRecords();
    corvane::wallet::RegisterWalletSaveRecord();
    corvane::advertising::RegisterAdsSaveRecord();
    corvane::advertising::RegisterAdProviderComponents();
    game::bowhold::RegisterMenuComponents();

    // The reference matters: the registrations have to reach the shared registry, and a copy would
    // be lost when the function returns.
    auto& modules = corvane::core::ModuleRegistry::Program();
    modules.RegisterAutoInstalled<corvane::core::CoreInstaller>();
    modules.RegisterAutoInstalled<corvane::configs::ConfigsModuleInstaller>();
    modules.RegisterAutoInstalled<corvane::saves::SavesInstaller>();
    modules.RegisterAutoInstalled<corvane::analytics::AnalyticsInstaller>();
    modules.RegisterAutoInstalled<corvane::analytics::DebugLogAnalyticsInstaller>();
    modules.RegisterAutoInstalled<corvane::analytics::LocalAnalyticsInstaller>();
    // The outside analytics services: mobile builds only.
    modules.RegisterAutoInstalled<corvane::analytics::adapters::CloudAnalyticsInstaller>();
    // There is no platform test here: these installers are registered in every build, so the limit
    // to mobile is not decided by this function.
    modules.RegisterAutoInstalled<corvane::analytics::adapters::StatsAnalyticsInstaller>();
    modules.RegisterAutoInstalled<corvane::analytics::adapters::AttributionAnalyticsInstaller>();
    modules.RegisterAutoInstalled<corvane::analytics::adapters::SocialAnalyticsInstaller>();
    modules.RegisterAutoInstalled<corvane::sound::SoundInstaller>();
    modules.RegisterAutoInstalled<corvane::wallet::WalletInstaller>();
    modules.RegisterAutoInstalled<corvane::ui::UiInstaller>();
    modules.RegisterAutoInstalled<vexmoor::input::InputInstaller>();
    modules.RegisterAutoInstalled<corvane::advertising::AdvertisingInstaller>();
    modules.RegisterAutoInstalled<game::flow::GameFlowInstaller>();
    modules.RegisterAutoInstalled<game::levelbased::LevelBasedInstaller>();
    modules.RegisterAutoInstalled<game::bowhold::BowholdInstaller>();
    modules.RegisterAutoInstalled<game::bowhold::MenusInstaller>();
    modules.RegisterAutoInstalled<game::bowhold::GameAnalyticsInstaller>();
    // Provider modules: the mediation one on mobile platforms, the fake one in debug builds.
    modules.RegisterAutoInstalled<corvane::advertising::MediationAdsInstaller>();
    // By the note above, a desktop release build gets neither of these two providers, which leaves
    // the binding to the next installer. A new provider module has to be registered before that
    // one.
    modules.RegisterAutoInstalled<corvane::advertising::FakeAdsInstaller>();
    // Registered last: it binds a provider only when no provider module did.
    modules.RegisterAutoInstalled<corvane::advertising::NoAdsProviderInstaller>();
}

}  // namespace app
