/*
 * Decides whether a transition may fire by combining its rules with AND or OR, and on firing marks
 * the rules before handing the state change to `PerformWithViews`. `FromToTransition` adds a start
 * state and can also wait for that state to complete.
 */
#include "gameplay/talvo/statemachine/MonoRulesTransition.h"

#include <algorithm>

#include "gameplay/talvo/statemachine/Rule.h"
#include "gameplay/talvo/statemachine/State.h"

namespace talvo::statemachine {

std::span<const engine::EnumName<RulesOperator>> EnumNames(RulesOperator) {
    static constexpr std::array<engine::EnumName<RulesOperator>, 2> names{{
        {"AND", RulesOperator::AND},
        {"OR", RulesOperator::OR},
    }};
    return names;
}

namespace {

// A rule that is gone counts as not valid, so it blocks an AND transition but is merely passed
// over by OR.
bool RuleValid(const engine::Handle<Rule>& rule) {
    return rule && rule->IsValid();
}

}  // namespace

// An empty rule list is valid under AND and not valid under OR.
bool MonoRulesTransition::RulesValid() const {
    if (rulesOperator == RulesOperator::OR)
        return std::any_of(rules.begin(), rules.end(), RuleValid);
    return std::all_of(rules.begin(), rules.end(), RuleValid);
}

bool MonoRulesTransition::IsValid() {
    return RulesValid();
}

State* MonoRulesTransition::EndState() const {
    return endState.Get();
}

engine::Task<engine::Handle<State>> MonoRulesTransition::Perform(engine::Handle<State> fromState) {
    // Under OR too, every live rule is marked, including those that were not valid.
    for (const engine::Handle<Rule>& rule : rules) {
        if (rule)
            rule->MarkTriggered();
    }
    // The lambda holds a handle instead of `this`, so it yields null once the transition has died.
    engine::Handle<MonoRulesTransition> self(this);
    return PerformWithViews([self] { return static_cast<TransitionViews*>(self.Get()); },
                            std::move(fromState), endState);
}

State* FromToTransition::StartState() const {
    return startState.Get();
}

bool FromToTransition::IsValid() {
    if (!RulesValid())
        return false;
    // A missing start state blocks the transition only when completion is awaited.
    return !awaitsForStartStateCompletion || (startState && startState->IsCompleted());
}

}  // namespace talvo::statemachine
