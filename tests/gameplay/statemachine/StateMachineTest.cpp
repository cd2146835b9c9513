/*
 * Checks the order and timing of state machine transitions. States write their Enter and Exit to a
 * journal, rules count how often they are asked and marked, and a test moves time on by whole
 * frames. A transition marks its rules, exits the old state, enters the new one and only then
 * replaces the current state. By default the machine is locked until that sequence ends, so many
 * tests hold an Enter open, make an Exit fail or destroy an object halfway through.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "StateMachineFixture.h"
#include "engine/log/Log.h"

namespace statemachinetest {
namespace {

using Lines = std::vector<std::string>;

TEST_F(StateMachineTest, InitialTransitionActivatesBeforeEnterAndExitsNothing) {
    JournalState* idle = AddState("Idle");
    ASSERT_FALSE(idle->GetGameObject().ActiveSelf()) << "states start inactive";
    machine->initialState = idle;
    machine->Init();
    // The journal records whether the object was active at the moment of the call, so this line
    // proves that activation came before Enter.
    EXPECT_EQ(journal.Take(), Lines{"enter Idle (active)"});
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(machine->transitionLock);
}

TEST_F(StateMachineTest, InitWithoutAnInitialStateFailsAndStaysUnlocked) {
    // The failed Init must leave no lock behind, because the second Init below has to run normally
    // once a state is set.
    EXPECT_THROW(machine->Init(), std::logic_error);
    EXPECT_FALSE(machine->transitionLock);
    JournalState* idle = AddState("Idle");
    machine->initialState = idle;
    machine->Init();
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(StateMachineTest, AutoInitializedMachineEntersBeforeTheFirstFrame) {
    JournalState* idle = AddState("Idle");
    machine->initialState = idle;
    // The flag is set after the component was added and still takes effect, so it is not read
    // before the first frame.
    machine->autoInitialized = true;
    EXPECT_EQ(Current(), "none");
    Frame();
    EXPECT_EQ(journal.Take(), Lines{"enter Idle (active)"});
    EXPECT_EQ(Current(), "Idle");
}

/// Two own transitions (to A, to B) and two any-state transitions (to C, to D), each valid or
/// not: the state's own list wins, and within a list the first valid entry.
struct ChoiceCase {
    bool own1, own2, any1, any2;
    const char* expected;
};

class TransitionChoice : public StateMachineTest,
                         public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(TransitionChoice, TakesTheFirstValidOwnTransitionThenTheFirstAnyState) {
    const ChoiceCase& c = GetParam();
    JournalState* start = AddState("Start");
    const std::vector<FlagRule*> rules = {AddRule("r1", c.own1), AddRule("r2", c.own2),
                                          AddRule("r3", c.any1), AddRule("r4", c.any2)};
    // The order of these calls is the order of the lists. Rule i belongs to the state with the
    // letter 'A' + i, which the check at the end relies on.
    Connect(start, AddState("A"), {rules[0]});
    Connect(start, AddState("B"), {rules[1]});
    ConnectAny(AddState("C"), {rules[2]});
    ConnectAny(AddState("D"), {rules[3]});
    Begin(start);
    // Exactly one frame: with all four rules valid, a second one would leave A again through the
    // any-state transition to C.
    Frame();
    EXPECT_EQ(Current(), c.expected);
    // Only the rules of the transition taken are marked, however many were asked.
    const std::string taken = c.expected;
    for (size_t i = 0; i < rules.size(); ++i) {
        // Index 0 stands for "A", index 1 for "B" and so on. The expected name "Start" equals no
        // single letter, so in that case no rule may be marked.
        const bool chosen = taken == std::string(1, static_cast<char>('A' + i));
        EXPECT_EQ(rules[i]->marked, chosen ? 1 : 0) << "r" << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Order, TransitionChoice,
                         ::testing::Values(ChoiceCase{true, true, true, true, "A"},
                                           ChoiceCase{false, true, true, true, "B"},
                                           ChoiceCase{false, false, true, true, "C"},
                                           ChoiceCase{false, false, false, true, "D"},
                                           ChoiceCase{false, false, false, false, "Start"}));

/// Rule lists under each operator: whether the transition fires and how many rules were asked
/// (evaluation stops once the answer is known).
struct OperatorCase {
    RulesOperator op;
    std::vector<bool> rules;
    bool fires;
    int asked;
};

class RulesOperators : public StateMachineTest,
                       public ::testing::WithParamInterface<OperatorCase> {};

TEST_P(RulesOperators, CombineRulesInOrderAndStopAtTheAnswer) {
    const OperatorCase& c = GetParam();
    JournalState* start = AddState("Start");
    std::vector<Rule*> rules;
    std::vector<FlagRule*> flags;
    for (size_t i = 0; i < c.rules.size(); ++i)
        rules.push_back(flags.emplace_back(AddRule("r" + std::to_string(i), c.rules[i])));
    FromToTransition* t = Connect(start, AddState("Next"), rules, c.op);
    EXPECT_EQ(t->IsValid(), c.fires);
    // The questions are added up after one direct IsValid call and before the machine runs, since
    // its own evaluation in the frame below would raise the counters again.
    int asked = 0;
    for (FlagRule* flag : flags)
        asked += flag->asked;
    EXPECT_EQ(asked, c.asked);
    Begin(start);
    Frame();
    EXPECT_EQ(Current(), c.fires ? "Next" : "Start");
}

// An empty AND list holds and an empty OR list does not, both without asking a rule. AND over
// {false, true} is settled by the first rule, so one is asked; OR over {false, false} has to ask
// both.
INSTANTIATE_TEST_SUITE_P(
    EmptyAndShortCircuit, RulesOperators,
    ::testing::Values(OperatorCase{RulesOperator::AND, {}, true, 0},
                      OperatorCase{RulesOperator::OR, {}, false, 0},
                      OperatorCase{RulesOperator::AND, {true, true}, true, 2},
                      OperatorCase{RulesOperator::AND, {false, true}, false, 1},
                      OperatorCase{RulesOperator::OR, {false, false}, false, 2},
                      OperatorCase{RulesOperator::OR, {true, false}, true, 1}));

TEST_F(StateMachineTest, AwaitsForStartStateCompletionHoldsUntilTheStateCompletes) {
    JournalState* walk = AddState("Walk");
    // Enter returns a finished task here but reports the state as not completed. These are
    // separate things: the task ends the transition, while the completed flag is what an awaiting
    // transition looks at.
    walk->completesOnEnter = false;
    FromToTransition* t = Connect(walk, AddState("Attack"), {AddRule("ready", true)});
    t->awaitsForStartStateCompletion = true;
    Begin(walk);
    Frames(50);
    EXPECT_EQ(Current(), "Walk") << "valid rules do not leave an incomplete start state";
    walk->Complete();
    Frame();
    EXPECT_EQ(Current(), "Attack");
}

TEST_F(StateMachineTest, WithoutAwaitingAnIncompleteStartStateIsLeftAtOnce) {
    JournalState* walk = AddState("Walk");
    walk->completesOnEnter = false;
    Connect(walk, AddState("Attack"), {AddRule("ready", true)});
    Begin(walk);
    Frame();
    EXPECT_EQ(Current(), "Attack");
}

TEST_F(StateMachineTest, MarksEveryRuleOnceBeforeTheOldStateExits) {
    JournalState* idle = AddState("Idle");
    JournalState* dead = AddState("Dead");
    // The latch drops when it is marked, so three frames give a single transition. The other rule
    // stays valid throughout, and without the latch the any-state transition would fire again in
    // later frames.
    auto* death = AddNotingRule<LatchRule>("death", false);
    auto* alive = AddNotingRule<FlagRule>("always", true);
    ConnectAny(dead, {death, alive});
    Begin(idle);
    Frames(3);
    EXPECT_EQ(journal.Take(), Lines{}) << "nothing fires before the latch is raised";

    death->valid = true;
    Frames(3);
    EXPECT_EQ(journal.Take(),
              (Lines{"mark death", "mark always", "exit Idle (active)", "enter Dead (active)"}));
    EXPECT_FALSE(idle->GetGameObject().ActiveSelf());

    // Raising the latch once more while Dead is already current makes the same transition fire
    // from Dead to Dead, with a full exit and enter.
    death->valid = true;
    Frames(3);
    EXPECT_EQ(journal.Take(),
              (Lines{"mark death", "mark always", "exit Dead (active)", "enter Dead (active)"}))
        << "an any-state transition may re-enter the current state";
    EXPECT_EQ(death->marked, 2);
    EXPECT_EQ(alive->marked, 2);
}

TEST_F(StateMachineTest, PendingEnterLocksTheMachineUntilItCompletes) {
    JournalState* start = AddState("Start");
    JournalState* slow = AddState("Slow");
    FlagRule* go = AddRule("go", true);
    Connect(start, slow, {go});
    FlagRule* leave = AddRule("leave", false);
    Connect(slow, AddState("After"), {leave});
    slow->holdEnter = true;
    Begin(start);
    Frame();
    EXPECT_TRUE(machine->transitionLock);
    EXPECT_EQ(Current(), "Start") << "the state is replaced only when the sequence completes";

    leave->valid = true;
    leave->asked = 0;
    Frames(5);
    EXPECT_EQ(leave->asked, 0) << "no evaluation while locked";
    slow->ReleaseEnter();
    // No frame runs between the release and this check, so completing the Enter finishes the
    // transition and unlocks the machine at once.
    EXPECT_EQ(Current(), "Slow");
    EXPECT_FALSE(machine->transitionLock);
    Frame();
    EXPECT_EQ(Current(), "After");
}

TEST_F(StateMachineTest, WithoutTheLockASecondTransitionStartsFromTheOldState) {
    machine->setLockWhileTransition = false;
    JournalState* start = AddState("Start");
    JournalState* slow = AddState("Slow");
    slow->holdEnter = true;
    Connect(start, slow, {AddRule("go", true)});
    Begin(start);
    // The first frame exits Start and waits in Slow's Enter, leaving Start as the current state.
    // Without a lock the second frame evaluates Start again and repeats the sequence, this time
    // with Start's object already inactive.
    Frames(2);
    EXPECT_EQ(journal.Take(), (Lines{"exit Start (active)", "enter Slow (active)",
                                     "exit Start (inactive)", "enter Slow (active)"}));
}

TEST_F(StateMachineTest, FailedExitIsLoggedAndKeepsTheMachineLocked) {
    JournalState* start = AddState("Start");
    start->failExit = true;
    Connect(start, AddState("Next"), {AddRule("go", true)});
    Begin(start);
    // The rule stays valid for all three frames, so a single exit in the journal shows that the
    // lock prevents another attempt. Next is never entered because the exit failed before it.
    Frames(3);
    EXPECT_EQ(journal.Take(), Lines{"exit Start (active)"});
    EXPECT_EQ(Current(), "Start");
    EXPECT_TRUE(machine->transitionLock);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "exit broke"));
}

TEST_F(StateMachineTest, DestroyedCurrentStateLeavesOnlyAnyStateTransitions) {
    JournalState* start = AddState("Start");
    // Connect puts the transition on the start state's own object, so it is destroyed together
    // with that state although its rule is valid. The any-state transition sits on the unit and
    // survives.
    Connect(start, AddState("Own"), {AddRule("own", true)});
    FlagRule* any = AddRule("any", false);
    ConnectAny(AddState("Any"), {any});
    Begin(start);
    world.Destroy(&start->GetGameObject());
    any->valid = true;
    Frame();
    EXPECT_EQ(Current(), "Any");
    EXPECT_EQ(journal.Take(), Lines{"enter Any (active)"}) << "a destroyed state is not exited";
}

TEST_F(StateMachineTest, DestroyingTheUnitWhileAStateEntersEndsTheTransitionQuietly) {
    JournalState* slow = StartSlowEnter();
    // Keeps the pending enter alive past the unit, as an outside wait would.
    engine::CompletionSource<> pending = *slow->pending;
    // The states are children of the unit, so the machine and both ends of the transition go
    // together. The Enter completes only afterwards, when there is no machine left to continue,
    // and this must not be logged as a problem.
    world.Destroy(unit);
    Frame();
    EXPECT_EQ(world.Find("Unit"), nullptr);
    pending.TrySetResult();
    Frames(2);
    EXPECT_FALSE(log.Sink().Contains(engine::LogLevel::Warning, "State machine"));
    EXPECT_FALSE(log.Sink().Contains(engine::LogLevel::Error, "State machine"));
}

TEST_F(StateMachineTest, DestroyedEndStateStopsTheMachineWithAWarning) {
    JournalState* slow = StartSlowEnter();
    engine::CompletionSource<> pending = *slow->pending;
    // Here only the state being entered is destroyed and the machine lives on. When the Enter
    // completes, the machine cannot take the lost state as current, so it keeps Start, stays
    // locked and logs a warning.
    world.Destroy(&slow->GetGameObject());
    Frame();
    pending.TrySetResult();
    EXPECT_EQ(Current(), "Start");
    EXPECT_TRUE(machine->transitionLock);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, "was destroyed"));
}

}  // namespace
}  // namespace statemachinetest
