/*
 * Drives two kinds of progress bar, one drawn by the width of a child rectangle and one by an
 * image's fill amount, through their shared base class. Both bars are built by hand in one
 * fixture, and the cases run against them by direct setting or by animation over manually stepped
 * frames. The tests compare three things: the stored progress, the share that is drawn, and the
 * events and tasks that report the change. Starting a new update, calling Init or destroying the
 * bar must each complete a running task.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/ui/ProgressBar.h"

namespace {

using corvane::ui::ImageFillProgressBar;
using corvane::ui::ProgressBar;
using corvane::ui::SizeDeltaProgressBar;

// Full width of the size-delta bar. Body and fill both start with it, and Drawn divides by it to
// turn a width back into a share.
constexpr float kProgressBodyWidth = 400.0f;

enum class FillMode { SizeDelta, ImageFill };

/// One bar of each kind; `Drawn` reads what a bar shows as a share of full.
class ProgressBarTest : public enginetest::ManualEngineTest {
protected:
    ProgressBarTest() {
        engine::GameObject* imageObject = world.CreateObject("ImageBar");
        fillImage = imageObject->AddComponent<engine::UiImage>();
        fillImage->type = engine::ImageType::Filled;
        imageBar = imageObject->AddComponent<ImageFillProgressBar>();
        // The bars are added as bare components, not loaded from a template, so the references to
        // their views are set by hand here and below.
        imageBar->fillImage = fillImage;

        engine::GameObject* bodyObject = world.CreateObject("SizeBar");
        body = bodyObject->AddComponent<engine::RectTransform>();
        body->sizeDelta = {kProgressBodyWidth, 30.0f};
        engine::GameObject* fillObject = world.CreateObject("Fill", &bodyObject->GetTransform());
        fill = fillObject->AddComponent<engine::RectTransform>();
        // Both anchors sit on the same point, so the fill's width comes from its sizeDelta and not
        // from the size of its parent.
        fill->anchorMin = fill->anchorMax = {0.0f, 0.5f};
        fill->sizeDelta = {kProgressBodyWidth, 30.0f};
        sizeBar = bodyObject->AddComponent<SizeDeltaProgressBar>();
        sizeBar->body = body;
        sizeBar->fillTransform = fill;
    }

    ProgressBar& Bar(FillMode mode) const {
        // The cast gives the conditional a common type: the two bar classes are siblings, and
        // neither converts to the other.
        return mode == FillMode::SizeDelta ? static_cast<ProgressBar&>(*sizeBar) : *imageBar;
    }
    float Drawn(FillMode mode) const {
        return mode == FillMode::SizeDelta ? fill->Size().x / kProgressBodyWidth : fillImage->fillAmount;
    }

    engine::UiImage* fillImage = nullptr;
    ImageFillProgressBar* imageBar = nullptr;
    engine::RectTransform* body = nullptr;
    engine::RectTransform* fill = nullptr;
    SizeDeltaProgressBar* sizeBar = nullptr;
};

TEST_F(ProgressBarTest, EachFillModeDrawsTheMappedProgress) {
    // The view starts at 0.07 and not at zero, so at maximum 1 a progress of 0.5 draws 0.07 + 0.5
    // × 0.93 = 0.535. The image bar maps that once more: 0.07 + 0.535 × 0.93 = 0.56755. With
    // maximum 0.5 and progress 0.25 the expected 0.57 equals (0.07 + 0.5 × 0.43) / 0.5. A maximum
    // of zero draws nothing and is never fulfilled, even at progress 1.
    struct Case {
        FillMode mode;
        float maximumViewValue;
        float progress;
        float drawn;
        bool fulfilled;
    };
    // The image bar maps the view value a second time: b + v × (1 − b) with b = 0.07.
    const std::vector<Case> cases = {
        {FillMode::SizeDelta, 1.0f, 0.0f, 0.07f, false},
        {FillMode::ImageFill, 1.0f, 0.0f, 0.1351f, false},
        {FillMode::SizeDelta, 1.0f, 0.5f, 0.535f, false},
        {FillMode::ImageFill, 1.0f, 0.5f, 0.56755f, false},
        {FillMode::SizeDelta, 1.0f, 1.0f, 1.0f, true},
        {FillMode::ImageFill, 1.0f, 1.0f, 1.0f, true},
        {FillMode::SizeDelta, 1.0f, 1.5f, 1.0f, true},
        {FillMode::SizeDelta, 0.5f, 0.25f, 0.57f, false},
        {FillMode::SizeDelta, 0.5f, 0.5f, 1.0f, true},
        {FillMode::SizeDelta, 0.0f, 0.5f, 0.0f, false},
        {FillMode::ImageFill, 0.0f, 0.5f, 0.0f, false},
        {FillMode::ImageFill, 0.0f, 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        ProgressBar& bar = Bar(c.mode);
        bar.maximumViewValue = c.maximumViewValue;
        std::vector<float> updates;
        int fulfilled = 0;
        // The subscriptions are declared after the locals their lambdas capture, so they are
        // destroyed before those locals in each round.
        engine::Subscription onUpdate =
            bar.OnProgressUpdated.Subscribe([&](float p) { updates.push_back(p); });
        engine::Subscription onFull = bar.OnProgressFulfilled.Subscribe([&] { ++fulfilled; });

        bar.SetCurrentProgressTo(c.progress);

        const std::string where = (c.mode == FillMode::SizeDelta ? "size delta" : "image fill") +
                                  std::string(" max ") + std::to_string(c.maximumViewValue) +
                                  " at " + std::to_string(c.progress);
        EXPECT_NEAR(Drawn(c.mode), c.drawn, 1e-4f) << where;
        // The stored value is not clamped: a progress of 1.5 draws a full bar but is kept, and
        // reported once, as 1.5.
        EXPECT_EQ(bar.CurrentProgress(), c.progress) << where;
        EXPECT_EQ(updates, std::vector<float>{c.progress}) << where;
        EXPECT_EQ(fulfilled, c.fulfilled ? 1 : 0) << where;
    }
}

TEST_F(ProgressBarTest, AnimatedUpdateStepsToTheTargetAndCompletesItsTask) {
    sizeBar->Init(0.0f);
    std::vector<float> updates;
    engine::Subscription onUpdate =
        sizeBar->OnProgressUpdated.Subscribe([&](float p) { updates.push_back(p); });
    int fulfilled = 0;
    engine::Subscription onFull = sizeBar->OnProgressFulfilled.Subscribe([&] { ++fulfilled; });

    engine::Task<bool> task = sizeBar->UpdateProgressTo(1.0f);
    // The tween is already active when the call returns, before a frame has run.
    EXPECT_TRUE(sizeBar->CurrentUpdateTween().IsActive());
    // No duration is passed, so the default must still be running after 10 frames and be over
    // after 30.
    Frames(10);
    EXPECT_FALSE(task.IsDone());
    EXPECT_GT(sizeBar->CurrentProgress(), 0.0f);
    EXPECT_LT(sizeBar->CurrentProgress(), 1.0f);
    Frames(20);

    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result());
    EXPECT_FALSE(sizeBar->CurrentUpdateTween().IsActive());
    EXPECT_EQ(sizeBar->CurrentProgress(), 1.0f);
    EXPECT_NEAR(Drawn(FillMode::SizeDelta), 1.0f, 1e-4f);
    // More than two updates show that the value moved in steps and did not jump to the target;
    // sorted values show that it never went back.
    ASSERT_GT(updates.size(), 2u);
    EXPECT_TRUE(std::is_sorted(updates.begin(), updates.end()));
    // Reaching full is reported once for the whole animation, not for each step.
    EXPECT_EQ(fulfilled, 1);
}

TEST_F(ProgressBarTest, SecondUpdateStopsTheFirstWhereItStands) {
    imageBar->Init(0.0f);
    engine::Task<bool> first = imageBar->UpdateProgressTo(1.0f, 1.0f);
    Frames(30);
    const float reached = imageBar->CurrentProgress();
    ASSERT_GT(reached, 0.0f);
    // The value has to be strictly between the ends here, or the checks below could not tell a
    // stop from a reset or a finished run.
    ASSERT_LT(reached, 1.0f);

    engine::Task<bool> second = imageBar->UpdateProgressTo(0.2f, 1.0f);
    ASSERT_TRUE(first.IsDone());
    // A replaced update also completes with true, so the result does not tell a caller that the
    // target was reached.
    EXPECT_TRUE(first.Result());
    // Starting the second update moves nothing by itself: the bar neither jumps to the first
    // target nor returns to its start.
    EXPECT_EQ(imageBar->CurrentProgress(), reached);
    EXPECT_FALSE(second.IsDone());

    // Every later step comes from the second animation alone: from `reached` down to 0.2.
    std::vector<float> updates;
    engine::Subscription onUpdate =
        imageBar->OnProgressUpdated.Subscribe([&](float p) { updates.push_back(p); });
    Frames(60);
    ASSERT_TRUE(second.IsDone());
    EXPECT_TRUE(second.Result());
    ASSERT_FALSE(updates.empty());
    EXPECT_LE(updates.front(), reached);
    EXPECT_GT(updates.front(), 0.2f);
    // Read from the back the values must rise, which means they fall in the order they were sent.
    EXPECT_TRUE(std::is_sorted(updates.rbegin(), updates.rend()));
    EXPECT_NEAR(imageBar->CurrentProgress(), 0.2f, 1e-6f);
}

TEST_F(ProgressBarTest, InitStopsARunningUpdate) {
    sizeBar->Init(0.0f);
    engine::Task<bool> task = sizeBar->UpdateProgressTo(1.0f);
    Frames(5);
    sizeBar->Init(0.3f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result());
    // Long enough for the old animation to have finished, so a tween that survived Init would have
    // moved the value away from 0.3.
    Frames(40);
    EXPECT_EQ(sizeBar->CurrentProgress(), 0.3f);
}

TEST_F(ProgressBarTest, DestroyingTheBarEndsItsUpdate) {
    sizeBar->Init(0.0f);
    engine::Task<bool> task = sizeBar->UpdateProgressTo(1.0f);
    Frames(5);
    world.Destroy(&sizeBar->GetGameObject());
    // Lets the destruction take place. From here on only the task is touched, because the bar may
    // no longer exist.
    Frames(3);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result());
}

TEST_F(ProgressBarTest, RefusesAProgressThatIsNotANumber) {
    sizeBar->Init(0.4f);
    // Infinity is refused like NaN. Both entry points must throw before they change anything, so
    // the value stays 0.4 and the drawing stays 0.07 + 0.4 × 0.93 = 0.442.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()};
    for (float progress : bad) {
        EXPECT_THROW(sizeBar->SetCurrentProgressTo(progress), std::invalid_argument);
        // The cast to void drops the returned task on purpose; the call is expected to throw
        // before it returns one.
        EXPECT_THROW(static_cast<void>(sizeBar->UpdateProgressTo(progress)), std::invalid_argument);
        EXPECT_EQ(sizeBar->CurrentProgress(), 0.4f);
        EXPECT_NEAR(Drawn(FillMode::SizeDelta), 0.07f + 0.4f * 0.93f, 1e-4f);
    }
}

TEST_F(ProgressBarTest, ABarWithoutItsViewSaysWhichPartIsMissing) {
    // Each bar loses the one reference it draws through. The message is searched for the name of
    // the bar's object, "ImageBar" or "SizeBar", so that the broken object can be found in a
    // scene.
    imageBar->fillImage.Reset();
    sizeBar->fillTransform.Reset();
    for (ProgressBar* bar :
         {static_cast<ProgressBar*>(imageBar), static_cast<ProgressBar*>(sizeBar)}) {
        try {
            bar->SetCurrentProgressTo(0.5f);
            ADD_FAILURE() << "no error for " << bar->GetGameObject().GetName();
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(bar->GetGameObject().GetName()),
                      std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
