/*
 * Moves two counters on level signals and copies them to and from the save record. Each signal
 * handled asks for a save, while loading overwrites both counters without asking for one.
 */
#include "game/levelbased/levels/AttemptProvider.h"

#include "engine/di/SignalBus.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::levelbased {

void AttemptProvider::Initialize() {
    SaveableComponent::Initialize();
    subscriptions_.push_back(signalBus_->Subscribe<SwitchingToGame>([this](const SwitchingToGame&) {
        ++currentAttempt_;
        ++overallStartedLevels_;
        ScheduleSave();
    }));
    subscriptions_.push_back(signalBus_->Subscribe<LevelCompleted>([this](const LevelCompleted&) {
        // A level lost once and then won gives attempts 1 and 2, then 0 here; the overall count
        // keeps both starts.
        currentAttempt_ = 0;
        ScheduleSave();
    }));
}

std::shared_ptr<const LastAttemptSave> AttemptProvider::Serialize() {
    auto save = std::make_shared<LastAttemptSave>();
    save->OverallStartedLevels = overallStartedLevels_;
    save->Attempt = currentAttempt_;
    return save;
}

void AttemptProvider::Deserialize(const LastAttemptSave& save, corvane::saves::DateTime) {
    overallStartedLevels_ = save.OverallStartedLevels;
    currentAttempt_ = save.Attempt;
}

}  // namespace game::levelbased
