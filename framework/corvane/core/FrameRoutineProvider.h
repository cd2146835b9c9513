#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace corvane::core {

/// Lets code that is not a component (commands above all) run frame routines.
class IFrameRoutineProvider {
public:
    virtual ~IFrameRoutineProvider() = default;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual void StopRoutine(const engine::RoutineHandle& handle) = 0;
};

/// Runs routines on a scene object of its own that survives scene changes.
class FrameRoutineProvider : public engine::Component, public IFrameRoutineProvider {
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return Component::StartRoutine(std::move(routine));
    }
    void StopRoutine(const engine::RoutineHandle& handle) override {
        Component::StopRoutine(handle);
    }
};

}  // namespace corvane::core
