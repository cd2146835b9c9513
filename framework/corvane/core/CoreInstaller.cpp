#include "framework/corvane/core/CoreInstaller.h"

#include "engine/core/Engine.h"
#include "engine/di/SignalBus.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/core/DebugOptions.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "framework/corvane/core/StartApp.h"

namespace corvane::core {

void CoreInstaller::InstallBindings() {
    auto& container = GetContainer();
    container.Bind<IFrameRoutineProvider>()
        .To<FrameRoutineProvider>()
        .FromNewComponentOnNewGameObject()
        .AsSingle();
    container.Bind<DebugOptions>().AsSingle();
    container.Resolve<engine::SignalBus>()->DeclareSignal<StartApp>();
    // The program's store ("prefs.json" in the data folder), opened by the host; tests that
    // open none go without.
    engine::Engine* engine = engine::Engine::TryGet();
    if (engine::Preferences* preferences =
            engine ? engine->FindLocal<engine::Preferences>() : nullptr) {
        container.Bind<engine::Preferences>().FromInstance(*preferences);
    }
}

}  // namespace corvane::core
