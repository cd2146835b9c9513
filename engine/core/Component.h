#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;
class Container;

namespace detail {
/// A member `Inject` the injector can take the address of: one function, not a template.
template <typename T>
concept HasInject = requires {
    &T::Inject;
};

struct InjectProbe {
    int Inject;
};
template <typename T>
struct InjectProbed : T, InjectProbe {};
/// T has a member named `Inject` of any kind (overloads and templates too): the probe's own
/// `Inject` is then ambiguous. A final class cannot be probed and is taken at its word.
template <typename T>
concept NamesInject = std::is_class_v<T> && !std::is_final_v<T> && !requires {
    &InjectProbed<T>::Inject;
};
/// Whether T is injected through its `Inject`; refuses a T whose `Inject` the injector would
/// otherwise pass over in silence. The container's own `Inject` is the injector, not a hook.
template <typename T>
constexpr bool UsesInject() {
    static_assert(HasInject<T> || !NamesInject<T> || std::is_base_of_v<Container, T>,
                  "Inject must be one non-template member function: an overloaded or template "
                  "Inject cannot be injected");
    return HasInject<T>;
}
}  // namespace detail

/// Behaviour attached to a `GameObject`. The engine calls, in this order:
///
///   Awake       once, when the object is first active in the hierarchy (at creation, or for an
///               instantiated template after every object of it exists and was injected);
///   OnEnable    each time the component becomes enabled while its object is active;
///   Start       once, before its first fixed update or update: at the start of the next frame
///               (a component created during a frame starts in the following one);
///   FixedUpdate every physics step (0.02 s of game time; several or none per frame);
///   Update      every frame;
///   LateUpdate  every frame after all updates;
///   OnDisable   when disabled, deactivated, or before OnDestroy;
///   OnDestroy   at the end of the frame in which `Destroy` was called (only if it was awoken).
///
/// From the call to `Destroy` on, a component gets no further frame callbacks and its routines
/// stop. An exception thrown by a callback is logged and the frame goes on. The methods are
/// public so the engine can tell at registration which ones a type overrides; only the engine
/// calls them.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }

    template <typename T>
    T* GetComponent() const;

    /// Runs `routine` up to its first wait now; it is stopped when this component's object is
    /// deactivated or when `Destroy` is called on it (disabling the component does not stop it).
    /// Throws when the object is inactive or being destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Which frame callbacks a type overrides; set when the component is added. `kFirst`: a
    /// type that declares `static constexpr bool kUpdatesFirst = true` has its callbacks run
    /// before those of every other type in each pass (fixed update, update, late update), as
    /// a component that decides what others do this frame needs.
    enum Callback : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kFirst = 8 };
    template <typename T>
    static constexpr uint8_t CallbacksOf() {
        uint8_t mask = 0;
        if (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
            mask |= kFixedUpdate;
        if (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>)
            mask |= kUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
            mask |= kLateUpdate;
        if constexpr (requires { T::kUpdatesFirst; }) {
            if (T::kUpdatesFirst)
                mask |= kFirst;
        }
        return mask;
    }

    /// Injects a component of one type from a container (see `ComponentRegistry::Register`).
    using Injector = void (*)(Component&, Container&);
    /// What adding a component needs to know of its type: the callbacks it overrides and, when
    /// the type has an `Inject` member, where the injector that its registration sets is kept
    /// (the injector is null while the type is not registered).
    struct Kind {
        uint8_t callbacks = 0;
        const Injector* injector = nullptr;
    };
    template <typename T>
    static constexpr Kind KindOf();
    /// Where this component's type keeps its injector; null when the type has no `Inject`.
    const Injector* InjectorSlot() const { return injector_; }

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    const Injector* injector_ = nullptr;
    uint8_t callbacks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;
    bool destroying_ = false;
    bool destroyCalled_ = false;
    /// Routines started with this owner and not yet removed; lets deactivation skip the search.
    uint32_t routineCount_ = 0;
    int32_t slot_[3] = {-1, -1, -1};
};

namespace detail {
/// The injector of component type T, set when T is registered.
template <typename T>
inline Component::Injector registeredInjector = nullptr;
}  // namespace detail

template <typename T>
constexpr Component::Kind Component::KindOf() {
    if constexpr (detail::UsesInject<T>())
        return {CallbacksOf<T>(), &detail::registeredInjector<T>};
    else
        return {CallbacksOf<T>(), nullptr};
}

}  // namespace engine
