/*
 * Pushes hand-made SDL mouse events into the queue and checks that one engine frame carries them
 * through the window's event signal into the input system's pointer state. SetUp has to connect
 * the two before a test pushes anything. TearDown destroys the window while the input system and
 * the engine still exist.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/ManualEngine.h"
#include "engine/input/InputSystem.h"
#include "engine/window/Window.h"

namespace {

/// Events pumped by a real (offscreen) window reach the input system in drawable pixels, y up.
class InputWindowTest : public enginetest::ManualEngineTest {
protected:
    void SetUp() override {
        // The final 0 leaves a driver already set in the environment alone, so offscreen is only
        // the default.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            window_ =
                std::make_unique<engine::Window>(engine, engine::WindowOptions{"in", 320, 180});
        } catch (const std::exception& e) {
            GTEST_SKIP() << "No window can be created here: " << e.what();
        }
        input_.Connect(window_->onSdlEvent);
    }
    void TearDown() override { window_.reset(); }

    static void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    engine::InputSystem input_{&engine};
    std::unique_ptr<engine::Window> window_;
};

TEST_F(InputWindowTest, PumpedMouseEventsBecomePointerState) {
    const glm::ivec2 drawable = window_->DrawableSize();
    int downs = 0;
    auto sub = input_.onPointerDown.Subscribe([&](engine::Vec2) { ++downs; });
    Push(SDL_MOUSEBUTTONDOWN, 10, 20);
    Frame();
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(input_.IsPointerPressed());
    // Converts window units to pixels: if the drawable were twice as wide as the window, sx would
    // be 2, and y = 20 would land 40 pixels below the drawable's top.
    const float sx = static_cast<float>(drawable.x) / window_->Size().x;
    EXPECT_FLOAT_EQ(input_.PointerPosition().x, 10.0f * sx);
    EXPECT_FLOAT_EQ(input_.PointerPosition().y, drawable.y - 20.0f * sx);
    Push(SDL_MOUSEBUTTONUP, 10, 20);
    Frame();
    EXPECT_FALSE(input_.IsPointerPressed());
}

}  // namespace
