#pragma once

#include <stdexcept>

namespace corvane::saves {

/// A save could not be built, read or applied; the message names the saveable, record or value.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace corvane::saves
