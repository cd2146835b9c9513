#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Container.h"

namespace engine {

/// A component whose binding method fills a scene's container (the installer components on
/// the context's object, in component order).
class MonoInstaller : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// The dependency context of a scene. When awoken it runs every `MonoInstaller` on its object,
/// builds the container, injects every component already in its scene and makes the world
/// inject every tree instantiated later. It ticks the container's services each frame and
/// disposes the container when destroyed. Put it first on the first object of its scene so
/// that every other component is injected before its Awake.
class SceneContext : public Component {
public:
    ~SceneContext() override;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Container& GetContainer() { return *container_; }
    /// The context that ran most recently and is still alive, or null.
    static SceneContext* Current();

private:
    std::unique_ptr<Container> container_;
};

}  // namespace engine
