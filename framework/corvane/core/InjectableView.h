#pragma once

#include "engine/core/Component.h"
#include "engine/di/SceneContext.h"

namespace corvane::core {

/// Base of views created after the container was built (`class JoystickView :
/// public InjectableView<JoystickView>`): when awoken it binds itself as T in the running
/// context's container, from this very instance, and injects itself.
template <typename T>
class InjectableView : public engine::Component {
public:
    void Awake() override {
        engine::SceneContext* context = engine::SceneContext::Current();
        if (context == nullptr)
            return;
        T& self = static_cast<T&>(*this);
        context->GetContainer().template Bind<T>().FromInstance(self);
        context->GetContainer().Inject(self);
    }
};

}  // namespace corvane::core
