#pragma once

#include <memory>

#include "engine/di/SignalBus.h"
#include "engine/di/TypeName.h"
#include "framework/vexmoor/input/DebugAction.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::levelbased {

/// A debug hot key (Alt+Ctrl+`HotKey`) that logs itself by class name and fires `Signal` with
/// its interfaces, as the level view does.
template <typename Signal, engine::Key HotKey>
class LevelSignalHotKey : public vexmoor::input::InjectedAction<LevelSignalHotKey<Signal, HotKey>,
                                                                vexmoor::input::KeyboardAction> {
public:
    void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
    engine::Key Key() const override { return HotKey; }
    void Action() override {
        this->LogTriggered(engine::ShortTypeName(engine::DynamicType(this)));
        signalBus_->FireWithInterfaces(Signal{});
    }

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
};

class LevelFailAction final : public LevelSignalHotKey<LevelFailing, engine::Key::F> {};
class LevelCompleteAction final : public LevelSignalHotKey<LevelCompleting, engine::Key::C> {};
class LevelRestartAction final : public LevelSignalHotKey<LevelRestarting, engine::Key::R> {};

}  // namespace game::levelbased
