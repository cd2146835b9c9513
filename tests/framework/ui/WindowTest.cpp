#include "framework/corvane/ui/Window.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace uitest {
namespace {

using corvane::ui::UiRootType;

/// Counts a window's events.
struct EventCounts {
    int opening = 0, opened = 0, closing = 0, closed = 0;
    std::vector<engine::Subscription> subscriptions;
    explicit EventCounts(corvane::ui::Window& w) {
        subscriptions.push_back(w.Opening.Subscribe([this] { ++opening; }));
        subscriptions.push_back(w.Opened.Subscribe([this] { ++opened; }));
        subscriptions.push_back(w.Closing.Subscribe([this] { ++closing; }));
        subscriptions.push_back(w.Closed.Subscribe([this] { ++closed; }));
    }
};

constexpr const char* kSlowFader =
    R"({"type": "BottomUpFader", "fields": {"duration": 0.2, "delta": 50}},)";

class WindowTest : public UiTest {};

TEST_F(WindowTest, WithTheDefaultFaderOpenedIsRaisedInsideShowAndCloseDestroys) {
    WriteWindow("PlainWindow");
    PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    EventCounts counts(window);
    EXPECT_FALSE(window.IsHidden());
    EXPECT_EQ(window.journal->opened, 1);

    window.Show();
    EXPECT_EQ(counts.opening, 1);
    EXPECT_EQ(counts.opened, 1) << "inside Show";
    EXPECT_EQ(window.journal->opened, 2);

    engine::Handle<PlainWindow> handle(&window);
    window.Close();
    EXPECT_EQ(counts.closing, 1);
    EXPECT_EQ(counts.closed, 1) << "inside Close";
    EXPECT_TRUE(window.GetGameObject().IsDestroying());
    Frame();
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(WindowTest, TheFadeInEndsOpeningAndTheFadeOutEndsClosing) {
    WriteWindow("PlainWindow", "{}", kSlowFader);
    PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    EventCounts counts(window);
    EXPECT_EQ(window.journal->opened, 0) << "still fading in";
    Frames(15);
    EXPECT_EQ(counts.opened, 1);
    EXPECT_EQ(window.journal->opened, 1);

    engine::Handle<PlainWindow> handle(&window);
    window.Close();
    EXPECT_EQ(counts.closing, 1);
    EXPECT_EQ(counts.closed, 0);
    Frames(15);
    EXPECT_EQ(counts.closed, 1);
    Frame();
    EXPECT_FALSE(handle.IsAlive());
}

// A second Close (a double click on a window's button, or a handler that reacts to the
// window's own closing) must not run BeforeClosing again: the level windows fire the level's
// signals there.
TEST_F(WindowTest, CloseRunsOnceHoweverOftenItIsCalled) {
    struct Case {
        const char* name;
        const char* fields;
        const char* fader;
    };
    const Case cases[] = {
        {"closed twice while fading out", "{}", kSlowFader},
        {"closed twice at once", "{}", ""},
        {"closed again from BeforeClosing", R"({"closeAgainWhileClosing": true})", kSlowFader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        corvane::ui::UiBuilder::ClearTemplateCache();
        WriteWindow("PlainWindow", c.fields, c.fader);
        PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
        Frames(15);
        EventCounts counts(window);
        auto journal = window.journal;
        engine::Handle<PlainWindow> handle(&window);
        window.Close();
        window.Close();
        Frames(5);
        if (PlainWindow* alive = handle.Get())
            alive->Close();
        Frames(15);
        EXPECT_EQ(journal->beforeClosing, 1);
        EXPECT_EQ(counts.closing, 1);
        EXPECT_EQ(counts.closed, 1);
        Frame();
    }
}

// Showing or hiding a window during its fade-out would cut the fade short: the window would
// stay on screen, forgotten by the builder and unable to close again.
TEST_F(WindowTest, AClosingWindowCannotBeBroughtBack) {
    struct Case {
        const char* name;
        void (*act)(PlainWindow&);
    };
    const Case cases[] = {
        {"shown again", [](PlainWindow& w) { w.Show(); }},
        {"hidden", [](PlainWindow& w) { w.Hide(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        corvane::ui::UiBuilder::ClearTemplateCache();
        WriteWindow("PlainWindow", "{}", kSlowFader);
        PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
        Frames(15);
        EventCounts counts(window);
        engine::Handle<PlainWindow> handle(&window);
        window.Close();
        Frames(3);
        c.act(window);
        Frames(15);
        EXPECT_EQ(counts.opening, 0);
        EXPECT_EQ(counts.closed, 1);
        EXPECT_FALSE(handle.IsAlive());
    }
}

TEST_F(WindowTest, WindowsOpenAndCloseWhileTheGameIsPaused) {
    const char* faders[] = {kSlowFader, R"({"type": "BumpCrossFader"},)"};
    engine.GetTime().timeScale = 0.0f;
    for (const char* fader : faders) {
        SCOPED_TRACE(fader);
        corvane::ui::UiBuilder::ClearTemplateCache();
        WriteWindow("PlainWindow", "{}", fader);
        PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
        EventCounts counts(window);
        Frames(15);
        EXPECT_EQ(window.journal->opened, 1);
        window.Close();
        Frames(15);
        EXPECT_EQ(counts.closed, 1);
    }
}

TEST_F(WindowTest, AStaticWindowIgnoresClose) {
    WriteWindow("PlainWindow", R"({"isStatic": true})");
    PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    EventCounts counts(window);
    window.Close();
    Frame();
    EXPECT_EQ(window.journal->beforeClosing, 0);
    EXPECT_EQ(counts.closing, 0);
    EXPECT_FALSE(window.IsClosing());
    EXPECT_EQ(builder->CurrentWindows().size(), 1u);
}

TEST_F(WindowTest, HideDeactivatesAfterTheFadeAndKeepsTheWindowOpen) {
    WriteWindow("PlainWindow", "{}", kSlowFader);
    PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    Frames(15);
    const engine::Vec3 rest = window.GetTransform().LocalPosition();
    window.Hide();
    EXPECT_TRUE(window.IsHidden());
    EXPECT_TRUE(window.GetGameObject().ActiveSelf()) << "fading out";
    Frames(15);
    EXPECT_FALSE(window.GetGameObject().ActiveSelf());
    EXPECT_EQ(window.GetTransform().LocalPosition(), rest);
    EXPECT_EQ(builder->CurrentWindows().size(), 1u);

    window.Show();
    Frames(15);
    EXPECT_TRUE(window.GetGameObject().ActiveSelf());
    EXPECT_FALSE(window.IsHidden());
    EXPECT_EQ(window.GetTransform().LocalPosition(), rest);
}

TEST_F(WindowTest, AWindowDestroyedWhileFadingRaisesNothingMore) {
    WriteWindow("PlainWindow", "{}", kSlowFader);
    PlainWindow& opening = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    PlainWindow& closing = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    Frames(15);
    closing.Close();
    EventCounts openingCounts(opening), closingCounts(closing);
    opening.Show();
    Frames(2);
    world.Destroy(&opening.GetGameObject());
    world.Destroy(&closing.GetGameObject());
    Frames(20);
    EXPECT_EQ(openingCounts.opened, 0);
    EXPECT_EQ(closingCounts.closed, 0);
    EXPECT_TRUE(builder->CurrentWindows().empty());
}

TEST_F(WindowTest, AnchoringPutsThePivotWhereTheCameraSeesThePoint) {
    world.Find("UiRoot")->AddComponent<engine::Canvas>()->referenceResolution = {1280, 720};
    auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    WriteWindow("PlainWindow", "{}",
                R"({"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},)");
    PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);

    const engine::Vec3 point{2.0f, 1.0f, 10.0f};
    const engine::Vec2 size = engine::Screen::Size();
    const engine::Vec3 seen = camera->WorldToScreenPoint(point, size.x, size.y);
    ASSERT_GT(seen.z, 0.0f) << "in front of the camera";
    window.AnchorToPoint(point);
    const engine::Vec2 pivot =
        window.GetComponent<engine::RectTransform>()->Placement().LocalToScreen({0.0f, 0.0f});
    EXPECT_NEAR(pivot.x, seen.x, 0.01f);
    EXPECT_NEAR(pivot.y, seen.y, 0.01f);
    EXPECT_GT(std::abs(pivot.x - size.x / 2), 1.0f) << "off the centre, so the test shows a move";
}

}  // namespace
}  // namespace uitest
