#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "gameplay/talvo/statemachine/ITransition.h"
#include "gameplay/talvo/statemachine/TransitionViews.h"

namespace talvo::statemachine {

/// A transition made in code rather than placed in a template. Owned by a `shared_ptr`: a
/// transition being performed keeps itself alive until its sequence ends.
class TransitionModel : public ITransition,
                        public TransitionViews,
                        public std::enable_shared_from_this<TransitionModel> {
public:
    virtual engine::Handle<State> EndState() const = 0;
    engine::Task<engine::Handle<State>> Perform(engine::Handle<State> fromState) override;
};

/// Enters the machine's first state; always valid.
class InitialTransition : public TransitionModel {
public:
    explicit InitialTransition(engine::Handle<State> endState) : endState_(std::move(endState)) {}

    bool IsValid() override { return true; }
    engine::Handle<State> EndState() const override { return endState_; }

private:
    const engine::Handle<State> endState_;
};

}  // namespace talvo::statemachine
