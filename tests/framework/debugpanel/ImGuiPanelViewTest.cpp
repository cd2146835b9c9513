/*
 * Drives the ImGui view of the debug panel in an offscreen window and judges it by the pixels it
 * draws. Each drawing test captures an empty frame first, changes the panel or the FPS overlay,
 * captures again and compares the mean colour of chosen rectangles. Key presses go through SDL's
 * event queue, and a second subscriber counts those that get past the view. Where no OpenGL
 * context can be created, the tests are skipped.
 */
#include "framework/corvane/debugpanel/imgui/ImGuiPanelView.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/ManualEngine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"
#include "framework/corvane/debugpanel/DebugPanel.h"
#include "framework/corvane/debugpanel/PanelVisibility.h"

namespace {

using corvane::debugpanel::DebugPanel;
using corvane::debugpanel::FpsPanelVisibility;

/// The view over an empty frame in an offscreen window.
class ImGuiPanelViewTest : public enginetest::ManualEngineTest {
protected:
    void SetUp() override {
        // The last argument 0 keeps a video driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            window_ =
                std::make_unique<engine::Window>(engine, engine::WindowOptions{"test", 640, 360});
            renderer_ = std::make_unique<engine::RenderSystem>(
                engine, engine::MakeGlBackend(window_->Surface()));
        } catch (const std::exception& e) {
            GTEST_SKIP() << "No OpenGL 3.3 context can be created here: " << e.what();
        }
        panel_->Tab("Cheats").AddButton("Add", [] { return std::string("Added"); });
        panel_->SetToggleAllowed(true);
        view_ = std::make_unique<corvane::debugpanel::ImGuiPanelView>(engine, *window_, *renderer_,
                                                                      panel_, fps_, nullptr);
        // Stands in for a listener of the game. It subscribes after the view is built and counts
        // the key presses that still reach it.
        keys_ = window_->onSdlEvent.Subscribe([this](const void* raw) {
            if (static_cast<const SDL_Event*>(raw)->type == SDL_KEYDOWN)
                ++gameKeys_;
        });
    }
    void TearDown() override {
        // Released in reverse order of creation, because the view was built on the renderer and
        // the window, and the renderer on the window's surface.
        keys_.Reset();
        view_.reset();
        renderer_.reset();
        window_.reset();
    }

    engine::Image Capture() {
        // Three frames let a change settle; the capture must be requested before the fourth frame
        // and is collected after it.
        Frames(3, 1.0 / 60.0);
        renderer_->RequestCapture();
        Frame(1.0 / 60.0);
        return renderer_->TakeCapture().value_or(engine::Image{});
    }
    void PressF1() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_F1;
        event.key.keysym.scancode = SDL_SCANCODE_F1;
        // Pushing only queues the event, so a frame has to run before the key has any effect.
        SDL_PushEvent(&event);
        Frame(1.0 / 60.0);
    }
    /// How far the mean colour of the rectangle moved from the empty frame's.
    static float Change(const engine::Image& image, const engine::Image& empty, int x0, int y0,
                        int x1, int y1) {
        double sum = 0.0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Four bytes per pixel, row by row: in an image 640 wide, pixel (20, 20) starts at
                // (20 * 640 + 20) * 4 = 51280. The inner loop reads three of the four and leaves
                // out alpha.
                const size_t at = (static_cast<size_t>(y) * image.width + x) * 4;
                for (int c = 0; c < 3; ++c)
                    sum += std::abs(int(image.rgba[at + c]) - int(empty.rgba[at + c]));
            }
        }
        // Averaged over pixels and channels, so the result lies between 0 and 255 whatever the
        // rectangle's size. The right and bottom edges are excluded: 400..620 by 60..100 gives 220
        // * 40 * 3 = 26400 samples.
        return static_cast<float>(sum / ((x1 - x0) * (y1 - y0) * 3));
    }

    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::RenderSystem> renderer_;
    std::shared_ptr<DebugPanel> panel_ = std::make_shared<DebugPanel>();
    std::shared_ptr<FpsPanelVisibility> fps_ = std::make_shared<FpsPanelVisibility>();
    std::unique_ptr<corvane::debugpanel::ImGuiPanelView> view_;
    engine::Subscription keys_;
    int gameKeys_ = 0;
};

TEST_F(ImGuiPanelViewTest, F1ShowsAndHidesThePanelOnTheRightAndTheGameNeverSeesIt) {
    const engine::Image empty = Capture();
    PressF1();
    EXPECT_TRUE(panel_->IsOpen());
    const engine::Image open = Capture();
    EXPECT_GT(Change(open, empty, 400, 60, 620, 100), 10.0f) << "the panel is drawn there";
    EXPECT_LT(Change(open, empty, 20, 20, 150, 340), 1.0f) << "the left of the battle is free";
    PressF1();
    EXPECT_FALSE(panel_->IsOpen());
    EXPECT_LT(Change(Capture(), empty, 400, 60, 620, 100), 1.0f);
    // Covers both presses, the one that opened the panel and the one that closed it.
    EXPECT_EQ(gameKeys_, 0);
}

TEST_F(ImGuiPanelViewTest, TheFpsOverlayFollowsItsVisibility) {
    const engine::Image empty = Capture();
    fps_->SetVisible(true);
    EXPECT_GT(Change(Capture(), empty, 10, 320, 120, 350), 10.0f) << "at the bottom left";
    fps_->SetVisible(false);
    EXPECT_LT(Change(Capture(), empty, 10, 320, 120, 350), 1.0f);
}

TEST_F(ImGuiPanelViewTest, WhereThePanelIsNotAllowedF1DoesNothing) {
    panel_->SetToggleAllowed(false);
    PressF1();
    EXPECT_FALSE(panel_->IsOpen());
}

TEST_F(ImGuiPanelViewTest, ARequestedTabWaitsUntilAModuleFillsIt) {
    panel_->SetOpen(true);
    panel_->RequestTab("Levels");
    // Draws frames while the tab has no content; the request must survive them and be used up only
    // once the heading exists.
    Capture();
    EXPECT_EQ(panel_->RequestedTab(), "Levels") << "an empty tab is not drawn, nor chosen";
    panel_->Tab("Levels").AddHeading("Level chooser");
    Capture();
    EXPECT_EQ(panel_->RequestedTab(), "");
}

}  // namespace
