#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../engine/ManualEngine.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gameplay/talvo/statemachine/MonoRulesTransition.h"
#include "gameplay/talvo/statemachine/Rule.h"
#include "gameplay/talvo/statemachine/State.h"
#include "gameplay/talvo/statemachine/StateMachine.h"

namespace statemachinetest {

using talvo::statemachine::AnyStateTransition;
using talvo::statemachine::FromToTransition;
using talvo::statemachine::MonoRulesTransition;
using talvo::statemachine::Rule;
using talvo::statemachine::RulesOperator;
using talvo::statemachine::State;
using talvo::statemachine::StateMachine;

/// Notes its Enter and Exit (with whether its object was active) in a journal. `Enter` waits
/// for `ReleaseEnter` when `holdEnter`, and an `Exit` fails when `failExit`.
class JournalState : public State {
public:
    enginetest::Journal* journal = nullptr;
    bool holdEnter = false;
    bool failExit = false;
    bool completesOnEnter = true;
    std::optional<engine::CompletionSource<>> pending;

    engine::Task<> Enter() override {
        Note("enter");
        SetCompleted(completesOnEnter);
        if (!holdEnter)
            return engine::CompletedTask();
        pending.emplace();
        return pending->GetTask();
    }
    engine::Task<> Exit() override {
        Note("exit");
        if (failExit)
            throw std::runtime_error("exit broke");
        return engine::CompletedTask();
    }
    void ReleaseEnter() { pending->TrySetResult(); }
    void Complete() { SetCompleted(true); }

    template <typename F>
    static void Describe(F& f) {
        DescribeState(f);
    }

private:
    void Note(const std::string& what) {
        if (journal != nullptr) {
            journal->Note(what + " " + GetGameObject().GetName() +
                          (GetGameObject().ActiveInHierarchy() ? " (active)" : " (inactive)"));
        }
    }
};

/// Valid while `valid`; counts how often it was asked and marked.
class FlagRule : public Rule {
public:
    bool valid = false;
    mutable int asked = 0;
    int marked = 0;
    enginetest::Journal* journal = nullptr;

    bool IsValid() const override {
        ++asked;
        return valid;
    }
    void MarkTriggered() override {
        ++marked;
        if (journal != nullptr)
            journal->Note("mark " + GetGameObject().GetName());
    }
};

/// Raised by an outside event, lowered when its transition fires (a latch, as death rules are).
class LatchRule : public FlagRule {
public:
    void MarkTriggered() override {
        FlagRule::MarkTriggered();
        valid = false;
    }
};

/// A unit with a machine at its root and states on child objects, built in code.
class StateMachineTest : public enginetest::ManualEngineTest {
protected:
    enginetest::Journal journal;
    engine::GameObject* unit = world.CreateObject("Unit");
    StateMachine* machine = unit->AddComponent<StateMachine>();

    JournalState* AddState(const std::string& name) {
        engine::GameObject* object = world.CreateObject(name, &unit->GetTransform());
        auto* state = object->AddComponent<JournalState>();
        state->journal = &journal;
        return state;
    }
    template <typename R = FlagRule>
    R* AddRule(const std::string& name, bool valid) {
        auto* rule = world.CreateObject(name, &unit->GetTransform())->AddComponent<R>();
        rule->valid = valid;
        return rule;
    }
    /// A rule that notes its marks in the journal.
    template <typename R>
    R* AddNotingRule(const std::string& name, bool valid) {
        R* rule = AddRule<R>(name, valid);
        rule->journal = &journal;
        return rule;
    }
    /// A transition of `from`, appended to its list.
    FromToTransition* Connect(JournalState* from, JournalState* to, std::vector<Rule*> rules = {},
                              RulesOperator op = RulesOperator::AND) {
        auto* t = from->GetGameObject().AddComponent<FromToTransition>();
        Fill(*t, to, rules, op);
        t->startState = from;
        from->transitions.emplace_back(t);
        return t;
    }
    AnyStateTransition* ConnectAny(JournalState* to, std::vector<Rule*> rules = {},
                                   RulesOperator op = RulesOperator::AND) {
        auto* t = unit->AddComponent<AnyStateTransition>();
        Fill(*t, to, rules, op);
        machine->anyStateTransitions.emplace_back(t);
        return t;
    }
    /// Sets the initial state and enters it.
    void Begin(JournalState* initial) {
        machine->initialState = initial;
        machine->Init();
        journal.Take();
    }
    /// Begins in "Start" and, in one frame, moves on to "Slow", whose Enter stays pending.
    JournalState* StartSlowEnter() {
        JournalState* start = AddState("Start");
        JournalState* slow = AddState("Slow");
        slow->holdEnter = true;
        Connect(start, slow, {AddRule("go", true)});
        Begin(start);
        Frame();
        return slow;
    }
    std::string Current() const {
        State* state = machine->state.Get();
        return state != nullptr ? state->GetGameObject().GetName() : "none";
    }

private:
    static void Fill(MonoRulesTransition& t, JournalState* to, const std::vector<Rule*>& rules,
                     RulesOperator op) {
        t.endState = to;
        t.rulesOperator = op;
        for (Rule* rule : rules)
            t.rules.emplace_back(rule);
    }
};

}  // namespace statemachinetest
