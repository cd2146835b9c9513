/*
 * Turns type names into readable text by demangling them, falling back to the raw name when that
 * fails.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(std::type_index type) {
    std::string full = TypeName(type);
    // Strip namespaces, but not inside template arguments.
    size_t angle = full.find('<');
    // Searching only before the first '<' turns a::B<c::D> into B<c::D>.
    std::string head = full.substr(0, angle);
    size_t colon = head.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
