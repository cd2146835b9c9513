#pragma once

#include <stdexcept>

namespace engine {

/// A malformed action description or a missing map or action.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
