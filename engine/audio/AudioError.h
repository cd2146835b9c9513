#pragma once

#include <stdexcept>

namespace engine {

/// A clip that cannot be found or decoded.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
