#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace bench {

/// An engine on the manual clock with one pool thread: frames run only when a benchmark asks.
inline engine::EngineOptions ManualOptions() {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.poolThreads = 1;
    return options;
}

}  // namespace bench
