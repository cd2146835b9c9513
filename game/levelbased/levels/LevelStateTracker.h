#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "game/levelbased/levels/ILevelStateProvider.h"

namespace engine {
class SignalBus;
}

namespace game::levelbased {

/// Follows the level signals: each one sets its state, whatever the current one is.
class LevelStateTracker : public ILevelStateProvider, public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<ILevelStateProvider>;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
    void Initialize() override;

    LevelState CurrentState() const override { return currentState_; }
    /// Equals `CurrentState()` after a repeated signal.
    LevelState PreviousState() const { return previousState_; }

private:
    template <typename S>
    void Track(LevelState state);
    void SetState(LevelState state);

    std::shared_ptr<engine::SignalBus> signalBus_;
    LevelState currentState_ = LevelState::None;
    LevelState previousState_ = LevelState::None;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game::levelbased
