#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/resources/Fields.h"

namespace engine {

/// Writes a template's decoded "fields" into a fresh component of the registered type.
using ComponentSetter = std::function<void(Component&, detail::Refs)>;

/// What templates need to create a component type by name.
struct ComponentType {
    std::string name;
    std::type_index type;
    /// From `Component::KindOf`.
    Component::Kind kind;
    std::unique_ptr<Component> (*create)() = nullptr;
    /// Decodes a "fields" object once; the setter is applied per instance.
    ComponentSetter (*compile)(const detail::JsonView& fields) = nullptr;
};

/// Component types that templates may name. Types register explicitly at start-up (a function
/// of each module), since static libraries drop unreferenced static initialisers.
class ComponentRegistry {
public:
    /// The process-wide registry.
    static ComponentRegistry& Global();

    /// Registers T (default-constructible, optionally with a static `Describe`) under `name`.
    /// When T has an `Inject` member this also makes it injectable wherever a container injects
    /// a tree (templates, scenes); without registration such a component is a `ResolveError`
    /// there. Registering the same name and type again does nothing; the same name with another
    /// type is a `std::logic_error`.
    template <typename T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "a registered component is a default-constructible Component");
        Add(ComponentType{std::move(name), typeid(T), Component::KindOf<T>(),
                          [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                          &CompileFields<T>});
        if constexpr (detail::HasInject<T>)
            detail::registeredInjector<T> = &Container::InjectComponent<T>;
    }
    void Add(ComponentType type);

    /// Null when unknown.
    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    size_t Size() const { return types_.size(); }

    /// The registered name of a type, else its demangled C++ name (for messages).
    static std::string TypeName(std::type_index type);

private:
    template <typename T>
    static ComponentSetter CompileFields(const detail::JsonView& fields) {
        if constexpr (detail::Described<T>) {
            return [set = detail::Compile<T>(fields)](Component& c, detail::Refs refs) {
                set(static_cast<T&>(c), refs);
            };
        } else {
            fields.WarnUnknownKeys({});
            return {};
        }
    }

    std::vector<std::unique_ptr<ComponentType>> types_;
};

}  // namespace engine
