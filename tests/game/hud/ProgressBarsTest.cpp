/*
 * Checks three HUD parts against real components in a manually stepped world. The enemies bar
 * turns the killed share from a signal into a draining fill, the home screen's bar builds a row of
 * points and bars from the level number, and the wave label uses its own authored text as a
 * format. Tests set the input through the bus or the stub provider, step frames where animation or
 * destruction needs them, and then read the visible components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/ui/ProgressBar.h"
#include "framework/corvane/ui/StagedProgressBar.h"
#include "game/bowhold/hud/EnemiesProgressBar.h"
#include "game/bowhold/hud/GameProgressBar.h"
#include "game/bowhold/hud/LevelPoint.h"
#include "game/bowhold/hud/LevelPointProvider.h"
#include "game/bowhold/hud/WaveDescription.h"
#include "game/hud/HudFixture.h"

namespace {

using game::bowhold::LevelProgressChanged;

/// An enemies bar over an image-fill bar, as the HUD carries it, the bar found among its
/// children.
class EnemiesProgressBarTest : public hudtest::HudTest {
protected:
    EnemiesProgressBarTest() {
        engine::GameObject* root = world.CreateObject("EnemiesBar");
        engine::GameObject* fill = world.CreateObject("Fill", &root->GetTransform());
        auto* image = fill->AddComponent<engine::UiImage>();
        bar = fill->AddComponent<corvane::ui::ImageFillProgressBar>();
        bar->fillImage = engine::Handle<engine::UiImage>(image);
        // The view starts empty, so a full bar after the first frame must be the doing of the
        // enemies bar.
        bar->initialViewValue = 0.0f;
        enemies = root->AddComponent<game::bowhold::EnemiesProgressBar>();
        // The bus has to be there before Awake is called; both calls are made by hand because no
        // factory builds this object.
        enemies->Inject(bus);
        enemies->Awake();
        // Counts each update of the bar, which lets the tests tell an animation from a single jump
        // and from no reaction at all.
        updates = bar->OnProgressUpdated.Subscribe([this](float) { ++steps; });
    }
    /// Fires the level's progress and lets any animation run out.
    void Progress(float killed) {
        bus->Fire(LevelProgressChanged{killed});
        // Enough frames for an animation to finish, so the progress read afterwards is the final
        // one.
        Frames(40);
    }

    corvane::ui::ImageFillProgressBar* bar = nullptr;
    game::bowhold::EnemiesProgressBar* enemies = nullptr;
    engine::Subscription updates;
    int steps = 0;
};

TEST_F(EnemiesProgressBarTest, StartsFullAndAnimatesOnlyForChangesAboveTheThreshold) {
    Frame();
    EXPECT_EQ(bar->CurrentProgress(), 1.0f) << "full before the battle";

    // The signal carries the share killed while the bar shows the share left: 1 - 0.1 = 0.9.
    Progress(0.1f);
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.9f);
    EXPECT_GT(steps, 2) << "animated, not set";
    steps = 0;
    // The change is 0.1005 - 0.1 = 0.0005, under the threshold, so no update may be counted and
    // the bar stays at 0.9.
    Progress(0.1005f);
    EXPECT_EQ(steps, 0) << "a change below 0.001 is ignored";
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.9f);
    Progress(0.5f);
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.5f);
}

TEST_F(EnemiesProgressBarTest, ALevelWhoseOnlyEnemyDiesDrainsTheBar) {
    Frame();
    // The whole way from full to empty in one signal, with no partial progress before it.
    Progress(1.0f);
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.0f);
}

TEST_F(EnemiesProgressBarTest, DestroyedItNoLongerListens) {
    Frame();
    // The fill is a child of this object and goes with it; the frame that follows lets the
    // destruction take effect before the signal is fired.
    world.Destroy(&enemies->GetGameObject());
    Frame();
    EXPECT_NO_THROW(bus->Fire(LevelProgressChanged{0.5f}));
}

/// The home screen's level bar built from the shipped point and bar templates.
class GameProgressBarTest : public hudtest::HudTest {
protected:
    GameProgressBarTest() {
        engine::GameObject* root = world.CreateObject("GameProgressBar");
        staged = root->AddComponent<corvane::ui::StagedProgressBar>();
        progress = root->AddComponent<game::bowhold::GameProgressBar>();
        progress->stagedProgressBar = engine::Handle<corvane::ui::StagedProgressBar>(staged);
        // The settings are loaded by path, which works because the base fixture has already set
        // the resource root.
        progress->Inject(levels, bus,
                         engine::Resources::LoadSettings<game::bowhold::LevelPointProvider>(
                             "Settings/LevelPointProvider"));
    }
    int LitPoints() const {
        int lit = 0;
        for (const auto& point : staged->points) {
            // The staged bar holds its points under a more general type, so the cast is needed to
            // reach the fill image, whose active state is what makes a point lit.
            auto* levelPoint = dynamic_cast<game::bowhold::LevelPoint*>(point.Get());
            lit += levelPoint->fillImage->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return lit;
    }
    int FullBars() const {
        int full = 0;
        // A bar between two points counts only at exactly 1; a partly filled one would be left
        // out.
        for (const auto& bar : staged->progresses)
            full += bar->CurrentProgress() == 1.0f ? 1 : 0;
        return full;
    }
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        for (const auto& point : staged->points)
            out.push_back(point->GetGameObject().GetComponentInChildren<engine::Text>()->GetText());
        return out;
    }

    corvane::ui::StagedProgressBar* staged = nullptr;
    game::bowhold::GameProgressBar* progress = nullptr;
};

TEST_F(GameProgressBarTest, FivePointsLitUpToTheLevelsPlaceInItsGroup) {
    // Levels come in groups of five. Level 6 is the first of its group, (6 - 1) % 5 + 1 = 1, so
    // one point is lit and no bar is full; level 10 is the fifth, with five lit points and the
    // four bars between them full.
    const struct {
        int level;
        int lit;
        int full;
        std::vector<std::string> numbers;
    } cases[] = {
        {1, 1, 0, {"1", "2", "3", "4", "5"}},   {3, 3, 2, {"1", "2", "3", "4", "5"}},
        {5, 5, 4, {"1", "2", "3", "4", "5"}},   {6, 1, 0, {"6", "7", "8", "9", "10"}},
        {10, 5, 4, {"6", "7", "8", "9", "10"}},
    };
    for (const auto& c : cases) {
        // One bar is rebuilt for each case, so the counts below also show that a new build
        // replaces the former one.
        levels->number = c.level;
        progress->ActivateGlobalProgressBar();
        Frame();  // the parts of an earlier build go at the end of the frame
        ASSERT_EQ(staged->points.size(), 5u) << "level " << c.level;
        EXPECT_EQ(staged->progresses.size(), 4u) << "level " << c.level;
        EXPECT_EQ(LitPoints(), c.lit) << "level " << c.level;
        EXPECT_EQ(FullBars(), c.full) << "level " << c.level;
        EXPECT_EQ(Numbers(), c.numbers) << "level " << c.level;
    }
}

TEST_F(GameProgressBarTest, ThePartsStandSideBySideInBuildOrderCentred) {
    levels->number = 2;
    progress->ActivateGlobalProgressBar();
    std::vector<engine::RectTransform*> row;
    // Rebuilds the expected order point, bar, point and so on; five points with four bars between
    // them give nine parts.
    for (size_t i = 0; i < staged->points.size(); ++i) {
        row.push_back(staged->points[i]->GetGameObject().GetComponent<engine::RectTransform>());
        if (i < staged->progresses.size())
            row.push_back(
                staged->progresses[i]->GetGameObject().GetComponent<engine::RectTransform>());
    }
    ASSERT_EQ(row.size(), 9u);
    // Half the width on either side of the position gives the edges, which holds for a pivot in
    // the middle: at x 10 and width 4 they are 8 and 12.
    auto left = [](const engine::RectTransform* r) {
        return r->anchoredPosition.x - r->sizeDelta.x / 2.0f;
    };
    auto right = [](const engine::RectTransform* r) {
        return r->anchoredPosition.x + r->sizeDelta.x / 2.0f;
    };
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_FLOAT_EQ(left(row[i]), right(row[i - 1]))
            << "part " << i << " touches the one before";
    // A centred row has mirrored outer edges, for example -50 and 50.
    EXPECT_FLOAT_EQ(left(row.front()), -right(row.back())) << "centred";
}

// Adds nothing to the fixture but a suite name of its own.
class WaveDescriptionTest : public hudtest::HudTest {};

TEST_F(WaveDescriptionTest, TheAuthoredTextIsTheFormatOfTheLevelNumber) {
    // A text without a placeholder is shown unchanged, as the last case expects.
    const struct {
        const char* authored;
        const char* shown;
    } cases[] = {{"Level {0}", "Level 7"}, {"{0}", "7"}, {"Wave", "Wave"}};
    levels->number = 7;
    for (const auto& c : cases) {
        engine::GameObject* object = world.CreateObject("LevelLabel");
        auto* label = object->AddComponent<engine::Text>();
        // Set before the component's first frame, since this text is the format that the shown one
        // is made from.
        label->SetText(c.authored);
        auto* wave = object->AddComponent<game::bowhold::WaveDescription>();
        wave->waveText = engine::Handle<engine::Text>(label);
        wave->Inject(levels);
        Frame();
        EXPECT_EQ(label->GetText(), c.shown) << c.authored;
    }
}

}  // namespace
