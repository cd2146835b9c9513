/*
 * Feeds pointer moves, presses and releases into the engine's input system and checks which taps,
 * drags and swipes the provider makes of them. Subscriptions turn each event into a text line in
 * the journal, which shows order, while drag events are also kept whole in a list for their
 * positions. PressAt drops earlier notes, so a test sees only what follows its press.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/input/InputSystem.h"
#include "framework/vexmoor/input/CustomInputSettings.h"
#include "framework/vexmoor/input/Drag.h"
#include "framework/vexmoor/input/InputProvider.h"
#include "framework/vexmoor/input/Swipe.h"

namespace {

using engine::Vec2;
using vexmoor::input::CustomInputSettings;
using vexmoor::input::Drag;
using vexmoor::input::Swipe;
using vexmoor::input::SwipeDirection;

// The %g format leaves out trailing zeros, so whole coordinates read as "100,100" in the expected
// lines.
std::string Text(const Vec2& v) {
    char text[48];
    std::snprintf(text, sizeof text, "%g,%g", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

// A press must travel 10 to become a drag and a drag must cover 50 to be a swipe; the tests'
// coordinates are chosen around these two lengths.
CustomInputSettings Settings(float swipeAngle = 60.0f, float maxSwipeTime = 0.5f) {
    CustomInputSettings s;
    s.dragThreshold = 10.0f;
    s.swipeThreshold = 50.0f;
    s.maxSwipeTime = maxSwipeTime;
    s.swipeAngle = swipeAngle;
    return s;
}

/// A provider over the real input system, its events noted in order as "down 1,2",
/// "dragStart 3,4" (the drag's current position), "swipe UpRight" ...
class InputProviderTest : public enginetest::ManualEngineTest {
protected:
    InputProviderTest() { Start(Settings()); }

    // Replaces the provider with one using the given settings; the constructor calls it first, and
    // the swipe test calls it again for each case. Old subscriptions and the old provider go
    // before the new one is made, so no pointer event is noted twice.
    void Start(const CustomInputSettings& s) {
        subs.clear();
        provider.reset();
        settings = std::make_shared<CustomInputSettings>(s);
        provider = std::make_unique<vexmoor::input::InputProvider>();
        provider->Inject(settings);
        provider->Initialize();
        auto at = [this](const char* what) {
            return [this, what](Vec2 p) { journal.Note(std::string(what) + " " + Text(p)); };
        };
        auto drag = [this](const char* what) {
            return [this, what](const Drag& d) {
                drags.push_back(d);
                journal.Note(std::string(what) + " " + Text(d.CurrentPosition));
            };
        };
        subs.push_back(provider->OnTap.Subscribe(at("tap")));
        subs.push_back(provider->OnPointerDown.Subscribe(at("down")));
        subs.push_back(provider->OnPointerMove.Subscribe(at("move")));
        subs.push_back(provider->OnPointerUp.Subscribe(at("up")));
        subs.push_back(provider->OnDragStart.Subscribe(drag("dragStart")));
        subs.push_back(provider->OnDrag.Subscribe(drag("drag")));
        subs.push_back(provider->OnDragEnd.Subscribe(drag("dragEnd")));
        subs.push_back(provider->OnSwipe.Subscribe(
            [this](const Swipe& s) { journal.Note("swipe " + s.ToString()); }));
    }

    /// Moves the pointer to `at` and presses there; the notes so far are dropped.
    void PressAt(const Vec2& at) {
        input.MovePointer(at);
        input.PressPointer(at);
        journal.Take();
        drags.clear();
    }
    void MoveTo(const Vec2& at) { input.MovePointer(at); }
    // The pointer is moved to the release point first, so a running drag gets one more move there
    // before it ends.
    void ReleaseAt(const Vec2& at) {
        input.MovePointer(at);
        input.ReleasePointer(at);
    }

    engine::InputSystem input{&engine};
    std::shared_ptr<CustomInputSettings> settings;
    std::unique_ptr<vexmoor::input::InputProvider> provider;
    enginetest::Journal journal;
    std::vector<Drag> drags;
    // Declared last and so destroyed first: the handlers refer to the journal and the drag list,
    // which must outlive them.
    std::vector<engine::Subscription> subs;
};

using Lines = std::vector<std::string>;

// The pointer travels 5, half the drag threshold, so no drag line appears. The tap is reported
// before the pointer-up.
TEST_F(InputProviderTest, AShortPressIsATapWithoutDragOrSwipe) {
    input.MovePointer({100, 100});
    journal.Take();
    input.PressPointer({100, 100});
    MoveTo({105, 100});
    input.ReleasePointer({105, 100});
    EXPECT_EQ(journal.Take(), (Lines{"down 100,100", "move 105,100", "tap 105,100", "up 105,100"}));
}

TEST_F(InputProviderTest, ADragStartsWhenTheThresholdIsExactlyReached) {
    struct Case {
        Vec2 to;
        bool starts;
    };
    // Distances from the press point: exactly 10 (6, 8) and just short of it.
    for (const Case c : {Case{{106, 108}, true}, Case{{106, 107.9f}, false}}) {
        // The second point is about 9.92 from the press. Releasing at the end of each case closes
        // the press, and the next PressAt clears the list, so the cases do not mix.
        PressAt({100, 100});
        MoveTo(c.to);
        EXPECT_EQ(drags.size(), c.starts ? 1u : 0u) << Text(c.to);
        ReleaseAt({100, 100});
    }
}

// The drag-start event carries two different points: its start is where the threshold was crossed,
// (106, 108), while its current and previous positions are still the press point. The next move is
// therefore measured from (100, 100) for Delta, giving (20, 30), but from (106, 108) for
// OverallDelta, giving (14, 22).
TEST_F(InputProviderTest, TheFirstDragStartsAtTheCrossingPointAndMovesFromThePressPoint) {
    PressAt({100, 100});
    MoveTo({106, 108});
    EXPECT_EQ(journal.Take(), (Lines{"dragStart 100,100", "move 106,108"}))
        << "the crossing move starts the drag and fires no drag of its own";
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].StartPosition, Vec2(106, 108));
    EXPECT_EQ(drags[0].PreviousPosition, Vec2(100, 100));
    EXPECT_EQ(drags[0].CurrentPosition, Vec2(100, 100));
    EXPECT_EQ(drags[0].Delta, Vec2(0, 0));

    MoveTo({120, 130});
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].PreviousPosition, Vec2(100, 100));
    EXPECT_EQ(drags[1].CurrentPosition, Vec2(120, 130));
    EXPECT_EQ(drags[1].StartPosition, Vec2(106, 108));
    EXPECT_EQ(drags[1].Delta, Vec2(20, 30));
    EXPECT_EQ(drags[1].OverallDelta(), Vec2(14, 22));
}

// A tap is reported on release even after a long drag. The swipe runs from the crossing point, 110
// to 200, so its length is 90 and passes the threshold of 50.
TEST_F(InputProviderTest, AReleaseReportsSwipeThenDragEndThenPointerUp) {
    PressAt({100, 100});
    MoveTo({110, 100});
    MoveTo({200, 100});
    journal.Take();
    input.ReleasePointer({200, 100});
    EXPECT_EQ(journal.Take(),
              (Lines{"tap 200,100", "swipe Right", "dragEnd 200,100", "up 200,100"}));
    ASSERT_FALSE(drags.empty());
    EXPECT_EQ(drags.back().StartPosition, Vec2(110, 100));
}

TEST_F(InputProviderTest, PointerMovesWithoutAPressAreNoDrag) {
    for (const Vec2 at : {Vec2(10, 10), Vec2(60, 10), Vec2(300, 200)})
        MoveTo(at);
    EXPECT_EQ(journal.Take(), (Lines{"move 10,10", "move 60,10", "move 300,200"}));
    EXPECT_TRUE(drags.empty());
}

TEST_F(InputProviderTest, SwipesAreClassifiedByConeLengthAndTime) {
    struct Case {
        const char* name;
        float swipeAngle;
        Vec2 overall;
        /// Frames of 0.25 s between the drag's start and its release; maxSwipeTime is 0.5 s.
        int frames;
        std::optional<SwipeDirection> expected;
    };
    // The results fit an angle measured from each axis. A diagonal is 45 degrees from both, so 60
    // takes in both and gives UpRight, while 30 takes in neither. The point (100, 20) is about 11
    // degrees off the x axis and gives Right alone.
    const Case cases[] = {
        {"diagonal inside 60-degree cones", 60, {100, 100}, 0, SwipeDirection::UpRight},
        {"diagonal down-left", 60, {-100, -100}, 0, SwipeDirection::DownLeft},
        {"45 degrees outside 30-degree cones", 30, {100, 100}, 0, std::nullopt},
        {"near the x axis", 30, {100, 20}, 0, SwipeDirection::Right},
        {"lasting exactly maxSwipeTime", 60, {0, 100}, 2, SwipeDirection::Up},
        {"lasting longer", 60, {0, 100}, 3, std::nullopt},
        {"exactly swipeThreshold long", 60, {0, -50}, 0, SwipeDirection::Down},
        {"shorter than swipeThreshold", 60, {0, -49}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        Start(Settings(c.swipeAngle, 0.5f));
        PressAt({400, 400});
        // This point is 20 from the press, enough to start the drag, and becomes its start
        // position. The overall offset of a case is added to it, not to the press point.
        const Vec2 crossing(400, 420);
        MoveTo(crossing);
        // Two frames make exactly 0.5 s, which still counts, and three make 0.75 s. A quarter
        // second has an exact binary form, so the limit case does not depend on rounding.
        Frames(c.frames, 0.25);
        ReleaseAt(crossing + c.overall);
        Lines swipes;
        // The journal also holds the moves, tap and drag end of the gesture; only lines beginning
        // with "swipe" matter here.
        for (const std::string& line : journal.Take()) {
            if (line.rfind("swipe", 0) == 0)
                swipes.push_back(line);
        }
        const Lines expected =
            c.expected ? Lines{"swipe " + vexmoor::input::ToString(*c.expected)} : Lines{};
        EXPECT_EQ(swipes, expected) << c.name;
    }
}

TEST_F(InputProviderTest, DisableForgetsThePressSoNoPhantomDragFollowsEnable) {
    PressAt({100, 100});
    MoveTo({130, 100});
    ASSERT_EQ(journal.Take(), (Lines{"dragStart 100,100", "move 130,100"}));
    EXPECT_TRUE(provider->IsEnabled()) << "on from start-up";

    provider->Disable();
    EXPECT_FALSE(provider->IsEnabled());
    MoveTo({160, 100});
    // The journal was emptied before Disable, so this also shows that Disable itself sends no drag
    // end for the drag it cuts off.
    EXPECT_EQ(journal.Take(), Lines{}) << "a disabled provider fires nothing";
    provider->Enable();
    EXPECT_TRUE(provider->IsEnabled());
    journal.Take();
    drags.clear();
    // The input system has seen no release yet, so to it the pointer is still down. The provider
    // must have dropped its own press, or this move of 30 would carry the drag on.
    MoveTo({190, 100});
    ReleaseAt({220, 100});
    EXPECT_TRUE(drags.empty()) << "the press cut off by Disable must not go on as a drag";

    PressAt({300, 300});
    MoveTo({300, 320});
    MoveTo({300, 340});
    input.ReleasePointer({300, 340});
    // Three events are one start at the crossing, one move and one end.
    ASSERT_EQ(drags.size(), 3u) << "a fresh press drags as usual";
    EXPECT_EQ(drags[0].StartPosition, Vec2(300, 320));
    EXPECT_EQ(drags[2].CurrentPosition, Vec2(300, 340));
}

TEST_F(InputProviderTest, PointerPositionReadsThePlatformPointer) {
    MoveTo({321, 123});
    EXPECT_EQ(provider->PointerPosition(), Vec2(321, 123));
}

}  // namespace
