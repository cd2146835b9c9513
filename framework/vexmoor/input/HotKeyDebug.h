#pragma once

#include <memory>
#include <vector>

#include "engine/di/Lifecycle.h"

namespace engine {
class Container;
}

namespace vexmoor::input {

class DebugAction;

/// The registry of debug hot keys.
class IHotKeyDebug {
public:
    virtual ~IHotKeyDebug() = default;
    /// Injects `action` and appends it; actions run in registration order.
    virtual void RegisterAction(std::shared_ptr<DebugAction> action) = 0;
};

/// Keeps the registered hot keys. Its initialisation and tick do nothing: a debug panel polls
/// the keys through `UpdateActions`, so in play no hot key fires.
class HotKeyDebug : public IHotKeyDebug, public engine::IInitializable, public engine::ITickable {
public:
    using Interfaces = engine::InterfaceList<IHotKeyDebug>;

    void Inject(engine::Container& container) { container_ = &container; }
    void Initialize() override {}
    void Tick() override {}

    void RegisterAction(std::shared_ptr<DebugAction> action) override;
    /// Runs every registered action whose rule is met, in registration order.
    void UpdateActions();
    const std::vector<std::shared_ptr<DebugAction>>& Actions() const { return actions_; }

private:
    engine::Container* container_ = nullptr;
    std::vector<std::shared_ptr<DebugAction>> actions_;
};

}  // namespace vexmoor::input
