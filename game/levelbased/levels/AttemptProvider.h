/*
 * Declares the attempt counters and the record they are saved in. The class gets its saving from
 * `SaveableComponent` and its events from the signal bus, so `Inject` has to come before
 * `Initialize`, which uses both. Readers see the live counters, and the record is only built when
 * a save is made or filled in when one is loaded.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/corvane/saves/SaveFieldChecks.h"
#include "framework/corvane/saves/SaveableComponent.h"
#include "game/levelbased/levels/ITimeCounter.h"

namespace engine {
class SignalBus;
}

namespace game::levelbased {

/// Save record "LastAttemptSave".
struct LastAttemptSave : corvane::saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "LastAttemptSave";
    int OverallStartedLevels = 0;
    int Attempt = 0;

    template <typename F>
    static void Describe(F& f) {
        // Zero is valid for both counts: the counters start there, and the attempt returns there
        // after a win.
        f.Field("OverallStartedLevels", &LastAttemptSave::OverallStartedLevels,
                corvane::saves::NonNegative{});
        f.Field("Attempt", &LastAttemptSave::Attempt, corvane::saves::NonNegative{});
    }
};

/// Counts the tries of the current level (every `SwitchingToGame`) until a won level's result
/// window is left (`LevelCompleted`), and every level start of all runs.
class AttemptProvider : public IAttemptProvider,
                        public corvane::saves::SaveableComponent<LastAttemptSave> {
public:
    using Interfaces = engine::InterfaceList<IAttemptProvider>;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<corvane::saves::ISaveScheduler> saveScheduler,
                std::shared_ptr<corvane::saves::ISaveablesRegistry> saveablesRegistry) {
        signalBus_ = std::move(signalBus);
        // The base class takes the scheduler and the registry; only the bus is kept here.
        SaveableComponent::Inject(std::move(saveScheduler), std::move(saveablesRegistry));
    }
    /// Registers as a saveable, then subscribes.
    void Initialize() override;

    int CurrentAttempt() const override { return currentAttempt_; }
    int OverallStartedLevels() const override { return overallStartedLevels_; }

    std::shared_ptr<const LastAttemptSave> Serialize() override;
    void Deserialize(const LastAttemptSave& save, corvane::saves::DateTime lastSaveTime) override;

protected:
    // The initial save is a snapshot of the counters as they stand, which is zero for both on a
    // new object.
    std::shared_ptr<const LastAttemptSave> PrepareInitialSave() override { return Serialize(); }

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
    int currentAttempt_ = 0;
    int overallStartedLevels_ = 0;
    // Declared last, so it is destroyed first: the handlers capture `this` and use the counters
    // above.
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game::levelbased
