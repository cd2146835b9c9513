/*
 * Checks that a state machine graph written as a JSON template is wired up and runs, and that a
 * graph lacking a needed reference is refused as a whole. The fixture registers the component
 * types first, since the template names them as strings. Each test starts from the same small
 * graph, edits its JSON where needed and instantiates it. A refusal must name the field at fault
 * and leave the world's object count unchanged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "StateMachineFixture.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Template.h"
#include "gameplay/talvo/statemachine/Registration.h"

namespace statemachinetest {
namespace {

/// A unit graph as a template: Idle -> Walk by an AND transition with one rule.
nlohmann::json UnitGraph() {
    // References use ids and may point forwards, as initialState does to a child that is described
    // further down. Both transitions lead to Walk and share the rule `never`, which starts out
    // invalid, so the machine stays in Idle until a test raises it. With a single rule, AND and OR
    // give the same answer.
    return nlohmann::json::parse(R"({
        "name": "Unit",
        "components": [{"type": "StateMachine", "fields": {
            "initialState": {"ref": "idle"}, "autoInitialized": true,
            "anyStateTransitions": [{"ref": "toWalk"}]}}],
        "children": [
            {"name": "Idle", "id": "idle", "components": [
                {"type": "JournalState", "fields": {"transitions": [{"ref": "idleToWalk"}]}},
                {"type": "FromToTransition", "id": "idleToWalk", "fields": {
                    "rulesOperator": "OR", "rules": [{"ref": "never"}],
                    "endState": {"ref": "walk"}, "startState": {"ref": "idle"}}}]},
            {"name": "Walk", "id": "walk", "components": [{"type": "JournalState"}]},
            {"name": "Rules", "components": [
                {"type": "FlagRule", "id": "never"},
                {"type": "AnyStateTransition", "id": "toWalk", "fields": {
                    "rules": [{"ref": "never"}], "endState": {"ref": "walk"}}}]}
        ]})");
}

class StateMachineTemplate : public enginetest::ManualEngineTest {
protected:
    StateMachineTemplate() {
        // Registration has to come before any Instantiate. JournalState and FlagRule are types of
        // these tests, so they are added separately from the state machine's own components.
        talvo::statemachine::RegisterStateMachineComponents();
        auto& registry = engine::ComponentRegistry::Global();
        registry.Register<JournalState>("JournalState");
        registry.Register<FlagRule>("FlagRule");
    }

    /// Instantiating `json` fails naming `field`, and leaves no object behind.
    void ExpectRefused(const nlohmann::json& json, const std::string& field) {
        // The count is compared with its value before the attempt, not with zero, because a test
        // may already have built a valid graph in this world.
        const size_t before = world.ObjectCount();
        try {
            engine::Template::FromObject(json, "Units/Test.json")->Instantiate(world);
            FAIL() << "instantiated a graph with a missing reference";
        } catch (const engine::ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("must reference"), std::string::npos);
        }
        EXPECT_EQ(world.ObjectCount(), before);
    }
};

TEST_F(StateMachineTemplate, GraphFromATemplateRunsItsStates) {
    engine::Template::FromObject(UnitGraph(), "Units/Test.json")->Instantiate(world);
    auto* machine = world.FindFirst<StateMachine>();
    ASSERT_NE(machine, nullptr);
    Frame();
    ASSERT_TRUE(machine->state);
    EXPECT_EQ(machine->state->GetGameObject().GetName(), "Idle");
    EXPECT_FALSE(world.Find("Walk")->ActiveSelf());
    // This makes the own transition and the any-state transition valid together. Both end in Walk,
    // so the result does not depend on which of them is taken.
    world.FindFirst<FlagRule>(true)->valid = true;
    Frame();
    EXPECT_EQ(machine->state->GetGameObject().GetName(), "Walk");
}

struct MissingCase {
    const char* name;
    /// JSON pointer of the reference to clear.
    const char* pointer;
    /// Field named in the error.
    const char* field;
};

class MissingReference : public StateMachineTemplate,
                         public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingReference, IsRefusedAndCreatesNothing) {
    nlohmann::json graph = UnitGraph();
    // Assigning null keeps the key or list entry in place and clears only its value, so the list
    // entries keep their indexes and the error can name one, such as `rules[0]`.
    graph[nlohmann::json::json_pointer(GetParam().pointer)] = nullptr;
    ExpectRefused(graph, GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Graph, MissingReference,
    ::testing::Values(
        MissingCase{"InitialState", "/components/0/fields/initialState", "initialState"},
        MissingCase{"AnyStateEntry", "/components/0/fields/anyStateTransitions/0",
                    "anyStateTransitions[0]"},
        MissingCase{"StateTransition", "/children/0/components/0/fields/transitions/0",
                    "transitions[0]"},
        MissingCase{"EndState", "/children/0/components/1/fields/endState", "endState"},
        MissingCase{"Rule", "/children/2/components/1/fields/rules/0", "rules[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateMachineTemplate, AwaitingTransitionNeedsItsStartState) {
    nlohmann::json graph = UnitGraph();
    // A reference into `graph`, so the edits below change the graph that is instantiated.
    nlohmann::json& fields = graph["children"][0]["components"][1]["fields"];
    fields.erase("startState");
    // Without awaiting, a missing start state is accepted. Only the flag set on the next line
    // turns it into a required reference.
    engine::Template::FromObject(graph, "Units/Test.json")->Instantiate(world);
    fields["awaitsForStartStateCompletion"] = true;
    ExpectRefused(graph, "startState");
}

}  // namespace
}  // namespace statemachinetest
