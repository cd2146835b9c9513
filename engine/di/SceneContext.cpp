/*
 * Builds one dependency container per scene and drives it from component callbacks: Awake creates,
 * fills and builds it, the two updates tick it and OnDestroy disposes it. Awake must come before
 * the updates, which dereference the container it creates.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {
SceneContext* gCurrent = nullptr;
}

SceneContext::~SceneContext() {
    if (gCurrent == this)
        gCurrent = nullptr;
}

SceneContext* SceneContext::Current() {
    return gCurrent;
}

void SceneContext::Awake() {
    container_ = std::make_unique<Container>();
    container_->Bind<Container>().FromInstance(*container_);
    for (MonoInstaller* installer : GetGameObject().GetComponents<MonoInstaller>()) {
        installer->InstallBindings(*container_);
    }
    gCurrent = this;
    World& world = GetGameObject().GetWorld();
    // Set before Build so that trees instantiated while the container is being built are injected
    // too.
    world.SetInstantiateHook(
        [container = container_.get()](GameObject& root) { container->InjectGameObject(root); });
    container_->Build();
    if (Scene* scene = GetGameObject().GetScene()) {
        for (const auto& root : scene->Roots())
            container_->InjectGameObject(*root);
    }
}

void SceneContext::Update() {
    container_->Tick();
}

void SceneContext::LateUpdate() {
    container_->LateTick();
}

void SceneContext::OnDestroy() {
    // A context that awoke later has put its own hook in place, which must survive this one.
    if (gCurrent == this) {
        gCurrent = nullptr;
        GetGameObject().GetWorld().SetInstantiateHook(nullptr);
    }
    if (container_)
        container_->Dispose();
}

}  // namespace engine
