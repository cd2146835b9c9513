#pragma once

#include <stdexcept>

namespace engine {

/// A rendering request that cannot be met: an unknown primitive, a context that cannot be made.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
