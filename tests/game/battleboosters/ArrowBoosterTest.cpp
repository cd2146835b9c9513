/*
 * Checks how the three arrow boosters exclude each other. Selecting one loads its arrow and blocks
 * the other two; the aim's `OnEnd`, raised by the test as the bow's release, frees them and starts
 * the used one's cooldown. `States` condenses all three buttons into one string, so each phase is
 * a single comparison.
 */
#include "game/bowhold/battleboosters/ArrowBooster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battleboosters/BattleBoostersFixture.h"

namespace {

using battleboosterstest::BattleBoostersTest;
using game::bowhold::ArrowType;
using game::bowhold::BoosterState;
using game::bowhold::BoosterView;
using game::configs::BoosterType;

class ArrowBoosterTest : public BattleBoostersTest {
protected:
    /// One letter per arrow button, in `kinds` order: S selected, C on cooldown, B blocked,
    /// R ready.
    std::string States() const {
        std::string out;
        for (const auto* view : views) {
            // The overlay is checked first because being blocked is read from the view's overlay
            // and not from `State()`; checked last, a blocked button would read as ready.
            if (Shown(view->blocked.Get()))
                out += 'B';
            else if (view->State() == BoosterState::Selected)
                out += 'S';
            else if (view->State() == BoosterState::OnCooldown)
                out += 'C';
            else
                out += 'R';
        }
        return out;
    }

    const std::vector<BoosterType> kinds = {BoosterType::FireArrows, BoosterType::IceArrows,
                                            BoosterType::FireworkArrows};
    // Not owned: the buttons belong to `world`, so the list is refilled for each case after the
    // old ones are destroyed.
    std::vector<game::bowhold::BoosterView*> views;
};

TEST_F(ArrowBoosterTest, ALoadedArrowBlocksTheOthersAndItsCooldownStartsAtTheRelease) {
    const struct {
        size_t pressed;  // index in `kinds`
        ArrowType loaded;
        const char* whileLoaded;
        const char* afterShot;
    } cases[] = {
        {0, ArrowType::Fire, "SBB", "CRR"},
        {1, ArrowType::Ice, "BSB", "RCR"},
        {2, ArrowType::Firework, "BBS", "RRC"},
    };
    for (const auto& c : cases) {
        const std::string kind = game::configs::BoosterTypeText(kinds[c.pressed]);
        views.clear();
        for (const BoosterType type : kinds)
            views.push_back(&Button(type, 2));
        views[c.pressed]->Select();
        EXPECT_EQ(arrows->CurrentArrowType(), c.loaded) << kind;
        // Ten frames without a release show that time alone does not start the cooldown.
        Frames(10);
        EXPECT_EQ(States(), c.whileLoaded) << kind << ": no cooldown before the shot";

        aim->OnEnd.Invoke();
        Frames(2);
        EXPECT_EQ(States(), c.afterShot) << kind << ": the release frees the others";

        // A second release with no booster selected must neither block nor select anything; the
        // frames after it let the 5 s cooldown run out.
        aim->OnEnd.Invoke();
        Frames(300);
        EXPECT_EQ(States(), "RRR") << kind;
        // The next case makes buttons of the same kinds, and old ones left alive would still react
        // to the shared aim.
        for (auto* view : views)
            world.Destroy(&view->GetGameObject());
        Frame();
    }
}

TEST_F(ArrowBoosterTest, EachKindIsBlockedByTheOtherTwoOnly) {
    for (const BoosterType type : kinds) {
        // The cast is unchecked and holds only because each entry in `kinds` is an arrow kind.
        auto booster = static_cast<const game::bowhold::ArrowBooster*>(Button(type, 1).Booster());
        std::vector<BoosterType> expected = kinds;
        std::erase(expected, type);
        std::vector<BoosterType> others = booster->OtherArrowBoosters();
        // Both lists are sorted, so the order in which the booster returns the others does not
        // matter. For fire arrows the expected pair is ice and firework.
        std::sort(others.begin(), others.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(others, expected) << game::configs::BoosterTypeText(type);
    }
}

}  // namespace
