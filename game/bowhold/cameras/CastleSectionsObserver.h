#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"

namespace engine {
class SignalBus;
}

namespace game::bowhold {

class Castle;
class CameraAimer;

/// Adds each section the castle installs after it was built to the home camera's framing,
/// and empties that framing when a level has ended.
class CastleSectionsObserver : public engine::IInitializable {
public:
    explicit CastleSectionsObserver(std::shared_ptr<engine::SignalBus> signalBus)
        : signalBus_(std::move(signalBus)) {}
    void Initialize() override;
    /// Follows `castle` (and no earlier one) with `aimer`.
    void Init(Castle& castle, CameraAimer& aimer);

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
    engine::Handle<CameraAimer> aimer_;
    engine::Subscription levelEnded_;
    engine::Subscription sectionAdded_;
};

}  // namespace game::bowhold
