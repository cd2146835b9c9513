#pragma once

#include <string>

#include "app/ReplayFile.h"
#include "engine/core/Subscription.h"

namespace app {

class GameHost;

/// Reads the figures a replay compares from the running program: game time, the engine random
/// generator's next number (from a copy), the level, coins, castle health and the enemies
/// alive with their ground positions to the centimetre. Figures of services not built yet are
/// left out.
class ReplayProbe {
public:
    explicit ReplayProbe(GameHost& host) : host_(host) {}

    /// The state now; take it at the same point of a frame in both runs.
    ReplayDigest Digest();
    ReplayOutcome Outcome();

private:
    /// Follows the level endings once the application's signal bus exists.
    void Follow();

    GameHost& host_;
    engine::Subscription completing_;
    engine::Subscription failing_;
    std::string result_ = "none";
};

}  // namespace app
