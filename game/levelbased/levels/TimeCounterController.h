#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "game/levelbased/levels/ITimeCounter.h"

namespace engine {
class SignalBus;
}

namespace game::levelbased {

/// The battle's play time (from `LevelStarted`, paused by `ProcessFail` and any level ending)
/// and the total time of the run, both in real seconds: slow motion and a paused game clock
/// do not slow them. Advances both counters every frame.
class TimeCounterController : public ITimeCounterController,
                              public engine::IInitializable,
                              public engine::ITickable {
public:
    using Interfaces = engine::InterfaceList<ITimeCounterController>;

    /// The two counters are separate per-use instances.
    void Inject(std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<ITimeCounter> gamePlayTimeCounter,
                std::shared_ptr<ITimeCounter> totalTimeCounter);
    void Initialize() override;
    void Tick() override;

    ITimeCounter& GamePlayTimeCounter() override { return *gamePlay_; }
    ITimeCounter& TotalTimeCounter() override { return *total_; }

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<ITimeCounter> gamePlay_;
    std::shared_ptr<ITimeCounter> total_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game::levelbased
