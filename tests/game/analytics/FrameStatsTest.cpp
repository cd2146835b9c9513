/*
 * Checks frame timing on its way from raw durations to an analytics event, one stage at a time.
 * The statistics function takes lists of seconds and is compared in milliseconds. The counter runs
 * on an engine with a manual clock, and the signal it fires when its buffer is full is collected.
 * The router is then handed such a signal directly, and its event is read from a recording
 * platform. FPSAnalyzed links the stages, and the braced expectations rely on its field order:
 * mean, maximum, median, 80th and 95th percentile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "framework/corvane/analytics/Analytics.h"
#include "framework/corvane/analytics/IAnalyticsPlatform.h"
#include "game/bowhold/analytics/FPSCounter.h"
#include "game/bowhold/analytics/PerformanceEventsRouter.h"

namespace {

using game::bowhold::FPSAnalyzed;

/// `count` durations of 1, 2, ... `count` milliseconds, in reverse order.
std::vector<float> FrameStatsMillis(int count) {
    std::vector<float> out;
    // Descending input makes the expected values depend on sorting: unsorted, the median index of
    // ten frames would give 5 ms and not 6.
    for (int i = count; i >= 1; --i)
        out.push_back(static_cast<float>(i) / 1000.0f);
    return out;
}

void ExpectFrameStats(const FPSAnalyzed& got, const FPSAnalyzed& want) {
    EXPECT_NEAR(got.AvgFrameLenght, want.AvgFrameLenght, 1e-3);
    EXPECT_NEAR(got.MaxFrameLenght, want.MaxFrameLenght, 1e-3);
    EXPECT_NEAR(got.MedianFrameLenght, want.MedianFrameLenght, 1e-3);
    EXPECT_NEAR(got.PercentileFrameLenght80, want.PercentileFrameLenght80, 1e-3);
    EXPECT_NEAR(got.PercentileFrameLenght95, want.PercentileFrameLenght95, 1e-3);
}

struct FrameStatsCase {
    const char* what;
    std::vector<float> durations;
    FPSAnalyzed want;
};

TEST(FrameStats, SortsAndPicksTheMeanMaximumMedianAndPercentiles) {
    // An index is a rounded share of the count, held to the last element. For four frames the
    // median index is 2, giving 3 ms, and 0.8 * 4 = 3.2 rounds to 3, giving 4 ms. For 1200 frames
    // the indexes 600, 960 and 1140 give 601, 961 and 1141, as the sorted values start at 1.
    const std::vector<FrameStatsCase> cases = {
        {"one frame: every index is the only element", {0.005f}, {5, 5, 5, 5, 5}},
        {"four unsorted frames: round(3.8) = 4 is taken as the last",
         {0.004f, 0.001f, 0.003f, 0.002f},
         {2.5f, 4, 3, 4, 4}},
        {"ten frames: 9.5 rounds to the even 10, taken as the last",
         FrameStatsMillis(10),
         {5.5f, 10, 6, 9, 10}},
        {"thirty frames: 28.5 rounds down to the even 28",
         FrameStatsMillis(30),
         {15.5f, 30, 16, 25, 29}},
        {"the default buffer of 1200", FrameStatsMillis(1200), {600.5f, 1200, 601, 961, 1141}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectFrameStats(game::bowhold::AnalyzeFrameDurations(c.durations), c.want);
    }
}

/// A counter on an engine with a manual clock; the reports it fires are kept.
struct FPSCounterFixture : ::testing::Test {
    FPSCounterFixture() {
        options.clock = std::make_unique<engine::ManualClock>();
        options.poolThreads = 1;
        // The options are moved into the engine, so the clock and the thread count must be set
        // before this line.
        eng = std::make_unique<engine::Engine>(std::move(options));
        c.Bind<engine::SignalBus>().AsSingle();
        c.Resolve<engine::SignalBus>()->DeclareSignal<FPSAnalyzed>();
        reports = c.Resolve<engine::SignalBus>()->Subscribe<FPSAnalyzed>(
            [this](const FPSAnalyzed& stats) { fired.push_back(stats); });
        counter = c.InstantiateComponent<game::bowhold::FPSCounter>(
            *eng->GetWorld().CreateObject("FPSCounter"));
    }

    engine::ScopedLogCapture log;
    engine::EngineOptions options;
    std::unique_ptr<engine::Engine> eng;
    engine::Container c;
    engine::Subscription reports;
    game::bowhold::FPSCounter* counter = nullptr;
    std::vector<FPSAnalyzed> fired;
};

TEST_F(FPSCounterFixture, ReportsRealFrameTimesWhateverTheTimeScaleAndStartsAfresh) {
    // One counter serves all three scales. Each round feeds two full buffers of three frames, so
    // the next round starts with an empty one. At scale 0 scaled time stands still, so the
    // durations have to come from unscaled time.
    for (float scale : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        fired.clear();
        counter->framesCount = 3;
        eng->GetTime().timeScale = scale;
        eng->Advance(0.01);
        eng->Advance(0.03);
        EXPECT_TRUE(fired.empty()) << "a report before the buffer is full";
        eng->Advance(0.02);
        ASSERT_EQ(fired.size(), 1u);
        // Sorted, the frames are 10, 20 and 30 ms: the median index is 1, 0.8 * 3 = 2.4 rounds to
        // 2, and 0.95 * 3 = 2.85 rounds to 3 and is held to 2.
        ExpectFrameStats(fired[0], {20, 30, 20, 30, 30});
        EXPECT_EQ(counter->CurrentFrame(), 0);
        // The next report holds only the frames after the first.
        eng->Advance(0.05, 3);
        ASSERT_EQ(fired.size(), 2u);
        ExpectFrameStats(fired[1], {50, 50, 50, 50, 50});
    }
}

TEST_F(FPSCounterFixture, AFramesCountBelowOneReportsEveryFrame) {
    counter->framesCount = 0;
    eng->Advance(0.04, 2);
    ASSERT_EQ(fired.size(), 2u);
    ExpectFrameStats(fired[1], {40, 40, 40, 40, 40});
}

/// Records each dictionary event with its parameters as text.
class PerfRecordingPlatform : public corvane::analytics::IAnalyticsPlatform {
public:
    explicit PerfRecordingPlatform(std::string tag) : tag_(std::move(tag)) {}
    std::vector<std::string> Tags() const override { return {tag_}; }
    // The overloads without a dictionary keep just the name, so an event sent through one of them
    // would not match an expectation that lists parameters.
    void TrackGameEvent(const std::string& eventName) override { calls.push_back(eventName); }
    void TrackGameEvent(const std::string& eventName, const std::string&, int) override {
        calls.push_back(eventName);
    }
    void TrackGameEvent(const std::string& eventName, const std::string&,
                        const std::string&) override {
        calls.push_back(eventName);
    }
    void TrackGameEvent(const std::string& eventName,
                        const corvane::analytics::EventParameters& parameters) override {
        std::string call = eventName;
        for (const auto& [name, value] : parameters) {
            // The text alone cannot tell a float 40 from an integer 40, so the held type is
            // checked here.
            EXPECT_TRUE(std::holds_alternative<float>(value)) << name;
            call += " " + name + "=" + corvane::analytics::ParameterText(value);
        }
        calls.push_back(call);
    }
    void TrackBusinessEvent(const std::string&, double, const corvane::analytics::SpendingInfo&,
                            const std::string&, const std::string&, const std::string&) override {}

    std::vector<std::string> calls;

private:
    std::string tag_;
};

TEST(PerformanceEventsRouter, SendsFPSWithTheFiveValuesInOrderToTheMainServiceOnly) {
    engine::ScopedLogCapture log;
    engine::Container c;
    auto main = std::make_shared<PerfRecordingPlatform>("nimbra");
    auto other = std::make_shared<PerfRecordingPlatform>("orvel");
    c.Bind<engine::SignalBus>().AsSingle();
    c.Bind<corvane::analytics::IAnalyticsPlatform>().FromInstance(main);
    c.Bind<corvane::analytics::IAnalyticsPlatform>().FromInstance(other);
    c.BindInterfacesTo<corvane::analytics::Analytics>().AsSingle();
    c.BindInterfacesTo<game::bowhold::PerformanceEventsRouter>().AsSingle();
    c.Resolve<engine::SignalBus>()->DeclareSignal<FPSAnalyzed>();
    // The test never resolves the router, so its subscription has to come from Build, and the
    // signal must be fired after it.
    c.Build();

    c.Resolve<engine::SignalBus>()->Fire(FPSAnalyzed{16.5f, 40, 16, 18, 25});
    EXPECT_EQ(main->calls, (std::vector<std::string>{
                               "FPS avgFrameLength=16.5 maxFrameLenght=40 medFrameLenght=16 "
                               "percentile_80=18 percentile_95=25"}));
    EXPECT_TRUE(other->calls.empty());
}

}  // namespace
