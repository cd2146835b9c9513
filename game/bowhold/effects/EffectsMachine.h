#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

class EntityEffectsState;

/// A one-slot machine of an enemy's status states: a queued state replaces the current one at
/// the next frame, and a completed status gives way to the default state. No rules or
/// transitions are involved.
class EffectsMachine : public engine::Component {
public:
    engine::Handle<EntityEffectsState> defaultState;
    /// Holds further switches while one runs. Default true.
    bool setLockWhileTransition = true;
    /// Calls `Init` before the first frame. Default false.
    bool autoInitialized = false;
    engine::Handle<EntityEffectsState> currentActiveState;
    /// Switched to at the next frame; a later queueing replaces it.
    engine::Handle<EntityEffectsState> enqueuedState;
    bool transitionLock = false;

    /// Makes the default state current and enters it (without waiting). A status that is
    /// current is left first, so its look does not stay behind.
    void Init();
    /// Queues `state` and makes the default state current.
    void PushEffectState(EntityEffectsState& state);

    void Start() override;
    void Update() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("defaultState", &EffectsMachine::defaultState, engine::Required{});
        f.Field("setLockWhileTransition", &EffectsMachine::setLockWhileTransition);
        f.Field("autoInitialized", &EffectsMachine::autoInitialized);
    }

private:
    /// Leaves the current state and enters `next`; a state may be switched to itself.
    engine::Task<> SwitchTo(engine::Handle<EntityEffectsState> next);
};

}  // namespace game::bowhold
