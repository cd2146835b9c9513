/*
 * Runs the steps of a transition around its view hooks. `PerformWithViews` starts the parallel
 * view and the sequence, and `RunTransitionModel` orders the exit, the sequential view and the
 * entry. Views and states are looked up again after waits, because their owners may be destroyed
 * meanwhile.
 */
#include "gameplay/talvo/statemachine/TransitionViews.h"

#include "engine/core/GameObject.h"
#include "gameplay/talvo/statemachine/State.h"

namespace talvo::statemachine {

engine::Task<> TransitionViews::PerformPreTransitionView() {
    return engine::CompletedTask();
}

engine::Task<> TransitionViews::PerformSequentialTransitionView() {
    return engine::CompletedTask();
}

engine::Task<> TransitionViews::PerformParallelTransitionView() {
    return engine::CompletedTask();
}

engine::Task<bool> RunTransitionModel(ViewsSource views, engine::Handle<State> from,
                                      engine::Handle<State> to) {
    TransitionViews* view = views();
    if (view == nullptr)
        co_return false;
    engine::Task<> pre = view->PerformPreTransitionView();
    co_await pre;
    engine::Task<> exiting = ExitState(from);
    co_await exiting;
    if ((view = views()) == nullptr)
        co_return false;
    engine::Task<> sequential = view->PerformSequentialTransitionView();
    co_await sequential;
    State* entering = LiveState(to);
    if (entering == nullptr)
        co_return false;
    entering->ActivateForEntry();
    engine::Task<> enter = entering->Enter();
    co_await enter;
    // A state destroyed during its own `Enter` counts as not entered.
    co_return LiveState(to) != nullptr;
}

engine::Task<engine::Handle<State>> PerformWithViews(ViewsSource views, engine::Handle<State> from,
                                                     engine::Handle<State> to) {
    TransitionViews* view = views();
    if (view == nullptr)
        co_return engine::Handle<State>{};
    engine::Task<> parallel = view->PerformParallelTransitionView();
    engine::Task<bool> sequence = RunTransitionModel(views, from, to);
    const bool completed = co_await sequence;
    // Awaited even when the sequence stopped early, so the result arrives only after the parallel
    // view has ended.
    co_await parallel;
    co_return completed ? to : engine::Handle<State>{};
}

}  // namespace talvo::statemachine
