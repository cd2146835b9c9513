#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "engine/resources/FieldTypes.h"
#include "gameplay/talvo/statemachine/ITransition.h"
#include "gameplay/talvo/statemachine/TransitionViews.h"

namespace talvo::statemachine {

class Rule;
class State;

/// How a transition combines its rules.
enum class RulesOperator { AND = 0, OR = 1 };
std::span<const engine::EnumName<RulesOperator>> EnumNames(RulesOperator);

/// A transition component guarded by rule components.
class MonoRulesTransition : public engine::Component, public ITransition, public TransitionViews {
public:
    /// Default `AND`.
    RulesOperator rulesOperator = RulesOperator::AND;
    std::vector<engine::Handle<Rule>> rules;
    engine::Handle<State> endState;

    /// `AND`: every rule is valid (none is needed); `OR`: some rule is valid (so an empty list
    /// never is). Rules are asked in order until the answer is known; a destroyed rule is not
    /// valid.
    bool IsValid() override;
    State* EndState() const;
    /// Marks every rule triggered, in order, then runs the sequence beside the parallel view.
    engine::Task<engine::Handle<State>> Perform(engine::Handle<State> fromState) override;

    template <typename F>
    static void DescribeTransition(F& f) {
        f.Field("rulesOperator", &MonoRulesTransition::rulesOperator);
        f.Field("rules", &MonoRulesTransition::rules, engine::Required{});
        f.Field("endState", &MonoRulesTransition::endState, engine::Required{});
    }

protected:
    bool RulesValid() const;
};

/// A transition from one state, listed on that state.
class FromToTransition : public MonoRulesTransition {
public:
    engine::Handle<State> startState;
    /// Also waits for `startState` to report completion. Default false.
    bool awaitsForStartStateCompletion = false;

    State* StartState() const;
    bool IsValid() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeTransition(f);
        f.Field("startState", &FromToTransition::startState);
        f.Field("awaitsForStartStateCompletion", &FromToTransition::awaitsForStartStateCompletion);
        f.Check("startState", [](const FromToTransition& t) -> std::optional<std::string> {
            if (!t.awaitsForStartStateCompletion || t.startState.IsAlive())
                return std::nullopt;
            return "must reference a state when awaitsForStartStateCompletion is set";
        });
    }
};

/// A transition from whichever state is current, listed on the machine.
class AnyStateTransition : public MonoRulesTransition {
public:
    template <typename F>
    static void Describe(F& f) {
        DescribeTransition(f);
    }
};

}  // namespace talvo::statemachine
