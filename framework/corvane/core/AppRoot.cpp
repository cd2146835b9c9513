/*
 * Applies the application-wide run settings and then announces start-up, which requires Inject to
 * have supplied the signal bus beforehand.
 */
#include "framework/corvane/core/AppRoot.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "framework/corvane/core/StartApp.h"

namespace corvane::core {

void AppRoot::Start() {
    if (!signalBus_)
        throw std::logic_error("AppRoot was not injected; is it in a scene with a SceneContext?");
    auto& app = engine::Engine::Get().App();
    app.runInBackground = true;
    app.targetFrameRate = 60;
    GetGameObject().GetWorld().DontDestroyOnLoad(&GetGameObject());
    // Fired last, so subscribers find the settings applied.
    signalBus_->Fire(StartApp{});
}

}  // namespace corvane::core
