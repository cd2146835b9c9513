/*
 * Checks the two event relays, without and with an argument, which call persistent listeners first
 * and then the one-time listeners waiting at that moment. Most tests let listeners write into a
 * list, so the order and number of calls can be compared exactly. The harder cases change the
 * relay while it is calling: listeners add, remove, clear, throw or destroy it. Waiting for the
 * next call through a task is covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gameplay/talvo/player/EventWrapper.h"

namespace {

using talvo::player::EventWrapper;
using talvo::player::EventWrapper1;
using Calls = std::vector<std::string>;

TEST(EventWrapperTest, PersistentListenersFirstThenOneTimeListenersOnce) {
    EventWrapper relay;
    Calls calls;
    // A one-time listener is registered first on purpose: the result shows that the kind decides
    // the order and registration only counts within a kind.
    relay.AddOneTimeListener([&] { calls.push_back("once 1"); });
    relay.AddListener([&] { calls.push_back("always"); });
    relay.AddOneTimeListener([&] { calls.push_back("once 2"); });
    // An empty function is accepted and skipped; calling it would throw.
    relay.AddListener(nullptr);
    relay.Invoke();
    EXPECT_EQ(calls, (Calls{"always", "once 1", "once 2"}));
    calls.clear();
    relay.Invoke();
    EXPECT_EQ(calls, Calls{"always"});
}

TEST(EventWrapperTest, OneTimeListenerAddedDuringInvokeWaitsForTheNext) {
    EventWrapper relay;
    Calls calls;
    relay.AddOneTimeListener([&] {
        calls.push_back("first");
        relay.AddOneTimeListener([&] { calls.push_back("added meanwhile"); });
    });
    // The persistent listener runs before the one-time ones, yet what it adds still waits, so the
    // waiting list is fixed before the first listener runs. Its addition comes ahead of "added
    // meanwhile" in the next call because it was made earlier.
    relay.AddListener([&] {
        if (calls.empty())
            relay.AddOneTimeListener([&] { calls.push_back("added by persistent"); });
    });
    relay.Invoke();
    EXPECT_EQ(calls, Calls{"first"});
    // Clearing also makes the persistent listener's condition true again, so it adds another
    // one-time listener in the second call; that one waits in turn and is missing from the result.
    calls.clear();
    relay.Invoke();
    EXPECT_EQ(calls, (Calls{"added by persistent", "added meanwhile"}));
}

TEST(EventWrapperTest, RemoveListenerTakesPersistentOnesAndRemoveAllTakesBoth) {
    EventWrapper relay;
    Calls calls;
    auto kept = relay.AddListener([&] { calls.push_back("kept"); });
    auto removed = relay.AddListener([&] { calls.push_back("removed"); });
    relay.AddOneTimeListener([&] { calls.push_back("once"); });
    relay.RemoveListener(removed);
    // An id that was never given out is ignored.
    relay.RemoveListener(removed + 100);
    relay.Invoke();
    EXPECT_EQ(calls, (Calls{"kept", "once"}));

    // Both kinds are present at this point, "kept" and a new one-time listener, so an empty result
    // proves that both were dropped.
    relay.AddOneTimeListener([&] { calls.push_back("once again"); });
    relay.RemoveAllListeners();
    calls.clear();
    relay.Invoke();
    EXPECT_TRUE(calls.empty());
    (void)kept;
}

TEST(EventWrapperTest, AwaitCompletesAtTheNextInvokeOnly) {
    EventWrapper relay;
    relay.Invoke();
    engine::Task<> waiting = relay.Await();
    EXPECT_FALSE(waiting.IsDone()) << "an earlier Invoke does not count";
    relay.Invoke();
    EXPECT_TRUE(waiting.IsDone());

    EventWrapper1<int> hits;
    engine::Task<int> hit = hits.Await();
    hits.Invoke(7);
    // The task was completed by the 7; a later call must not replace its result.
    hits.Invoke(8);
    ASSERT_TRUE(hit.IsDone());
    EXPECT_EQ(hit.Result(), 7);
}

TEST(EventWrapperTest, OneArgumentVariantPassesTheArgumentToEveryListener) {
    EventWrapper1<std::string> relay;
    Calls calls;
    relay.AddListener([&](const std::string& s) { calls.push_back("always " + s); });
    relay.AddOneTimeListener([&](const std::string& s) { calls.push_back("once " + s); });
    relay.Invoke("a");
    relay.Invoke("b");
    EXPECT_EQ(calls, (Calls{"always a", "once a", "always b"}));
}

TEST(EventWrapperTest, ListenerRemovedDuringInvokeIsNotCalledInIt) {
    EventWrapper relay;
    Calls calls;
    // Declared before the first listener, which captures it by reference, and filled when the
    // second is added. The remover therefore reads the real id when it runs, not the 0.
    EventWrapper::ListenerId later = 0;
    relay.AddListener([&] {
        calls.push_back("remover");
        relay.RemoveListener(later);
    });
    later = relay.AddListener([&] { calls.push_back("removed"); });
    relay.Invoke();
    EXPECT_EQ(calls, Calls{"remover"});

    // Clearing from a persistent listener also drops the one-time listeners already taken.
    calls.clear();
    // The remover is still registered and runs first, once more removing an id that is already
    // gone. The clear then stops the persistent listener behind it as well as the waiting one.
    relay.AddListener([&] { relay.RemoveAllListeners(); });
    relay.AddListener([&] { calls.push_back("after the clear"); });
    relay.AddOneTimeListener([&] { calls.push_back("once"); });
    relay.Invoke();
    EXPECT_EQ(calls, Calls{"remover"});
    calls.clear();
    relay.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST(EventWrapperTest, ThrowingListenerKeepsTheOneTimeListenersNotYetCalled) {
    EventWrapper relay;
    Calls calls;
    bool fail = true;
    relay.AddListener([&] {
        if (fail)
            throw std::runtime_error("listener broke");
    });
    relay.AddOneTimeListener([&] { calls.push_back("once 1"); });
    relay.AddOneTimeListener([&] {
        calls.push_back("once 2");
        relay.AddOneTimeListener([&] { calls.push_back("added by once 2"); });
        throw std::runtime_error("one-time listener broke");
    });
    relay.AddOneTimeListener([&] { calls.push_back("once 3"); });
    // The persistent listener throws before any one-time listener has had its turn, so all three
    // must still be waiting.
    EXPECT_THROW(relay.Invoke(), std::runtime_error);
    EXPECT_TRUE(calls.empty());

    fail = false;
    // "once 1" and "once 2" are used up, the latter although it threw. "once 3" was not reached
    // and stays, ahead of the listener that "once 2" added.
    EXPECT_THROW(relay.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"once 1", "once 2"}));
    calls.clear();
    relay.Invoke();
    EXPECT_EQ(calls, (Calls{"once 3", "added by once 2"})) << "each one-time listener runs once";
}

TEST(EventWrapperTest, ListenerMayDestroyTheWrapper) {
    auto relay = std::make_unique<EventWrapper>();
    Calls calls;
    // Resets the owner from inside its own call. `Invoke` must therefore keep the listeners it
    // still has to call alive without relying on the wrapper's members.
    relay->AddListener([&] { relay.reset(); });
    relay->AddListener([&] { calls.push_back("second"); });
    relay->AddOneTimeListener([&] { calls.push_back("once"); });
    relay->Invoke();
    EXPECT_EQ(relay, nullptr);
    EXPECT_EQ(calls, (Calls{"second", "once"})) << "the call in progress completes";
}

}  // namespace
