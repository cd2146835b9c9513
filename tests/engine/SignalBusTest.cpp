/*
 * Covers delivery rules of `SignalBus`: which subscribers a signal reaches, in what order, and
 * which uses are errors. `LevelFailing` carries two interfaces, so it can be fired either as its
 * own type alone or through its interfaces too; `Plain` serves where the type does not matter.
 * Every test builds its own bus, declares signals first, and keeps the returned subscriptions in
 * local variables while it fires.
 */
#include <gtest/gtest.h>

#include "engine/di/SignalBus.h"

namespace {

struct ILevelEnding {
    virtual ~ILevelEnding() = default;
};
struct IProgress {
    virtual ~IProgress() = default;
};
struct LevelFailing : ILevelEnding, IProgress {
    using Interfaces = engine::InterfaceList<ILevelEnding, IProgress>;
    int level = 0;
};
struct Plain {};

TEST(SignalBusTest, FireWithInterfacesDeliversOwnTypeFirstThenInterfacesInListedOrder) {
    engine::SignalBus bus;
    bus.DeclareSignalWithInterfaces<LevelFailing>();
    std::vector<std::string> order;
    // The subscriptions are made in the reverse of the expected order, which shows that the order
    // follows the signal's `Interfaces` list and not the time of subscribing.
    auto a = bus.Subscribe<IProgress>([&](const IProgress&) { order.push_back("progress"); });
    auto b = bus.Subscribe<ILevelEnding>([&](const ILevelEnding&) { order.push_back("ending"); });
    auto c = bus.Subscribe<LevelFailing>(
        [&](const LevelFailing& s) { order.push_back("own " + std::to_string(s.level)); });
    LevelFailing signal;
    signal.level = 3;
    bus.FireWithInterfaces(signal);
    EXPECT_EQ(order, (std::vector<std::string>{"own 3", "ending", "progress"}));
    order.clear();
    bus.Fire(signal);
    EXPECT_EQ(order, (std::vector<std::string>{"own 3"}))
        << "plain Fire skips interface subscribers";
}

TEST(SignalBusTest, InterfaceSubscriberReceivesTheSameObject) {
    engine::SignalBus bus;
    bus.DeclareSignalWithInterfaces<LevelFailing>();
    const IProgress* seen = nullptr;
    auto s = bus.Subscribe<IProgress>([&](const IProgress& p) { seen = &p; });
    LevelFailing signal;
    bus.FireWithInterfaces(signal);
    // `IProgress` is the second base, so the cast yields the address of that part of `signal`.
    // Equality means the subscriber saw the original object, not a copy.
    EXPECT_EQ(seen, static_cast<const IProgress*>(&signal));
}

TEST(SignalBusTest, UndeclaredSignalIsAnErrorNamingIt) {
    engine::SignalBus bus;
    try {
        bus.Fire<Plain>();
        FAIL();
    } catch (const engine::SignalError& e) {
        EXPECT_NE(std::string(e.what()).find("Plain"), std::string::npos) << e.what();
    }
    // Declares only the type itself, not `ILevelEnding` and `IProgress`.
    bus.DeclareSignal<LevelFailing>();
    EXPECT_THROW(bus.FireWithInterfaces(LevelFailing{}), engine::SignalError)
        << "interfaces must be declared too";
    EXPECT_THROW((void)bus.Subscribe<Plain>([](const Plain&) {}), engine::SignalError);
}

TEST(SignalBusTest, SubscriptionsAddedOrRemovedDuringDeliveryFollowTheRules) {
    engine::SignalBus bus;
    bus.DeclareSignal<Plain>();
    std::vector<std::string> calls;
    // Declared ahead of `first`, whose callback captures both by reference.
    engine::Subscription late, second;
    auto first = bus.Subscribe<Plain>([&](const Plain&) {
        calls.push_back("first");
        // `second` is removed before its turn and so is not called at all. `late` joins during the
        // delivery and has to wait for the next Fire.
        second.Reset();
        late = bus.Subscribe<Plain>([&](const Plain&) { calls.push_back("late"); });
    });
    second = bus.Subscribe<Plain>([&](const Plain&) { calls.push_back("second"); });
    bus.Fire<Plain>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Without this, the second Fire would run `first` again, which replaces `late`.
    first.Reset();
    bus.Fire<Plain>();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(SignalBusTest, IdentifiersSeparateChannels) {
    engine::SignalBus bus;
    bus.DeclareSignal<Plain>("a");
    bus.DeclareSignal<Plain>("b");
    int a = 0, b = 0;
    auto sa = bus.Subscribe<Plain>([&](const Plain&) { ++a; }, "a");
    auto sb = bus.Subscribe<Plain>([&](const Plain&) { ++b; }, "b");
    bus.Fire<Plain>("a");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // The type is declared only under "a" and "b", so firing without an identifier addresses a
    // channel that does not exist.
    EXPECT_THROW(bus.Fire<Plain>(), engine::SignalError);
}

}  // namespace
