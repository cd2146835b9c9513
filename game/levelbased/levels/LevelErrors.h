#pragma once

#include <stdexcept>

namespace game::levelbased {

/// A level id without a config, or a level number the order cannot map.
class LevelConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An area that cannot be put in place.
class AreaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game::levelbased
