#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"

namespace corvane::core {

/// Relays the engine application's pause and quit notices to services, which cannot hear the
/// application directly. Without an engine (tools, plain unit tests) it stays silent.
class PauseTracker : public engine::IInitializable {
public:
    /// true when the application goes to the background, false when it comes back.
    engine::Event<bool> ApplicationPaused;
    /// Once, before the engine shuts down.
    engine::Event<> ApplicationQuit;

    void Initialize() override;
    bool IsPaused() const { return paused_; }

private:
    void OnPause(bool paused);

    engine::Subscription pauseSubscription_;
    engine::Subscription quitSubscription_;
    bool paused_ = false;
};

}  // namespace corvane::core
