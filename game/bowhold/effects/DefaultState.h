#pragma once

#include "game/bowhold/effects/EntityEffectsState.h"

namespace game::bowhold {

/// No status: entering and leaving it change nothing.
class DefaultState : public EntityEffectsState {
public:
    engine::Task<> Enter() override { return engine::CompletedTask(); }
    engine::Task<> Exit() override { return engine::CompletedTask(); }

    template <typename F>
    static void Describe(F& f) {
        DescribeEffectsState(f);
    }
};

}  // namespace game::bowhold
