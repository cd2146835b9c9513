#pragma once

namespace engine {

/// A service the container initialises once it is built (in binding order).
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A service ticked every frame during Update.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// A service ticked every frame during LateUpdate.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

/// A service disposed of when its container is.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A class lists the interfaces it is bound to by `BindInterfacesTo` as
/// `using Interfaces = engine::InterfaceList<IFoo, IBar>;` (C++ cannot enumerate bases).
/// The lifecycle interfaces above are found without being listed.
template <typename... Ts>
struct InterfaceList {};

}  // namespace engine
