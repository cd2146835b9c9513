/*
 * Checks how Event and Subscription behave when listeners change things while an invocation is
 * still running. Listeners are lambdas that capture local counters or lists by reference, so each
 * test invokes the event and then compares what was recorded. A Subscription ends its listener on
 * Reset, on assignment and on destruction, which is why the tests hold them in named locals for as
 * long as the listener should live.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

using engine::Event;
using engine::Subscription;

TEST(EventTest, ListenersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    Subscription a = event.Subscribe(
        [&](int n, const std::string& s) { calls.push_back("a" + s + std::to_string(n)); });
    Subscription b = event.Subscribe(
        [&](int n, const std::string& s) { calls.push_back("b" + s + std::to_string(n)); });
    event.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"ax1", "bx1"}));
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST(EventTest, ListenerAddedDuringAnInvocationWaitsForTheNext) {
    Event<> event;
    int late = 0;
    std::optional<Subscription> added;
    Subscription first = event.Subscribe([&] {
        // The optional makes this listener subscribe just once; without the check every invocation
        // would replace the late listener with a new one.
        if (!added)
            added = event.Subscribe([&] { ++late; });
    });
    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(EventTest, ListenerRemovedDuringAnInvocationIsNotCalledAnyMore) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription second;
    Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        second.Reset();
        first.Reset();  // a listener may end its own subscription
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    Subscription third = event.Subscribe([&] { calls.push_back("third"); });
    event.Invoke();
    event.Invoke();
    // The first round records "first", skips the removed second listener and goes on to "third";
    // the second round finds only "third".
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventTest, NestedInvocationSeesTheSameRules) {
    Event<int> event;
    std::vector<int> calls;
    // Invoke(0) records 0 and at once starts a nested Invoke(1), which records 1 and lets
    // `remover` end the last listener before its turn. Back in the outer round that listener must
    // stay silent too, so neither 11 nor 10 appears.
    Subscription outer = event.Subscribe([&](int depth) {
        calls.push_back(depth);
        if (depth == 0)
            event.Invoke(1);
    });
    Subscription removedInside;
    Subscription remover = event.Subscribe([&](int depth) {
        if (depth == 1)
            removedInside.Reset();
    });
    removedInside = event.Subscribe([&](int depth) { calls.push_back(10 + depth); });
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
}

TEST(EventTest, FailingListenerLeavesTheEventUsable) {
    Event<> event;
    int calls = 0;
    bool fail = true;
    // Subscribed first, so its exception leaves Invoke before `remover` or `removed` has had a
    // turn.
    Subscription thrower = event.Subscribe([&] {
        if (fail)
            throw std::runtime_error("listener failed");
    });
    Subscription removed;
    Subscription remover = event.Subscribe([&] { removed.Reset(); });
    removed = event.Subscribe([&] { ++calls; });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    fail = false;
    event.Invoke();
    // The subscription is renewed to show that removal during a round still works after the
    // exception: `remover` ends this one before its turn as well, so `calls` stays 0.
    removed = event.Subscribe([&] { ++calls; });
    event.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST(EventTest, SubscriptionMayOutliveItsEvent) {
    Subscription subscription;
    {
        Event<> event;
        subscription = event.Subscribe([] {});
        EXPECT_TRUE(subscription.IsActive());
    }
    subscription.Reset();
    EXPECT_FALSE(subscription.IsActive());
}

TEST(EventTest, DestroyedSubscriberIsNeverCalled) {
    struct Subscriber {
        explicit Subscriber(Event<int>& event, int& total)
            : subscription(event.Subscribe([this, &total](int n) { total += n * factor; })) {}
        int factor = 2;
        // Declared last and so destroyed first: the listener ends while `factor`, which it reads
        // through `this`, still exists.
        Subscription subscription;
    };
    Event<int> event;
    int total = 0;
    auto subscriber = std::make_unique<Subscriber>(event, total);
    event.Invoke(1);
    subscriber.reset();
    event.Invoke(100);
    // Only the first call counts, 1 * 2 = 2; a listener still alive for the second would add 200.
    EXPECT_EQ(total, 2);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(EventTest, ListenerMayDestroyTheEventItIsCalledFrom) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscription a = event->Subscribe([&] {
        ++calls;
        event.reset();
    });
    Subscription b = event->Subscribe([&] { ++calls; });
    event->Invoke();
    // The round that destroyed its own event still finishes, so the second listener is called as
    // well.
    EXPECT_EQ(calls, 2);
}

TEST(SubscriptionTest, MoveTransfersTheEndAndAssignmentEndsTheOld) {
    Event<> event;
    int calls = 0;
    Subscription a = event.Subscribe([&] { ++calls; });
    Subscription moved = std::move(a);
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(moved.IsActive());
    event.Invoke();
    moved = event.Subscribe([&] { calls += 10; });
    event.Invoke();
    // Assignment ends the listener held before: the first round adds 1, the second only 10. Had
    // the old one stayed, the sum would be 12.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(event.ListenerCount(), 1u);

    int ended = 0;
    {
        // A Subscription can wrap any callable as its end action. Two resets and the destructor
        // give it three chances to run, and it must take just one.
        Subscription custom([&] { ++ended; });
        custom.Reset();
        custom.Reset();
    }
    EXPECT_EQ(ended, 1);
}

}  // namespace
