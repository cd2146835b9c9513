/*
 * Checks which level signals also reach the listeners of ILevelEnding and ILevelEnded, and in what
 * order. Two listeners on the interfaces and one on each concrete signal write into a shared list,
 * which is cleared before each case and compared after firing. The remaining signals are only
 * fired, to show that they are declared on the bus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

namespace lb = game::levelbased;

TEST(LevelSignalsTest, EndingAndEndedSignalsReachTheirInterfaceAfterTheirOwnListeners) {
    engine::SignalBus bus;
    // Comes before the first subscription and the first signal, as the bus has to know the signal
    // types.
    lb::DeclareLevelSignals(bus);
    std::vector<std::string> heard;
    // The interface listeners subscribe before the concrete ones, yet are expected after them, so
    // the order does not come from the order of subscription.
    engine::Subscription ending = bus.Subscribe<lb::ILevelEnding>(
        [&](const lb::ILevelEnding&) { heard.push_back("ending"); });
    engine::Subscription ended =
        bus.Subscribe<lb::ILevelEnded>([&](const lb::ILevelEnded&) { heard.push_back("ended"); });
    struct Case {
        const char* signal;
        std::function<void()> fire;
        std::vector<std::string> heard;
    };
    // Keeps the subscriptions made by note alive until all cases have fired.
    std::vector<engine::Subscription> own;
    // Subscribes at once, while the table is being built, and returns a function that fires the
    // signal later. The argument only serves to deduce the type S.
    auto note = [&]<typename S>(S) {
        own.push_back(bus.Subscribe<S>([&heard](const S&) { heard.push_back("own"); }));
        return [&bus] { bus.FireWithInterfaces(S{}); };
    };
    // The last two signals belong to neither interface, so only their own listener is heard.
    const Case cases[] = {
        {"LevelCompleting", note(lb::LevelCompleting{}), {"own", "ending"}},
        {"LevelFailing", note(lb::LevelFailing{}), {"own", "ending"}},
        {"LevelRestarting", note(lb::LevelRestarting{}), {"own", "ending"}},
        {"LevelCompleted", note(lb::LevelCompleted{}), {"own", "ended"}},
        {"LevelFailed", note(lb::LevelFailed{}), {"own", "ended"}},
        {"ProcessFail", note(lb::ProcessFail{}), {"own"}},
        {"SwitchingToHome", note(lb::SwitchingToHome{}), {"own"}},
    };
    for (const Case& c : cases) {
        heard.clear();
        c.fire();
        EXPECT_EQ(heard, c.heard) << c.signal;
    }
    // Every other level signal is declared too.
    EXPECT_NO_THROW(bus.FireWithInterfaces(lb::PrepareLevel{}));
    EXPECT_NO_THROW(bus.Fire(lb::LevelReadyToStart{}));
    EXPECT_NO_THROW(bus.Fire(lb::SkippingHome{}));
    EXPECT_NO_THROW(bus.Fire(lb::SwitchingToGame{}));
    EXPECT_NO_THROW(bus.Fire(lb::LevelStarted{}));
    EXPECT_NO_THROW(bus.Fire(lb::SendLevelStartedAnalytics{}));
    EXPECT_NO_THROW(bus.Fire(lb::SendLevelCompletedAnalytics{}));
    EXPECT_NO_THROW(bus.Fire(lb::SendLevelFailedAnalytics{}));
}

}  // namespace
