#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/TypeName.h"

namespace engine {

/// A dependency could not be resolved or created; the message names the wanted type.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <size_t N>
struct FixedString {
    char value[N];
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, value); }
    std::string_view View() const { return {value, N - 1}; }
};

/// An `Inject` parameter resolving the binding of X with identifier `Id`.
template <FixedString Id, typename X>
struct Named {
    std::shared_ptr<X> value;
    X* operator->() const { return value.get(); }
    X& operator*() const { return *value; }
};

/// An `Inject` parameter resolving X when it is bound, else holding null.
template <typename X>
struct Optional {
    std::shared_ptr<X> value;
    X* operator->() const { return value.get(); }
    explicit operator bool() const { return value != nullptr; }
};

/// Extra typed arguments offered when creating an object (the signal a command was fired
/// with). A parameter `const T&` of `Inject` takes the extra argument of type T first.
class ExtraArgs {
public:
    template <typename T>
    void Add(T& value) {
        args_.emplace_back(std::type_index(typeid(T)),
                           const_cast<void*>(static_cast<const void*>(&value)));
    }
    void AddRaw(std::type_index type, void* value) { args_.emplace_back(type, value); }
    /// `type` and an address of it, when offered under that exact type.
    void* Find(std::type_index type) const {
        for (const auto& [t, p] : args_) {
            if (t == type)
                return p;
        }
        return nullptr;
    }

private:
    std::vector<std::pair<std::type_index, void*>> args_;
};

class Container;

namespace detail {

template <typename From, typename To>
void* Upcast(void* p) {
    return static_cast<To*>(static_cast<From*>(p));
}

struct Binding {
    std::vector<std::type_index> contracts;
    std::vector<void* (*)(void*)> casts;
    std::string id;
    std::type_index implType = typeid(void);
    bool transient = false;
    bool nonLazy = false;
    bool active = true;
    bool creating = false;
    std::function<std::shared_ptr<void>(Container&)> create;
    std::function<std::shared_ptr<void>(Container&)> createComponent;
    std::shared_ptr<void> instance;
};

template <typename T>
concept DeclaresInterfaces = requires {
    typename T::Interfaces;
};

template <typename P>
struct IsDependencyHandle : std::false_type {};
template <typename X>
struct IsDependencyHandle<std::shared_ptr<X>> : std::true_type {};
template <FixedString Id, typename X>
struct IsDependencyHandle<Named<Id, X>> : std::true_type {};
template <typename X>
struct IsDependencyHandle<Optional<X>> : std::true_type {};
template <typename X>
struct IsDependencyHandle<std::vector<std::shared_ptr<X>>> : std::true_type {};

/// Stands for one constructor parameter of `Owner`: converts to whatever the parameter is,
/// resolving it as an `Inject` parameter of that type would be. Never converts to `Owner`
/// itself, so copy and move constructors do not count.
template <typename Owner>
struct ConstructorArg {
    Container* container;
    const ExtraArgs* extras;

    template <typename P>
    requires IsDependencyHandle<P>::value operator P() const;
    template <typename P>
    requires(!IsDependencyHandle<std::remove_cv_t<P>>::value &&
             !std::is_same_v<std::remove_cv_t<P>, Owner>)
    operator P&() const;
};

template <size_t, typename A>
using Repeat = A;

template <typename T, size_t... I>
constexpr bool ConstructibleWith(std::index_sequence<I...>) {
    return std::is_constructible_v<T, Repeat<I, ConstructorArg<T>>...>;
}

/// The parameter count of T's longest constructor whose parameters can all be injected, or 0.
template <typename T, size_t N = 12>
constexpr size_t InjectedArity() {
    if constexpr (N == 0)
        return 0;
    else if constexpr (ConstructibleWith<T>(std::make_index_sequence<N>{}))
        return N;
    else
        return InjectedArity<T, N - 1>();
}

/// Created through its constructor: no default constructor, but one whose parameters are all
/// injectable (a constructor whose parameters all have defaults is a default constructor).
template <typename T>
concept ConstructorInjected = !std::is_abstract_v<T> && !std::is_default_constructible_v<T> &&
                              !std::is_aggregate_v<T> && InjectedArity<T>() > 0;

/// The container can create a T by itself.
template <typename T>
concept Creatable =
    !std::is_abstract_v<T> && (std::is_default_constructible_v<T> || ConstructorInjected<T>);

}  // namespace detail

template <typename... Contracts>
class BindStatement;

/// The dependency container: bindings from contracts (types, optionally with an identifier)
/// to single or per-use instances. A class states its dependencies either as the parameters of
/// its constructor (when it has no default constructor) or of one `Inject(...)` member; they are
/// `std::shared_ptr<X>`, `X&`, `Named<"id", X>`, `Optional<X>`, `std::vector<std::shared_ptr<X>>`
/// (all bindings of X) or `Container&`. Only the most derived `Inject` is called, also after a
/// dependency-taking constructor; one that hides a base's calls it itself. A dependency that
/// cannot be resolved is a `ResolveError` naming it and each class that needed it.
class Container {
public:
    explicit Container(Container* parent = nullptr) : parent_(parent) {}
    /// Disposes first when `Dispose` was not called, then releases the single instances in
    /// reverse binding order.
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <typename... Contracts>
    BindStatement<Contracts...> Bind();
    /// Binds T to each interface in `T::Interfaces` and each lifecycle interface it implements.
    template <typename T>
    auto BindInterfacesTo();
    /// As `BindInterfacesTo`, and to T itself.
    template <typename T>
    auto BindInterfacesAndSelfTo();

    template <typename T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        auto found = TryResolve<T>(id);
        if (!found)
            throw ResolveError("Unable to resolve " + Describe(typeid(T), id));
        return found;
    }
    template <typename T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        for (Container* c = this; c != nullptr; c = c->parent_) {
            if (auto [binding, index] = c->Find(typeid(T), id); binding != nullptr) {
                return Cast<T>(c->Instance(*binding), *binding, index);
            }
        }
        return nullptr;
    }
    /// Every binding of T here (then in the parents), in binding order.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {}) {
        std::vector<std::shared_ptr<T>> out;
        for (Container* c = this; c != nullptr; c = c->parent_) {
            for (auto [binding, index] : c->FindAll(typeid(T), id)) {
                out.push_back(Cast<T>(c->Instance(*binding), *binding, index));
            }
        }
        return out;
    }
    bool HasBinding(std::type_index type, std::string_view id = {}) const;
    /// Every binding of T in this container only, in binding order.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveOwn(std::string_view id = {}) {
        std::vector<std::shared_ptr<T>> out;
        for (auto [binding, index] : FindAll(typeid(T), id))
            out.push_back(Cast<T>(Instance(*binding), *binding, index));
        return out;
    }

    /// Calls `obj.Inject(...)` with resolved arguments (nothing when T has no `Inject`).
    template <typename T>
    void Inject(T& obj, const ExtraArgs* extras = nullptr) {
        if constexpr (detail::UsesInject<T>())
            CallInject(obj, &T::Inject, extras);
    }
    /// Creates a T with its constructor's dependencies (or its default constructor) and
    /// injects it, offering `extras` to both.
    template <typename T>
    std::shared_ptr<T> Instantiate(const ExtraArgs* extras = nullptr) {
        static_assert(detail::Creatable<T>,
                      "the container creates classes with a default constructor or a constructor "
                      "whose parameters are all injectable");
        std::shared_ptr<T> obj;
        if constexpr (detail::ConstructorInjected<T>) {
            obj = NeededBy<T>([&] {
                return Construct<T>(extras, std::make_index_sequence<detail::InjectedArity<T>()>{});
            });
        } else {
            obj = std::make_shared<T>();
        }
        Inject(*obj, extras);
        return obj;
    }
    /// Adds a new, injected T to `object` (injected before its Awake).
    template <typename T>
    T* InstantiateComponent(GameObject& object) {
        auto component = std::make_unique<T>();
        Inject(*component);
        T* raw = component.get();
        object.AddComponent(std::move(component), Component::KindOf<T>());
        return raw;
    }
    /// Injects every component of the tree that has an `Inject` member. Such a component whose
    /// type was not registered (`ComponentRegistry::Register`) is a `ResolveError`.
    void InjectGameObject(GameObject& root);
    /// How a component of type T is injected; the component registry keeps it.
    template <typename T>
    static void InjectComponent(Component& component, Container& container) {
        container.Inject(static_cast<T&>(component));
    }

    /// Creates the eager bindings, then initialises every `IInitializable`, in binding order.
    void Build();
    bool IsBuilt() const { return built_; }
    /// Ticks every `ITickable` / `ILateTickable` resolved at build time, in binding order.
    void Tick();
    void LateTick();
    /// Disposes every `IDisposable` in binding order, once.
    void Dispose();

    /// Deactivates a binding so it no longer resolves (a binding statement replaced it).
    void Unbind(detail::Binding& binding) { binding.active = false; }

    /// Expires when this container is destroyed: work that outlives a call (a sequence waiting
    /// for a frame) tests it before touching the container again.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

private:
    template <typename... Contracts>
    friend class BindStatement;

    template <typename Owner>
    friend struct detail::ConstructorArg;

    detail::Binding& AddBinding(std::vector<std::type_index> contracts);
    std::pair<detail::Binding*, size_t> Find(std::type_index type, std::string_view id);
    std::vector<std::pair<detail::Binding*, size_t>> FindAll(std::type_index type,
                                                             std::string_view id);
    std::shared_ptr<void> Instance(detail::Binding& binding);
    static std::string Describe(std::type_index type, std::string_view id);

    template <typename T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<void>& impl, const detail::Binding& b,
                                   size_t index) {
        return std::shared_ptr<T>(impl, static_cast<T*>(b.casts[index](impl.get())));
    }

    template <typename P>
    struct Arg;

    template <typename T, typename C, typename... Ps>
    void CallInject(T& obj, void (C::*method)(Ps...), const ExtraArgs* extras) {
        // Braces resolve the arguments in order, and apart from the call's own errors.
        auto args = NeededBy<T>([&] {
            return std::tuple<Ps...>{
                Arg<std::remove_cvref_t<Ps>>::template Get<Ps>(*this, extras)...};
        });
        std::apply([&](auto&&... a) { (obj.*method)(std::forward<decltype(a)>(a)...); },
                   std::move(args));
    }

    template <typename T, size_t... I>
    std::shared_ptr<T> Construct(const ExtraArgs* extras, std::index_sequence<I...>) {
        return std::make_shared<T>(detail::Repeat<I, detail::ConstructorArg<T>>{this, extras}...);
    }

    /// Runs `resolve`, adding `T` to the message of a `ResolveError` as the class that needed it.
    template <typename T, typename F>
    static auto NeededBy(F&& resolve) {
        try {
            return resolve();
        } catch (const ResolveError& e) {
            throw ResolveError(std::string(e.what()) + ", needed by " + TypeName<T>());
        }
    }

    template <typename X>
    X& ResolveRef(const ExtraArgs* extras) {
        if constexpr (std::is_same_v<X, Container>) {
            return *this;
        } else {
            if (extras != nullptr) {
                if (void* extra = extras->Find(typeid(X)))
                    return *static_cast<X*>(extra);
            }
            for (Container* c = this; c != nullptr; c = c->parent_) {
                if (auto [binding, index] = c->Find(typeid(X), {}); binding != nullptr) {
                    if (binding->transient) {
                        throw ResolveError(
                            "A per-use " + TypeName<X>() +
                            " cannot be injected by reference; take a std::shared_ptr");
                    }
                    return *Cast<X>(c->Instance(*binding), *binding, index);
                }
            }
            throw ResolveError("Unable to resolve " + Describe(typeid(X), {}));
        }
    }

    Container* parent_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
    std::vector<std::unique_ptr<detail::Binding>> bindings_;
    std::vector<std::shared_ptr<ITickable>> tickables_;
    std::vector<std::shared_ptr<ILateTickable>> lateTickables_;
    std::vector<std::shared_ptr<IDisposable>> disposables_;
    bool built_ = false;
    bool disposed_ = false;
};

namespace detail {
template <typename Owner>
template <typename P>
requires IsDependencyHandle<P>::value ConstructorArg<Owner>::operator P() const {
    return Container::Arg<P>::template Get<P>(*container, extras);
}
template <typename Owner>
template <typename P>
requires(!IsDependencyHandle<std::remove_cv_t<P>>::value &&
         !std::is_same_v<std::remove_cv_t<P>, Owner>) ConstructorArg<Owner>::operator P&() const {
    return container->ResolveRef<std::remove_cv_t<P>>(extras);
}
}  // namespace detail

template <typename P>
struct Container::Arg {
    // `X&` or `const X&`: an extra argument, the container, or a single instance.
    template <typename Declared>
    static Declared Get(Container& c, const ExtraArgs* extras) {
        static_assert(std::is_lvalue_reference_v<Declared>,
                      "Inject parameters are references, shared_ptr, Named, Optional or vector");
        return c.ResolveRef<P>(extras);
    }
};
template <typename X>
struct Container::Arg<std::shared_ptr<X>> {
    template <typename Declared>
    static std::shared_ptr<X> Get(Container& c, const ExtraArgs*) {
        return c.Resolve<X>();
    }
};
template <FixedString Id, typename X>
struct Container::Arg<Named<Id, X>> {
    template <typename Declared>
    static Named<Id, X> Get(Container& c, const ExtraArgs*) {
        return {c.Resolve<X>(Id.View())};
    }
};
template <typename X>
struct Container::Arg<Optional<X>> {
    template <typename Declared>
    static Optional<X> Get(Container& c, const ExtraArgs*) {
        return {c.TryResolve<X>()};
    }
};
template <typename X>
struct Container::Arg<std::vector<std::shared_ptr<X>>> {
    template <typename Declared>
    static std::vector<std::shared_ptr<X>> Get(Container& c, const ExtraArgs*) {
        return c.ResolveAll<X>();
    }
};

/// The fluent binding statement: `Bind<IFoo>().To<Foo>().AsSingle().NonLazy()`. Without `To`
/// the (single) contract binds to itself. Single is the default scope.
template <typename... Contracts>
class BindStatement {
public:
    BindStatement(Container& container, detail::Binding& binding)
        : container_(container), binding_(binding) {
        static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract");
        using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
        if constexpr (sizeof...(Contracts) == 1 && detail::Creatable<First>) {
            To<First>();
        }
    }

    template <typename T>
    BindStatement& To() {
        static_assert((std::is_base_of_v<Contracts, T> && ...), "T must implement every contract");
        binding_.implType = typeid(T);
        binding_.casts = {&detail::Upcast<T, Contracts>...};
        if constexpr (detail::Creatable<T>) {
            binding_.create = [](Container& c) -> std::shared_ptr<void> {
                return c.Instantiate<T>();
            };
            if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
                binding_.createComponent = [](Container& c) -> std::shared_ptr<void> {
                    return CreateOnNewObject<T>(c);
                };
            }
        } else {
            binding_.create = nullptr;
        }
        return *this;
    }
    BindStatement& AsSingle() {
        binding_.transient = false;
        return *this;
    }
    BindStatement& AsCached() { return AsSingle(); }
    BindStatement& AsTransient() {
        binding_.transient = true;
        return *this;
    }
    /// Created when the container is built rather than on first use.
    BindStatement& NonLazy() {
        binding_.nonLazy = true;
        return *this;
    }
    BindStatement& WithId(std::string id) {
        binding_.id = std::move(id);
        return *this;
    }
    /// Resolves to this very instance; the container shares ownership.
    template <typename T>
    BindStatement& FromInstance(std::shared_ptr<T> instance) {
        if (!instance)
            throw ResolveError("FromInstance of a null " + TypeName<T>());
        To<T>();
        binding_.create = [instance](Container&) -> std::shared_ptr<void> { return instance; };
        return *this;
    }
    /// Resolves to an object owned elsewhere (a component, a stack object in a test).
    template <typename T>
    BindStatement& FromInstance(T& instance) {
        return FromInstance(std::shared_ptr<T>(std::shared_ptr<T>(), &instance));
    }
    /// `factory(Container&)` returns the instance as a std::shared_ptr of the bound type.
    template <typename F>
    BindStatement& FromMethod(F factory) {
        using T = typename std::invoke_result_t<F, Container&>::element_type;
        To<T>();
        binding_.create = [factory](Container& c) -> std::shared_ptr<void> { return factory(c); };
        return *this;
    }
    /// The instance is a new component on a new object that survives scene changes.
    BindStatement& FromNewComponentOnNewGameObject() {
        if (!binding_.createComponent) {
            throw ResolveError("FromNewComponentOnNewGameObject needs a component type for " +
                               TypeName(binding_.implType));
        }
        binding_.create = binding_.createComponent;
        return *this;
    }

    detail::Binding& GetBinding() { return binding_; }

private:
    template <typename T>
    static std::shared_ptr<void> CreateOnNewObject(Container& c);

    Container& container_;
    detail::Binding& binding_;
};

namespace detail {
GameObject& NewPersistentObject(const std::string& name);
}

template <typename... Contracts>
template <typename T>
std::shared_ptr<void> BindStatement<Contracts...>::CreateOnNewObject(Container& c) {
    GameObject& object = detail::NewPersistentObject(ShortTypeName(typeid(T)));
    T* component = c.InstantiateComponent<T>(object);
    // The object owns the component; the container only refers to it.
    return std::shared_ptr<void>(std::shared_ptr<void>(), component);
}

template <typename... Contracts>
BindStatement<Contracts...> Container::Bind() {
    detail::Binding& binding = AddBinding({std::type_index(typeid(Contracts))...});
    return BindStatement<Contracts...>(*this, binding);
}

namespace detail {
template <typename T, typename... Listed>
auto BindWith(Container& c, InterfaceList<Listed...>) {
    return c.Bind<Listed...>().template To<T>();
}
template <typename T, typename List>
struct Append;
template <typename T, typename... Listed>
struct Append<T, InterfaceList<Listed...>> {
    template <typename I>
    using Add = std::conditional_t<std::is_base_of_v<I, T> && !(std::is_same_v<I, Listed> || ...),
                                   InterfaceList<Listed..., I>, InterfaceList<Listed...>>;
};
struct NoInterfaces {
    using Interfaces = InterfaceList<>;
};
template <typename T>
using DeclaredInterfaces =
    typename std::conditional_t<DeclaresInterfaces<T>, T, NoInterfaces>::Interfaces;
template <typename T, typename List>
using WithLifecycle = typename Append<
    T, typename Append<
           T, typename Append<T, typename Append<T, List>::template Add<IInitializable>>::
                  template Add<ITickable>>::template Add<ILateTickable>>::template Add<IDisposable>;
template <typename T, typename... Ts>
InterfaceList<T, Ts...> PrependSelf(InterfaceList<Ts...>);
}  // namespace detail

template <typename T>
auto Container::BindInterfacesTo() {
    using List = detail::WithLifecycle<T, detail::DeclaredInterfaces<T>>;
    return detail::BindWith<T>(*this, List{});
}

template <typename T>
auto Container::BindInterfacesAndSelfTo() {
    using List = detail::WithLifecycle<T, detail::DeclaredInterfaces<T>>;
    return detail::BindWith<T>(*this, decltype(detail::PrependSelf<T>(List{})){});
}

}  // namespace engine
