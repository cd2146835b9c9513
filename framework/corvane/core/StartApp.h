#pragma once

namespace corvane::core {

/// Fired once by `AppRoot` before its first frame; starts the start-up sequence.
struct StartApp {};

}  // namespace corvane::core
