/*
 * Follows the loose stones of a castle from the moment they are chosen to the moment they are
 * thrown. SetUp splits the standing stones into a queue that falls as health drops and a remainder
 * kept for ThrowAll, so it must run after the castle is built and before any hit. Hits take stones
 * from the front of the queue in proportion to the health lost; ThrowAll releases the remainder in
 * bursts over time. The tests adjust the view's settings before SetUp and then count thrown stones
 * after hits and frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/castle/DamageViewFixture.h"

namespace {

using castletest::DamageViewTest;
using game::bowhold::SectionPart;

/// Two sections of 60 and 65 stones: with `heightCoef` 0.8 their upper 48 and 52 are the 100
/// candidates, and 70 of them fall as health drops.
class DamageViewFallingTest : public castletest::DamageViewTest {
protected:
    DamageViewFallingTest() {
        BuildCastle({60, 65});
        view->SetUp();
    }
    // Copies the queue as it is now. Hits remove stones from the view's own queue, so a test that
    // wants to know which ones fell has to take this copy first.
    std::vector<SectionPart*> Queue() const {
        std::vector<SectionPart*> out;
        for (const auto& part : view->SectionPartsQueue())
            out.push_back(part.Get());
        return out;
    }
};

TEST_F(DamageViewFallingTest, ChoosesSeventyOfTheUpperCandidatesHighestFirstAndLeavesTheRestLast) {
    EXPECT_EQ(view->TotalPartsAmount(), 70);
    const std::vector<SectionPart*> queue = Queue();
    ASSERT_EQ(queue.size(), 70u);
    // The strict comparison lets stones of equal height stand in any order.
    EXPECT_TRUE(std::is_sorted(queue.begin(), queue.end(),
                               [](auto* a, auto* b) { return Height(*a) > Height(*b); }));
    // Only each section's upper 80 % may fall before the end: its lowest 12 and 13 stay.
    const std::set<SectionPart*> chosen(queue.begin(), queue.end());
    for (size_t s = 0; s < sectionParts.size(); ++s) {
        // The stones of a section are listed from the bottom up, so the first 60 - 48 = 12 and 65
        // - 52 = 13 are the ones that must not be chosen.
        const size_t kept = sectionParts[s].size() - (s == 0 ? 48 : 52);
        for (size_t i = 0; i < kept; ++i)
            EXPECT_FALSE(chosen.contains(sectionParts[s][i])) << "section " << s << " stone " << i;
    }
    // Everything else waits for the final throw, highest first.
    ASSERT_EQ(view->FinalParts().size(), 125u - 70u);
    std::vector<float> last;
    for (const auto& part : view->FinalParts()) {
        EXPECT_FALSE(chosen.contains(part.Get()));
        last.push_back(Height(*part));
    }
    // Read backwards the heights must not fall, which is the same as highest first with ties
    // allowed.
    EXPECT_TRUE(std::is_sorted(last.rbegin(), last.rend()));
    EXPECT_EQ(ThrownCount(), 0);
}

TEST_F(DamageViewFallingTest, TheChoiceIsTheEngineGeneratorsAndRepeatsWithItsSeed) {
    const std::vector<SectionPart*> first = Queue();
    // Nothing has been thrown yet, so a second SetUp sees the same candidates, and only the state
    // of the generator can change the choice.
    engine.GetRandom().Seed(5489u);
    view->SetUp();
    EXPECT_EQ(Queue(), first) << "the fixture's engine starts from this seed";
    engine.GetRandom().Seed(7u);
    view->SetUp();
    EXPECT_NE(Queue(), first);
}

TEST_F(DamageViewFallingTest, PartsFallInProportionToTheHealthLostHighestFirst) {
    struct Case {
        std::vector<float> hits;  // percent of the maximum health
        std::vector<int> thrown;  // total thrown after each hit
    };
    // The count is the total health lost times 70, rounded down: 3 % gives 2.1, so 2 stones, and
    // 75 % gives 52.5, so 52.
    const Case cases[] = {
        {{10.0f}, {7}},
        {{1.0f, 1.0f}, {0, 1}},  // 0.02 × 70 = 1.4: the small hits add up
        {{1.0f, 1.0f, 1.0f}, {0, 1, 2}},
        {{50.0f, 25.0f}, {35, 52}},
        {{30.0f, 70.0f}, {21, 70}},  // the killing hit throws what is left to fall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hits));
        // The rows share one fixture, so the stones of the previous castle are dropped from the
        // list before the next one is built.
        sectionParts.clear();
        BuildCastle({60, 65});
        view->SetUp();
        const std::vector<SectionPart*> queue = Queue();
        for (size_t i = 0; i < c.hits.size(); ++i) {
            Hit(c.hits[i]);
            EXPECT_EQ(ThrownCount(), c.thrown[i]) << "after hit " << i;
        }
        const int thrown = c.thrown.back();
        for (int i = 0; i < 70; ++i)
            EXPECT_EQ(Thrown(*queue[size_t(i)]), i < thrown) << "the queue's part " << i;
        // The value is a fraction of stones thrown, not of health lost: after 75 % damage it is 52
        // / 70, about 0.743.
        EXPECT_FLOAT_EQ(view->CurrentPercent(), float(thrown) / 70.0f);
    }
}

TEST_F(DamageViewFallingTest, ASecondSetUpLeavesTheThrownPartsOut) {
    Hit(10.0f);
    ASSERT_EQ(ThrownCount(), 7);
    view->SetUp();
    EXPECT_EQ(view->SectionPartsQueue().size() + view->FinalParts().size(), 125u - 7u);
    for (const auto* queue : {&view->SectionPartsQueue(), &view->FinalParts()}) {
        for (const auto& part : *queue)
            EXPECT_FALSE(Thrown(*part));
    }
    Hit(10.0f);
    // The health lost is still measured from the maximum, now 20 %, while the count of fallen
    // stones began again at SetUp. A new total of 65, for example, would lose 65 * 2 / 10 = 13
    // more stones.
    EXPECT_EQ(ThrownCount(), 7 + view->TotalPartsAmount() * 2 / 10) << "counted afresh";
}

TEST_F(DamageViewFallingTest, AThrownPartCollidesFliesUpAndShrinksAwayThenIsDeactivated) {
    // Without a physics world the impulse would not move the stone.
    engine::PhysicsWorld physics(engine);
    SectionPart& top = *Queue().front();
    EXPECT_FALSE(top.boxCollider->IsEnabled()) << "standing stones touch nothing";
    const float start = Height(top);
    // 2 % of 70 is 1.4, so exactly one stone falls, the first in the queue.
    Hit(2.0f);
    ASSERT_TRUE(Thrown(top));
    EXPECT_TRUE(top.boxCollider->IsEnabled());
    EXPECT_LE(glm::length(top.rb->AngularVelocity()), 1.0f);
    Frames(10);
    // 30 / 4 is 7.5 m/s, and at 35° from vertical about 6.1 m/s of it points up. After 0.2 s, with
    // gravity of 9.81 taken off, the stone has risen about 1 m, well over the 0.5 asked for.
    EXPECT_GT(Height(top), start + 0.5f) << "an impulse of 30 N·s on 4 kg, within 35° of up";
    Frames(20);  // 0.6 s: the shrinking begins
    EXPECT_TRUE(top.GetGameObject().ActiveSelf());
    Frames(20);
    EXPECT_FALSE(top.GetGameObject().ActiveSelf());
    // Shrinking stops at a tenth of the size, not at zero; the stone disappears because its object
    // is deactivated.
    EXPECT_NEAR(top.GetTransform().LocalScale().x, 0.1f, 1e-4f);
}

/// One section of 25 stones, none chosen to fall, so all 25 wait for the final throw.
class DamageViewFinalThrowTest : public castletest::DamageViewTest {
protected:
    DamageViewFinalThrowTest() {
        BuildCastle({25});
        // SetUp is left to the tests, so that they can change further settings before the stones
        // are divided.
        view->fallPartsPercent = 0.0f;
    }
    /// The sizes of the bursts of one final throw, following it for a second of game time.
    std::vector<int> Bursts() {
        std::vector<int> bursts;
        int seen = ThrownCount();
        auto note = [&] {
            if (ThrownCount() > seen)
                bursts.push_back(ThrownCount() - seen);
            seen = ThrownCount();
        };
        view->ThrowAll();
        // Notes the stones thrown inside the call itself, before any frame. Later notes come once
        // per frame of 0.01 s, so stones thrown within one frame count as a single burst.
        note();
        for (int frame = 0; frame < 100; ++frame) {
            Frame(0.01);
            note();
        }
        return bursts;
    }
};

TEST_F(DamageViewFinalThrowTest, TenIterationsThrowTwoAtEachStepAndTheLastFiveAtTheEnd) {
    view->SetUp();
    ASSERT_EQ(view->FinalParts().size(), 25u);
    // 25 / 10 is rounded down to 2 stones a step; ten steps throw 20, and the 5 left over go
    // together at the end.
    std::vector<int> expected(10, 2);
    expected.push_back(5);
    EXPECT_EQ(Bursts(), expected);
    EXPECT_TRUE(view->FinalParts().empty());
}

TEST_F(DamageViewFinalThrowTest, NoIterationsThrowEverythingAtOnce) {
    // Zero steps must not be used as a divisor; the whole remainder then goes in one burst.
    view->iterationsAmount = 0;
    view->SetUp();
    EXPECT_EQ(Bursts(), std::vector<int>{25});
}

TEST_F(DamageViewFinalThrowTest, PartsStillWaitingToFallStayOutOfTheFinalThrow) {
    view->fallPartsPercent = 0.5f;
    view->heightCoef = 1.0f;
    view->SetUp();
    // Half of 25 is 12.5, rounded down to 12. That leaves 13 for the final throw: ten bursts of 1
    // and a last one of 3. Half the health takes 6 of the 12, and the other 6 stay in the queue.
    ASSERT_EQ(view->TotalPartsAmount(), 12);
    Hit(50.0f);
    EXPECT_EQ(ThrownCount(), 6);
    EXPECT_EQ(Bursts(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}));
    EXPECT_EQ(view->SectionPartsQueue().size(), 6u);
}

TEST_F(DamageViewTest, WithNoPartsToFallHitsAndTheFinalThrowDoNothing) {
    struct Case {
        std::vector<int> parts;
        float fallPartsPercent;
    };
    // Three ways to end up with an empty queue: no stones at all, a share of zero, and a share too
    // small for one stone, since 5 % of the upper 8 is 0.4.
    for (const Case& c : {Case{{0, 0}, 0.7f}, Case{{10}, 0.0f}, Case{{10}, 0.05f}}) {
        SCOPED_TRACE(::testing::PrintToString(c.parts) + " falling " +
                     std::to_string(c.fallPartsPercent));
        sectionParts.clear();
        BuildCastle(c.parts);
        view->fallPartsPercent = c.fallPartsPercent;
        view->SetUp();
        EXPECT_EQ(view->TotalPartsAmount(), 0);
        Hit(40.0f);
        // The second hit is larger than the 60 % of health still left, so health must stop at
        // zero.
        Hit(100.0f);
        EXPECT_EQ(health->CurrentHealth(), 0);
        EXPECT_EQ(ThrownCount(), 0);
        // With a total of zero there is nothing to divide by, and the fraction has to stay 0.
        EXPECT_EQ(view->CurrentPercent(), 0.0f);
        view->ThrowAll();
        Frames(30);
        // The first entry serves as the total, because the only row with two sections has no
        // stones in either.
        EXPECT_EQ(ThrownCount(), c.parts[0]) << "the final throw takes every part";
    }
}

}  // namespace
