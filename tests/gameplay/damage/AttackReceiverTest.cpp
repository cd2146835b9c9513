/*
 * Drives an attack receiver frame by frame and checks which hits reach its target, in which update
 * and in what order. The initial damage lands inside TryReceiveAttack, while each modifier becomes
 * a resolver that listens to the receiver's updates and deals its damage there. The target writes
 * every hit down as text such as "Burning 5", and Take() hands over what was written since the
 * previous call, so the tests call it to discard the initial hit before they count ticks. Most
 * timing is counted in Quarters, updates of 0.25 s, and most tests run one Frame first because the
 * receiver is inactive until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DamageFixtures.h"
#include "gameplay/talvo/damage/AffectResolversFactory.h"
#include "gameplay/talvo/damage/AttackSetup.h"
#include "gameplay/talvo/damage/DummyAffectTarget.h"
#include "gameplay/talvo/damage/TypeMappingException.h"

namespace {

using damagetest::ReceiverTest;
using talvo::damage::Attack;
using talvo::damage::AttackModifierType;
using talvo::damage::AttackSetup;
using talvo::damage::BaseAttack;
using Hits = std::vector<std::string>;

// InitialAttack is optional and starts empty, so it has to be emplaced before its damage is set.
// The other fields keep their defaults.
Attack Instant(int damage) {
    Attack attack;
    attack.InitialAttack.emplace();
    attack.InitialAttack->Damage = damage;
    return attack;
}

// Adds the modifiers in list order, which is also the order in which their resolvers update.
Attack WithModifiers(int damage, std::vector<std::unique_ptr<talvo::damage::AttackModifier>> m) {
    Attack attack = Instant(damage);
    for (auto& modifier : m)
        attack.Add(std::move(modifier));
    return attack;
}

// Builds the list by moving, because a braced vector initialiser copies its elements and a
// unique_ptr cannot be copied. The comma fold runs left to right, so the modifiers keep the order
// of the arguments.
template <typename... M>
std::vector<std::unique_ptr<talvo::damage::AttackModifier>> Mods(std::unique_ptr<M>... m) {
    std::vector<std::unique_ptr<talvo::damage::AttackModifier>> list;
    (list.push_back(std::move(m)), ...);
    return list;
}

// The defaults of 5 s and one tick per second are the ones kBurningTickUpdates is worked out for;
// change them together.
std::unique_ptr<talvo::damage::BurningAttack> Burning(int damage, float duration = 5.0f,
                                                      float frequency = 1.0f) {
    return std::make_unique<talvo::damage::BurningAttack>(damage, duration, frequency);
}

// Three notices are expected from five possible causes: the first frame gives true, the loss of
// the target gives false and the last SetIsActive gives true. The two calls that ask for the state
// already held add nothing.
TEST_F(ReceiverTest, ActiveFromTheTargetsFirstFrameAndFollowsItsAvailability) {
    std::vector<bool> changes;
    engine::Subscription watch =
        receiver->OnActivenessChanged().Subscribe([&](bool active) { changes.push_back(active); });
    EXPECT_FALSE(receiver->IsActive());
    Frame();
    EXPECT_TRUE(receiver->IsActive());
    target->availability.Invoke(true);  // no change, no notice
    target->availability.Invoke(false);
    // The receiver is already inactive through its target, so this call sends no notice and only
    // the next one does.
    receiver->SetIsActive(false);
    receiver->SetIsActive(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

// The initial 20 is recorded before any frame runs, while the modifier waits as a single-hit
// resolver. One update deals its 7 and removes it, so three further frames stay silent.
TEST_F(ReceiverTest, SingleTickLandsOnTheFirstFrameUpdateAfterTheHit) {
    Frame();
    receiver->TryReceiveAttack(WithModifiers(20, Mods(std::make_unique<BaseAttack>(7))));
    EXPECT_EQ(target->Take(), Hits{"initial 20"});
    EXPECT_EQ(receiver->SingleHitResolverCount(), 1u);
    EXPECT_EQ(receiver->RunningResolverCount(), 0u);

    Frame();
    EXPECT_EQ(target->Take(), Hits{"Base 7"});
    EXPECT_EQ(receiver->SingleHitResolverCount(), 0u);
    Frames(3);
    EXPECT_TRUE(target->Take().empty());
}

// Being inactive delays only the modifiers: "initial 0" is recorded although the receiver has not
// started. In the second half the modifier arrives while the receiver is active and is then held
// back for five frames, neither lost nor dealt, until the target is available again.
TEST_F(ReceiverTest, SingleTickOfAnInactiveReceiverWaitsUntilItIsActive) {
    // Received before the target's first frame: the receiver is not active yet.
    receiver->TryReceiveAttack(WithModifiers(0, Mods(std::make_unique<BaseAttack>(3))));
    EXPECT_EQ(target->Take(), Hits{"initial 0"});
    Frame();  // Start makes it active before the frame's updates
    EXPECT_EQ(target->Take(), Hits{"Base 3"});

    receiver->TryReceiveAttack(WithModifiers(1, Mods(std::make_unique<BaseAttack>(4))));
    target->availability.Invoke(false);
    Frames(5);
    EXPECT_EQ(target->Take(), Hits{"initial 1"});
    target->availability.Invoke(true);
    Frame();
    EXPECT_EQ(target->Take(), Hits{"Base 4"});
}

// Uses the factory directly to watch a single resolver. At 4 ticks per second for 0.5 s it ticks
// in the first update and again in the second, which also ends it; the third update shows that
// nothing follows.
TEST_F(ReceiverTest, ResolverAnnouncesItsStartAndEnd) {
    Frame();
    talvo::damage::AffectResolversFactory factory(*receiver);
    std::unique_ptr<talvo::damage::IAffectResolver> resolver =
        factory.GetResolverFor(Burning(1, 0.5f, 4.0f));
    resolver->SetAffectTarget(*target);
    std::vector<std::string> notices;
    engine::Subscription started = resolver->OnStarted().Subscribe([&] {
        notices.push_back(std::string("started ") + (resolver->IsResolved() ? "resolved" : "open"));
    });
    engine::Subscription resolved = resolver->OnResolved().Subscribe([&] {
        notices.push_back(std::string("resolved ") +
                          (resolver->IsResolved() ? "resolved" : "open"));
    });
    // A resolver that has not started yet also reads as resolved, so IsResolved alone does not
    // tell waiting from finished. The started notice is the point from which it reads as open.
    EXPECT_TRUE(resolver->IsResolved());
    EXPECT_EQ(receiver->OnResolversUpdate().ListenerCount(), 1u);

    Quarters(3);
    EXPECT_EQ(notices, (std::vector<std::string>{"started open", "resolved resolved"}));
    EXPECT_EQ(target->Take(), (Hits{"Burning 1", "Burning 1"}));
    EXPECT_EQ(receiver->OnResolversUpdate().ListenerCount(), 0u);
}

/// Updates (0.25 s) after which a default burning modifier (5 s, 1 per second) has ticked:
/// at once, then whenever a whole second has built up, the last in the update that ends it.
const std::vector<int> kBurningTickUpdates = {1, 4, 8, 12, 16, 20};

// Runs four updates beyond the 20 that make up 5 s, so a tick after the end would show up in the
// list.
TEST_F(ReceiverTest, TickingModifierTicksAtOnceThenEverySecondUntilItsDurationPassed) {
    Frame();
    receiver->TryReceiveAttack(WithModifiers(0, Mods(Burning(5))));
    target->Take();
    std::vector<int> tickUpdates;
    for (int update = 1; update <= 24; ++update) {
        Quarters(1);
        if (!target->Take().empty())
            tickUpdates.push_back(update);
        // After 19 updates 4.75 s have passed and the resolver must still be held; update 20 deals
        // the last tick and drops it.
        if (update == 19) {
            EXPECT_EQ(receiver->RunningResolverCount(), 1u);
        }
    }
    EXPECT_EQ(tickUpdates, kBurningTickUpdates);
    EXPECT_EQ(receiver->RunningResolverCount(), 0u);
}

// At 4 ticks per second a tick is due every 0.25 s, so two frames of 1/3 s span more than two
// intervals. Catching up would add a third tick to the one dealt at once, yet each frame deals one
// at most.
TEST_F(ReceiverTest, LongFrameTicksOnceWithoutCatchingUp) {
    Frame();
    receiver->TryReceiveAttack(WithModifiers(0, Mods(Burning(2, 10.0f, 4.0f))));
    target->Take();
    Frame(1.0 / 3.0);  // the longest frame game time counts
    Frame(1.0 / 3.0);
    EXPECT_EQ(target->Take(), (Hits{"Burning 2", "Burning 2"}));
}

// 0.4 damage is rounded up to 1 for each tick, not summed first. With a tick every 0.5 s over 1 s,
// the ticks fall in updates 1, 2 and 4.
TEST_F(ReceiverTest, ElectricTickOfAFractionDealsOneEachTick) {
    Frame();
    receiver->TryReceiveAttack(
        WithModifiers(0, Mods(std::make_unique<talvo::damage::ElectricAttack>(0.4f, 1.0f, 2.0f))));
    target->Take();
    Quarters(4);
    EXPECT_EQ(target->Take(), (Hits{"Electric 1", "Electric 1", "Electric 1"}));
}

/// Ways the ticks of a receiver stop: its target unavailable, or its object inactive.
struct Pause {
    const char* name;
    // A plain function pointer, so the lambdas given for it must not capture; they get the target
    // and the object as arguments instead.
    void (*set)(damagetest::RecordingTarget&, engine::GameObject&, bool paused);
};

class TicksPauseTest : public ReceiverTest, public ::testing::WithParamInterface<Pause> {};

// The expected updates are the same as without a pause because only unpaused updates are counted.
// Time spent paused must use up neither the duration nor the wait for the next tick.
TEST_P(TicksPauseTest, TicksWaitWhilePausedAndResumeWithTheRemainingDuration) {
    Frame();
    receiver->TryReceiveAttack(WithModifiers(0, Mods(Burning(5))));
    target->Take();
    std::vector<int> tickUpdates;
    // The counter is passed by reference so that the active count carries on from 4 after the
    // pause instead of starting again.
    auto run = [&](int updates, int& counted) {
        for (int i = 0; i < updates; ++i) {
            Quarters(1);
            ++counted;
            if (!target->Take().empty())
                tickUpdates.push_back(counted);
        }
    };
    int active = 0;
    run(4, active);  // two ticks
    ASSERT_EQ(tickUpdates, (std::vector<int>{1, 4}));

    GetParam().set(*target, *object, true);
    int paused = 0;
    // Twelve updates are 3 s, enough for three more ticks if time still counted. The resolver must
    // stay held through them.
    run(12, paused);
    EXPECT_EQ(tickUpdates, (std::vector<int>{1, 4}));
    EXPECT_EQ(receiver->RunningResolverCount(), 1u);

    GetParam().set(*target, *object, false);
    // Continues the active count from 5 to 24, past update 20 where the duration ends.
    run(20, active);
    EXPECT_EQ(tickUpdates, kBurningTickUpdates);
    EXPECT_EQ(receiver->RunningResolverCount(), 0u);
}

// The event carries availability, so the first case passes the opposite of paused. The last lambda
// names each test after Pause::name, which therefore has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Pauses, TicksPauseTest,
    ::testing::Values(
        Pause{"TargetUnavailable", [](damagetest::RecordingTarget& target, engine::GameObject&,
                                      bool paused) { target.availability.Invoke(!paused); }},
        Pause{"ObjectInactive", [](damagetest::RecordingTarget&, engine::GameObject& object,
                                   bool paused) { object.SetActive(!paused); }}),
    [](const ::testing::TestParamInfo<Pause>& info) { return std::string(info.param.name); });

// The freezing creator is used in both setups and yields a separate modifier for each, hence two
// "Freezing 1" entries. Ticking and single-hit modifiers share one order, so "Base 4" comes last
// because its attack was received last.
TEST_F(ReceiverTest, ResolversUpdateInOrderOfReceiptThenOfTheCreatorArray) {
    Frame();
    AttackSetup first;
    auto freezing = std::make_shared<talvo::damage::FreezingModifierCreator>();
    freezing->tickDamage = 1;
    auto burning = std::make_shared<talvo::damage::BurningModifierCreator>();
    burning->tickDamage = 2;
    first.attackModifiers = {freezing, burning};
    AttackSetup second;
    auto electric = std::make_shared<talvo::damage::ElectricModifierCreator>();
    electric->tickDamage = 3;
    second.attackModifiers = {electric, freezing};

    receiver->TryReceiveAttack(first.CreateAttack({}, {}));
    receiver->TryReceiveAttack(second.CreateAttack({}, {}));
    receiver->TryReceiveAttack(WithModifiers(9, Mods(std::make_unique<BaseAttack>(4))));
    EXPECT_EQ(target->Take(), (Hits{"initial 20", "initial 20", "initial 9"}));
    Frame();
    EXPECT_EQ(target->Take(),
              (Hits{"Freezing 1", "Burning 2", "Electric 3", "Freezing 1", "Base 4"}));
}

// The tick handler sends a second attack from inside the update. Its initial hit is recorded at
// once, right after "Base 1", but its modifier waits for the next update. The check for damage 1
// keeps the second tick, which deals 2, from sending yet another attack.
TEST_F(ReceiverTest, AttackReceivedDuringAnUpdateStartsInTheNextOne) {
    Frame();
    target->onTick = [this](const talvo::damage::PostAttack& tick) {
        if (tick.Damage == 1)
            receiver->TryReceiveAttack(WithModifiers(0, Mods(std::make_unique<BaseAttack>(2))));
    };
    receiver->TryReceiveAttack(WithModifiers(0, Mods(std::make_unique<BaseAttack>(1))));
    target->Take();
    Frame();
    EXPECT_EQ(target->Take(), (Hits{"Base 1", "initial 0"}));
    EXPECT_EQ(receiver->SingleHitResolverCount(), 1u);
    Frame();
    EXPECT_EQ(target->Take(), Hits{"Base 2"});
}

/// Drains 8 health per second of each frame, rounded up, for one second.
class Drain : public talvo::damage::ContinuousAttackModifier {
public:
    AttackModifierType Type() const override { return AttackModifierType::Special; }
    float OverallDuration() const override { return 1.0f; }
    // Damage depends on the frame's length: 0.25 s gives 8 * 0.25 = 2. Rounding up means that even
    // a 0.01 s frame deals 1, so many short frames drain more than 8 in total.
    talvo::damage::PostAttack GetTick(float lastTickDeltaTime) const override {
        return {talvo::damage::CeilToInt(8.0f * lastTickDeltaTime), Type()};
    }
};

// Of the four updates in 1 s the first three deal 2 each and the fourth only ends the modifier, so
// 6 is dealt in all. A ticking modifier differs here, as it can still tick in the update that ends
// it.
TEST_F(ReceiverTest, ContinuousModifierDealsEachFrameAndNothingInTheUpdateThatEndsIt) {
    Frame();
    receiver->TryReceiveAttack(WithModifiers(0, Mods(std::make_unique<Drain>())));
    target->Take();
    EXPECT_EQ(receiver->RunningResolverCount(), 1u);
    Quarters(3);
    EXPECT_EQ(target->Take(), (Hits{"Special 2", "Special 2", "Special 2"}));
    Quarters(1);  // the duration reaches 0 here
    EXPECT_TRUE(target->Take().empty());
    EXPECT_EQ(receiver->RunningResolverCount(), 0u);
}

/// A modifier outside the three affect types.
class StrayModifier : public talvo::damage::AttackModifier {
public:
    explicit StrayModifier(talvo::damage::ModifierAffectType type) : type_(type) {}
    AttackModifierType Type() const override { return AttackModifierType::Special; }
    // Reports whatever value it was given, so a test can claim an affect type that the class does
    // not implement.
    talvo::damage::ModifierAffectType AffectType() const override { return type_; }

private:
    talvo::damage::ModifierAffectType type_;
};

// Receiving is not rolled back when a modifier fails. The initial 20 and the first BaseAttack stay
// in effect, while the BaseAttack after the stray modifier is never reached.
TEST_F(ReceiverTest, UnmappableModifierThrowsAfterTheHitAndTheModifiersBeforeIt) {
    Frame();
    struct Case {
        talvo::damage::ModifierAffectType affectType;
        const char* message;
    };
    const Case cases[] = {
        {static_cast<talvo::damage::ModifierAffectType>(7),
         "Could not map AttackModifier AffectType '7 to any of existing resolvers.'"},
        // Claims ticking without being a ticking modifier.
        {talvo::damage::ModifierAffectType::Ticking,
         "Could not map AttackModifier AffectType 'Ticking to any of existing resolvers.'"},
    };
    for (const Case& c : cases) {
        Attack attack = WithModifiers(
            20, Mods(std::make_unique<BaseAttack>(1), std::make_unique<StrayModifier>(c.affectType),
                     std::make_unique<BaseAttack>(2)));
        try {
            receiver->TryReceiveAttack(std::move(attack));
            FAIL() << "an unmappable modifier was accepted";
        } catch (const talvo::damage::TypeMappingException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // The one listener is the resolver of the first BaseAttack. The frame that follows uses it
        // up, which the next case needs because both cases share one receiver.
        EXPECT_EQ(receiver->OnResolversUpdate().ListenerCount(), 1u);
        Frame();
        EXPECT_EQ(target->Take(), (Hits{"initial 20", "Base 1"}));
        EXPECT_EQ(receiver->OnResolversUpdate().ListenerCount(), 0u);
    }
}

// After the target is gone the first resolver is still held but deals nothing, and a new attack is
// dropped whole. The final count of 1 is that first resolver; an accepted second attack would make
// it 2.
TEST_F(ReceiverTest, DestroyedTargetStopsTheResolversAndTakesNoMoreAttacks) {
    Frame();
    receiver->TryReceiveAttack(WithModifiers(5, Mods(Burning(1))));
    world.Destroy(target);
    Frame();  // destroyed at the end of this frame; its updates still ran
    target = nullptr;
    Quarters(8);  // ticks would be due: none may reach the freed target
    receiver->TryReceiveAttack(WithModifiers(5, Mods(Burning(1))));
    Quarters(8);
    EXPECT_EQ(receiver->RunningResolverCount(), 1u);
}

TEST_F(ReceiverTest, DestroyedReceiverDropsItsResolversUnresolved) {
    Frame();
    // A handle can still be asked whether the receiver is alive after it has been freed, which the
    // raw pointer cannot.
    engine::Handle<talvo::damage::AttackReceiver> handle(receiver);
    receiver->TryReceiveAttack(WithModifiers(5, Mods(Burning(1), std::make_unique<BaseAttack>(2))));
    world.Destroy(object);
    // Still there until the end of the frame: the hit lands, its resolvers never update.
    handle->TryReceiveAttack(WithModifiers(6, Mods(std::make_unique<BaseAttack>(3))));
    EXPECT_EQ(target->Take(), (Hits{"initial 5", "initial 6"}));
    Frame();
    // Gone with its resolvers (the sanitizers see any that leaked or were updated).
    EXPECT_FALSE(handle.IsAlive());
    // The receiver is gone by now, so a resolver that had stayed subscribed would be updated in
    // these frames.
    Frames(2);
}

// The error is logged as soon as the component is added, before any frame, and names the object.
// The attack is then ignored along with its modifier, so no resolver is left waiting.
TEST_F(ReceiverTest, ReceiverWithoutTargetLogsAndTakesNothing) {
    engine::GameObject* bare = world.CreateObject("Rock");
    auto* lonely = bare->AddComponent<talvo::damage::AttackReceiver>();
    EXPECT_TRUE(log.Sink().Contains(
        engine::LogLevel::Error,
        "Some kind of IAffectTarget implementation required for attack receiver: Rock"));
    lonely->TryReceiveAttack(WithModifiers(5, Mods(std::make_unique<BaseAttack>(2))));
    Frames(2);
    EXPECT_FALSE(lonely->IsActive());
    EXPECT_EQ(lonely->SingleHitResolverCount(), 0u);
}

// The object is inactive while the components are added, so the target and the receiver are both
// in place when it wakes up. The setup's defaults supply the logged numbers: 20 for the initial
// hit and 5 for the burning tick.
TEST_F(ReceiverTest, DummyTargetActivatesItsReceiverAndLogsEveryHit) {
    engine::GameObject* dummy = world.CreateObject("Dummy");
    dummy->SetActive(false);
    dummy->AddComponent<talvo::damage::DummyAffectTarget>();
    auto* dummyReceiver = dummy->AddComponent<talvo::damage::AttackReceiver>();
    dummy->SetActive(true);
    Frame();
    ASSERT_TRUE(dummyReceiver->IsActive());
    AttackSetup setup;
    setup.initialAttackModifiers = {AttackModifierType::Base, AttackModifierType::Burning};
    setup.attackModifiers = {std::make_shared<talvo::damage::BurningModifierCreator>()};
    dummyReceiver->TryReceiveAttack(setup.CreateAttack({0, 0, 0}, {1, -0.5f, 0}));
    Frame();
    EXPECT_TRUE(log.Sink().Contains(
        engine::LogLevel::Info,
        "Dummy target: received initial 20 damage of:Base, Burning types in (1, -0.5, 0) "
        "direction"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Info,
                                    "Dummy target: received 5 damage of Burning type"));
}

}  // namespace
