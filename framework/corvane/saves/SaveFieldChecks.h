#pragma once

#include <cstdint>

namespace corvane::saves {

// Checks of save record fields, the optional third argument of `Field` in a record's
// `Describe`. A stored value that fails one is replaced by the field's default.

/// Field check: the value is at least `minimum`.
struct AtLeast {
    int64_t minimum;
    template <typename V>
    bool operator()(const V& value) const {
        return value >= static_cast<V>(minimum);
    }
};

/// Field check: the value is not negative.
struct NonNegative {
    template <typename V>
    bool operator()(const V& value) const {
        return value >= V{};
    }
};

}  // namespace corvane::saves
