#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace talvo::statemachine {

class State;

/// Presentation hooks of a transition. Each returns an already completed task by default.
class TransitionViews {
public:
    virtual ~TransitionViews() = default;
    /// Awaited before the old state exits.
    virtual engine::Task<> PerformPreTransitionView();
    /// Awaited between the old state's exit and the new state's activation.
    virtual engine::Task<> PerformSequentialTransitionView();
    /// Runs beside the whole sequence.
    virtual engine::Task<> PerformParallelTransitionView();
};

/// Gives the views while their owner lives, else null.
using ViewsSource = std::function<TransitionViews*()>;

/// The sequence every transition runs: pre view; exit and deactivation of `from` (when there is
/// one); sequential view; activation and `Enter` of `to`. Completes with false, doing nothing
/// more, once the views or `to` are gone; a `from` that died is skipped.
engine::Task<bool> RunTransitionModel(ViewsSource views, engine::Handle<State> from,
                                      engine::Handle<State> to);

/// A whole transition: starts the parallel view, then the sequence above, and waits for both.
/// Completes with `to`, or empty when the sequence stopped early.
engine::Task<engine::Handle<State>> PerformWithViews(ViewsSource views, engine::Handle<State> from,
                                                     engine::Handle<State> to);

}  // namespace talvo::statemachine
