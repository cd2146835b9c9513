/*
 * Binds one shared pause and the Esc controller into the container, and enters the menu windows,
 * their openers and the statistics toggle in the component registry. The two functions are
 * independent: bindings go to this module's container, registrations to the global registry.
 */
#include "game/bowhold/menus/MenusInstaller.h"

#include "engine/di/SignalBus.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/analytics/AnalyticsFileSetting.h"
#include "framework/corvane/analytics/AnalyticsSettingsToggle.h"
#include "framework/vexmoor/input/IInputProvider.h"
#include "game/bowhold/menus/GamePause.h"
#include "game/bowhold/menus/MenuOpeners.h"
#include "game/bowhold/menus/PauseController.h"

namespace game::bowhold {

void MenusInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    c.Bind<GamePause>().AsSingle();
    // The interfaces are bound along with the class, so the controller can also be resolved as the
    // ITickable whose Tick polls the key.
    c.BindInterfacesAndSelfTo<PauseController>().AsSingle();
}

void RegisterMenuComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<PauseWindow>("PauseWindow");
    registry.Register<SettingsWindow>("SettingsWindow");
    registry.Register<PauseWindowOpener>("PauseWindowOpener");
    registry.Register<SettingsWindowOpener>("SettingsWindowOpener");
    registry.Register<corvane::analytics::AnalyticsSettingsToggle>("AnalyticsSettingsToggle");
}

}  // namespace game::bowhold
