/*
 * Performs a transition made in code, capturing shared ownership in the views source so that the
 * running sequence keeps the transition alive.
 */
#include "gameplay/talvo/statemachine/TransitionModel.h"

#include "gameplay/talvo/statemachine/State.h"

namespace talvo::statemachine {

engine::Task<engine::Handle<State>> TransitionModel::Perform(engine::Handle<State> fromState) {
    std::shared_ptr<TransitionModel> self = shared_from_this();
    return PerformWithViews([self] { return static_cast<TransitionViews*>(self.get()); },
                            std::move(fromState), EndState());
}

}  // namespace talvo::statemachine
