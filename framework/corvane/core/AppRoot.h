#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/di/SignalBus.h"

namespace corvane::core {

/// Before its first frame: keeps the application running in the background, sets 60 frames
/// per second, survives scene changes and fires `StartApp`.
class AppRoot : public engine::Component {
public:
    void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
    void Start() override;

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace corvane::core
