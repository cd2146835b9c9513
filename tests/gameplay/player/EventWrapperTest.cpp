#include <gtest/gtest.h>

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
    relay.AddOneTimeListener([&] { calls.push_back("once 1"); });
    relay.AddListener([&] { calls.push_back("always"); });
    relay.AddOneTimeListener([&] { calls.push_back("once 2"); });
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
    relay.AddListener([&] {
        if (calls.empty())
            relay.AddOneTimeListener([&] { calls.push_back("added by persistent"); });
    });
    relay.Invoke();
    EXPECT_EQ(calls, Calls{"first"});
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
    relay.RemoveListener(removed + 100);
    relay.Invoke();
    EXPECT_EQ(calls, (Calls{"kept", "once"}));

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

}  // namespace
