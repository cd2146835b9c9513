/*
 * Builds rows of stage points with bars between them and checks which points are lit and which
 * bars are full for a given level. A provider hands over templates made in memory, Init stores the
 * provider and the group size, and InitStages builds the row, so Init has to come first.
 * UpdateCurrentStage then animates a single bar of that row. The tests repeat this on one object,
 * which also shows that a rebuilt row replaces the earlier one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/Registration.h"
#include "framework/corvane/ui/ProgressBar.h"
#include "framework/corvane/ui/StagedProgressBar.h"
#include "framework/corvane/ui/WidgetRegistration.h"

namespace {

using corvane::ui::PointState;
using corvane::ui::ProgressBar;
using corvane::ui::StagedProgressBar;

/// A point that only records its state.
class RecordingStagePoint : public corvane::ui::StagePoint {
public:
    PointState CurrentState() const override { return state_; }
    void SetCurrentState(PointState state) override { state_ = state; }
    void SetActive() override { state_ = PointState::Active; }
    void SetInactive() override { state_ = PointState::Inactive; }
    void SetCompleted() override { state_ = PointState::Completed; }

private:
    // Starts inactive, so a lit point is one that the staged bar has set itself.
    PointState state_ = PointState::Inactive;
};

/// An object with a filled image and `component`, which may refer to the image as "fill".
std::shared_ptr<const engine::Template> StagedTemplate(
    const std::string& name, const std::string& component,
    nlohmann::json fields = nlohmann::json::object()) {
    // In these nested braces, lists of pairs that start with a string become JSON objects and
    // other lists become arrays. The image carries the id "fill" so that the second component's
    // fields can refer to it.
    const nlohmann::json json = {
        {"name", name},
        {"components",
         {{{"type", "Image"}, {"id", "fill"}, {"fields", {{"type", "Filled"}}}},
          {{"type", component}, {"fields", std::move(fields)}}}}};
    return engine::Template::FromObject(json, name);
}

/// Templates made in memory; a test may blank one to show the failure.
struct StagedTestProvider : corvane::ui::IStageProgressPointsProvider {
    std::shared_ptr<const engine::Template> first = StagedTemplate("First", "Test.StagePoint");
    std::shared_ptr<const engine::Template> middle = StagedTemplate("Middle", "Test.StagePoint");
    std::shared_ptr<const engine::Template> last = StagedTemplate("Last", "Test.StagePoint");
    // The bar's fillImage is bound by reference to the image of the same template, so each built
    // bar draws on its own image.
    std::shared_ptr<const engine::Template> bar =
        StagedTemplate("Bar", "ImageFillProgressBar", {{"fillImage", {{"ref", "fill"}}}});

    std::shared_ptr<const engine::Template> GetMiddlePoint() const override { return middle; }
    std::shared_ptr<const engine::Template> GetFirstPoint() const override { return first; }
    std::shared_ptr<const engine::Template> GetLastPoint() const override { return last; }
    std::shared_ptr<const engine::Template> GetBar() const override { return bar; }
};

class StagedProgressBarTest : public enginetest::ManualEngineTest {
protected:
    StagedProgressBarTest() {
        // The type names are registered before the provider makes the templates that mention them.
        engine::RegisterUiComponents();
        corvane::ui::RegisterWidgetComponents();
        engine::ComponentRegistry::Global().Register<RecordingStagePoint>("Test.StagePoint");
        provider = std::make_shared<StagedTestProvider>();
        staged = world.CreateObject("Staged")->AddComponent<StagedProgressBar>();
    }

    /// As the home screen's bar: five points per group, built for `level`.
    void Activate(int level) {
        // The second argument of InitStages is exclusive, so level + 5 asks for five points.
        // Calling this again on the same object rebuilds the row.
        staged->Init(provider, 5, 0);
        staged->InitStages(level, level + 5);
    }
    // Counts only Active points. A point set to Completed would not count as lit.
    int LitPoints() const {
        int lit = 0;
        for (const auto& point : staged->points)
            lit += point->CurrentState() == PointState::Active ? 1 : 0;
        return lit;
    }
    int FullBars() const {
        int full = 0;
        // The comparison is exact, so a bar counts only when its progress is precisely 1, not
        // merely close to it.
        for (const auto& bar : staged->progresses)
            full += bar->CurrentProgress() == 1.0f ? 1 : 0;
        return full;
    }
    std::vector<float> BarProgress() const {
        std::vector<float> progress;
        for (const auto& bar : staged->progresses)
            progress.push_back(bar->CurrentProgress());
        return progress;
    }

    std::shared_ptr<StagedTestProvider> provider;
    StagedProgressBar* staged = nullptr;
};

TEST_F(StagedProgressBarTest, LightsThePointsOfTheLevelsGroup) {
    // Levels wrap in groups of five: level 6 is stage 1 of the next group, level 10 is stage 5.
    // The points up to the stage are lit and the bars between them are full, so stage 3 gives 3
    // lit points and 2 full bars.
    struct Case {
        int level;
        int stage;
        int lit;
        int full;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 0}, {3, 3, 3, 2}, {5, 5, 5, 4}, {6, 1, 1, 0}, {10, 5, 5, 4},
    };
    for (const Case& c : cases) {
        Activate(c.level);
        const std::string where = "level " + std::to_string(c.level);
        ASSERT_EQ(staged->points.size(), 5u) << where;
        ASSERT_EQ(staged->progresses.size(), 4u) << where;
        EXPECT_EQ(staged->currentStage, c.stage) << where;
        EXPECT_EQ(LitPoints(), c.lit) << where;
        EXPECT_EQ(FullBars(), c.full) << where;
        // Row order under the bar: point, bar, point, ..., last point.
        const auto& built = staged->GetTransform();
        EXPECT_EQ(staged->points.front()->GetGameObject().GetName(), "First") << where;
        EXPECT_EQ(staged->points.back()->GetGameObject().GetName(), "Last") << where;
        EXPECT_EQ(&staged->progresses[0]->GetTransform().GetParent()->GetGameObject(),
                  &built.GetGameObject())
            << where;
        // Objects of an earlier row still count as children until a frame has passed. After it,
        // five points and four bars make nine.
        Frame();
        EXPECT_EQ(built.ChildCount(), 9u) << where << ": an earlier row was left behind";
    }
}

TEST_F(StagedProgressBarTest, StagesBeyondTheRowLightEverythingThereIs) {
    struct Case {
        int stagesPerBar;
        int level;
        int toExclusive;
        size_t points;
        int stage;
        int lit;
        int full;
    };
    // The number of points is the exclusive end minus the level, but at least two: 15 − 12 gives
    // 3, while 7 − 7 still gives 2. Stage 12 lies past a row of three, so all three points are lit
    // and both bars are full. Level 7 in groups of five is stage 2, which lights both points of
    // the shortest row.
    const std::vector<Case> cases = {
        {0, 12, 15, 3, 12, 3, 2},  // levels counted without wrapping
        {-1, 4, 9, 5, -1, 0, 0},   // the stage stays unset
        {5, 7, 7, 2, 2, 2, 1},     // a row never shorter than two points
    };
    for (const Case& c : cases) {
        staged->Init(provider, c.stagesPerBar, 0);
        staged->InitStages(c.level, c.toExclusive);
        const std::string where =
            "per bar " + std::to_string(c.stagesPerBar) + " level " + std::to_string(c.level);
        EXPECT_EQ(staged->points.size(), c.points) << where;
        EXPECT_EQ(staged->progresses.size(), c.points - 1) << where;
        EXPECT_EQ(staged->currentStage, c.stage) << where;
        EXPECT_EQ(LitPoints(), c.lit) << where;
        EXPECT_EQ(FullBars(), c.full) << where;
        // None of these stages has a bar leading out of it: stage 12 of 3, stage −1, and stage 2
        // of 2. The call has to cope with that, and the frames give an animation started by
        // mistake time to fail.
        staged->UpdateCurrentStage(0.5f);
        Frames(30);
    }
}

TEST_F(StagedProgressBarTest, UpdateFillsTheBarLeadingOutOfTheCurrentPoint) {
    Activate(3);
    const std::vector<float> before = BarProgress();
    staged->UpdateCurrentStage(0.6f);
    // The update is animated, so the bar holds its final value only after enough frames.
    Frames(30);
    std::vector<float> expected = before;
    // Level 3 is stage 3, and the bar leading out of it has index 2. The two bars before it are
    // full and must stay so.
    expected[2] = 0.6f;
    EXPECT_EQ(BarProgress(), expected);
}

TEST_F(StagedProgressBarTest, UpdateWithoutABarToFillChangesNothing) {
    // No Init and no InitStages have run, so there is neither a row nor a stage.
    staged->UpdateCurrentStage(0.5f);  // never activated
    EXPECT_TRUE(staged->progresses.empty());

    // Stage 5 would need a fifth bar, but five points have only four bars between them.
    Activate(5);  // the last level of a group: every bar is already full
    staged->UpdateCurrentStage(0.5f);
    Frames(30);
    EXPECT_EQ(BarProgress(), std::vector<float>(4, 1.0f));
}

TEST_F(StagedProgressBarTest, FailsClearlyWithoutItsTemplates) {
    // Init has not been called, so there is no provider to ask for templates.
    EXPECT_THROW(staged->InitStages(1, 6), std::runtime_error);

    // The template is valid but holds only images, so the object made from it has no stage point.
    // The error has to name both the role and the template.
    provider->middle = StagedTemplate("Middle", "Image");
    staged->Init(provider, 5, 0);
    try {
        staged->InitStages(1, 6);
        ADD_FAILURE() << "a middle point template without a point was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("middle point template 'Middle'"),
                  std::string::npos)
            << error.what();
    }

    // The first point is built before the first bar is needed, so this failure comes after one
    // object has been made.
    provider->bar = nullptr;
    staged->Init(provider, 5, 0);
    EXPECT_THROW(staged->InitStages(1, 6), std::runtime_error);
    Frame();
    // Init removed the row built before the failure; this one stopped at its first point.
    EXPECT_EQ(staged->GetTransform().ChildCount(), 1u);
}

}  // namespace
