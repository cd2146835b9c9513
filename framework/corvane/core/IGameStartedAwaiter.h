#pragma once

#include <functional>

namespace corvane::core {

/// Runs code once the game scene is up, when every module has started (currencies are
/// registered, saved records applied). The game's flow module provides it.
class IGameStartedAwaiter {
public:
    virtual ~IGameStartedAwaiter() = default;
    /// Runs `action` at once when the game has started, else queues it for that moment.
    virtual void ExecuteAfterGameStarted(std::function<void()> action) = 0;
};

}  // namespace corvane::core
