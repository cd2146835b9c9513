/*
 * Stores component types and finds them by name or C++ type with a linear search. Add keeps names
 * unique, and TypeName turns a type into readable text for messages.
 */
#include "engine/resources/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(ComponentType type) {
    if (type.create == nullptr || type.compile == nullptr) {
        throw std::logic_error("Component type '" + type.name + "' has no factory");
    }
    // Registering the same pair again keeps the first entry; only a different type under a taken
    // name is an error.
    if (const ComponentType* existing = Find(type.name)) {
        if (existing->type == type.type)
            return;
        throw std::logic_error("Component name '" + type.name + "' is already registered for " +
                               TypeName(existing->type));
    }
    // Each entry has its own allocation, so pointers returned by Find stay valid when the vector
    // grows.
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& t : types_) {
        if (t->name == name)
            return t.get();
    }
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    for (const auto& t : types_) {
        if (t->type == type)
            return t.get();
    }
    return nullptr;
}

std::string ComponentRegistry::TypeName(std::type_index type) {
    if (type == typeid(GameObject))
        return "GameObject";
    if (type == typeid(Transform))
        return "Transform";
    if (const ComponentType* found = Global().Find(type))
        return found->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The demangled text is a malloc'd buffer, copied here before it is freed. On failure the raw
    // type name is used, and freeing null does nothing.
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace engine
