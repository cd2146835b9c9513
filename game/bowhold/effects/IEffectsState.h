#pragma once

#include <string>

#include "engine/async/Task.h"

namespace game::bowhold {

/// A status an enemy can show (burning, frozen, none), switched by its effects machine.
class IEffectsState {
public:
    virtual ~IEffectsState() = default;
    /// The status name the resolver maps hit tags to.
    virtual const std::string& StateId() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual engine::Task<> Enter() = 0;
    virtual engine::Task<> Exit() = 0;
};

}  // namespace game::bowhold
