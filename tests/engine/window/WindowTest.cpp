/*
 * Tests that a window created at a requested size feeds SDL's event queue into the engine. The
 * fixture opens a window on the engine inherited from its base for each test. Tests push events
 * into SDL's queue, call Frame() and then look at what the subscribers saw or at the state of
 * engine.App(). Nothing is delivered between the push and the next Frame(), so checks placed
 * before and after that call mean different things.
 */
#include "engine/window/Window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "../ManualEngine.h"

namespace {

class WindowTest : public enginetest::ManualEngineTest {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that is already set in the environment, so these tests can
        // also run against a real display.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            window =
                std::make_unique<engine::Window>(engine, engine::WindowOptions{"test", 200, 100});
        } catch (const engine::WindowError& e) {
            // After a skip in SetUp the test body does not run, but TearDown still does; window is
            // then null and reset() does nothing.
            GTEST_SKIP() << "No OpenGL 3.3 window can be created here: " << e.what();
        }
    }
    void TearDown() override { window.reset(); }

    void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&event);
    }

    std::unique_ptr<engine::Window> window;
};

TEST_F(WindowTest, DrawableSizeMatchesTheRequestedSize) {
    EXPECT_EQ(window->Size(), glm::ivec2(200, 100));
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(200, 100));
    EXPECT_EQ(engine::Window::TryGet(), window.get());
}

TEST_F(WindowTest, EveryEventIsRepublishedInTheNextFrame) {
    std::vector<Sint32> codes;
    engine::Subscription sub = window->onSdlEvent.Subscribe([&](const void* raw) {
        const auto* event = static_cast<const SDL_Event*>(raw);
        if (event->type == SDL_USEREVENT)
            codes.push_back(event->user.code);
    });
    for (Sint32 code : {7, 8}) {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        event.user.code = code;
        SDL_PushEvent(&event);
    }
    // SDL_PushEvent only queues the two events; the subscriber is reached when Frame() drains the
    // queue, in push order.
    EXPECT_TRUE(codes.empty());
    Frame();
    EXPECT_EQ(codes, (std::vector<Sint32>{7, 8}));
}

TEST_F(WindowTest, AFilterKeepsTheEventsItClaimsFromTheGame) {
    std::vector<Sint32> filtered;
    std::vector<Sint32> published;
    engine::Subscription filter =
        window->onFilterSdlEvent.Subscribe([&](const void* raw, bool& kept) {
            const auto* event = static_cast<const SDL_Event*>(raw);
            if (event->type != SDL_USEREVENT)
                return;
            filtered.push_back(event->user.code);
            // Or-ing with the incoming value preserves a claim made by another subscriber. Here
            // only code 2 is claimed, so the filter sees 1, 2, 3 and the game sees 1, 3.
            kept = kept || event->user.code == 2;
        });
    engine::Subscription sub = window->onSdlEvent.Subscribe([&](const void* raw) {
        const auto* event = static_cast<const SDL_Event*>(raw);
        if (event->type == SDL_USEREVENT)
            published.push_back(event->user.code);
    });
    for (Sint32 code : {1, 2, 3}) {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        event.user.code = code;
        SDL_PushEvent(&event);
    }
    Frame();
    EXPECT_EQ(filtered, (std::vector<Sint32>{1, 2, 3}));
    EXPECT_EQ(published, (std::vector<Sint32>{1, 3}));
}

TEST_F(WindowTest, AKeptCloseRequestStillQuits) {
    engine::Subscription filter =
        window->onFilterSdlEvent.Subscribe([](const void*, bool& kept) { kept = true; });
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    Frame();
    EXPECT_TRUE(engine.App().quitRequested) << "the window's own handling comes first";
}

TEST_F(WindowTest, FocusChangesPauseAndResumeOnce) {
    // Under X the new window's own focus events arrive first; let them pass.
    for (int i = 0; i < 5; ++i) {
        SDL_Delay(20);
        Frame();
    }
    // Starts from a known focused state, whatever the video driver reported, so that the first
    // loss below counts as a change.
    engine.App().isFocused = true;
    std::vector<bool> pauses;
    engine::Subscription sub = engine.App().onPause.Subscribe([&](bool p) { pauses.push_back(p); });
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The repeated loss changes nothing, so two losses and one gain give two pause signals: true,
    // then false.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(engine.App().isFocused);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_TRUE(engine.App().isFocused);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(WindowTest, CloseRequestAsksTheApplicationToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(engine.App().quitRequested);
    Frame();
    EXPECT_TRUE(engine.App().quitRequested);
}

}  // namespace
