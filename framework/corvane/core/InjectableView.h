#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/SceneContext.h"

namespace corvane::core {

/// Base of views created after the container was built (`class JoystickView :
/// public InjectableView<JoystickView>`): when awoken it binds itself as T in the running
/// context's container, from this very instance, and injects itself. When destroyed it takes
/// its binding back, so a later view of T resolves instead of a dead one. A view that
/// overrides `Awake` or `OnDestroy` calls these first.
template <typename T>
class InjectableView : public engine::Component {
public:
    void Awake() override {
        engine::SceneContext* context = engine::SceneContext::Current();
        if (context == nullptr)
            return;
        T& self = static_cast<T&>(*this);
        engine::Container& container = context->GetContainer();
        binding_ = &container.template Bind<T>().FromInstance(self).GetBinding();
        context_ = context;
        container.Inject(self);
    }
    void OnDestroy() override {
        if (engine::SceneContext* context = context_.Get())
            context->GetContainer().Unbind(*binding_);
        context_.Reset();
    }

private:
    engine::Handle<engine::SceneContext> context_;
    engine::detail::Binding* binding_ = nullptr;
};

}  // namespace corvane::core
