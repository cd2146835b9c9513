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

/// The name without namespaces ("Saver").
std::string ShortTypeName(std::type_index type);

}  // namespace engine
