/*
 * Puts the UTC clock behind a virtual call, so code written against the interface can be given
 * another time source.
 */
#pragma once

#include "framework/corvane/saves/SaveComponent.h"

namespace corvane::advertising {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    /// The current UTC time.
    virtual saves::DateTime CurrentTime() const = 0;
};

class TimeProvider : public ITimeProvider {
public:
    saves::DateTime CurrentTime() const override { return saves::UtcNow(); }
};

}  // namespace corvane::advertising
