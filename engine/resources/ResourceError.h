#pragma once

#include <stdexcept>

namespace engine {

/// A resource is missing or does not hold what its reader expects; the message names the
/// file and, for a bad value, the field.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
