#pragma once

#include <memory>

#include "game/bowhold/battleboosters/IBooster.h"

namespace engine {
class SignalBus;
}

namespace game::bowhold {

class Castle;
class IBoostersProvider;
class ILevelViewProvider;

/// What every booster does when used: one fewer in the stack, then the `BoosterUsed` signal.
class Booster : public IBooster {
public:
    void Initialize() override {}
    void Execute() override;

    bool IsBlocked() const override { return isBlocked_; }
    void SetIsBlocked(bool value) override { isBlocked_ = value; }
    engine::Event<>& OnIsBlockedChanged() override { return onIsBlockedChanged_; }
    engine::Event<>& OnActivate() override { return onActivate_; }

protected:
    /// Derived classes call it from their own `Inject`, which the container calls instead.
    void InjectBooster(std::shared_ptr<engine::SignalBus> signalBus,
                       std::shared_ptr<IBoostersProvider> boostersProvider);
    engine::SignalBus& SignalBus() const { return *signalBus_; }

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<IBoostersProvider> boostersProvider_;
    bool isBlocked_ = false;
    engine::Event<> onIsBlockedChanged_;
    engine::Event<> onActivate_;
};

/// The castle of the level in place; throws `std::runtime_error` naming `what` when there is
/// none, so a booster that needs it is not spent for nothing.
Castle& CurrentCastle(const ILevelViewProvider& levels, const char* what);

}  // namespace game::bowhold
