#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// Readable name of a type ("corvane::saves::Saver") for error messages and logs.
std::string TypeName(std::type_index type);

template <typename T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

/// The dynamic type of the object a pointer holds. Taking it from a named reference keeps the
/// pointer's dereference out of the `typeid` operand, which clang warns evaluates a call.
template <typename Pointer>
std::type_index DynamicType(const Pointer& pointer) {
    const auto& object = *pointer;
    return typeid(object);
}

/// The name without namespaces ("Saver").
std::string ShortTypeName(std::type_index type);

}  // namespace engine
