#pragma once

#include <stdexcept>

namespace engine {

/// A tween could not be made (no running engine).
class TweenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
