/*
 * Renders UI into an offscreen window and reads the pixels back. SetUp builds the chain of window,
 * render system and UI renderer, with the last drawing in the render system's overlay step. A test
 * then loads the showcase scene or builds its own, calls Capture to run one frame, and samples
 * colours with At. Pointer events go straight to the UI system, so the tests can also check that
 * what is clicked matches what is drawn. Where no graphics context can be made, the tests are
 * skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/ManualEngine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Registration.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"

namespace {

using engine::Vec3;

/// The UI showcase scene drawn over an empty scene in a real offscreen window of 320 × 180.
class UiRenderTest : public enginetest::ManualEngineTest {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that is already set in the environment. This has to come
        // before the window is created, as SDL reads it when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        engine::RegisterUiComponents();
        try {
            window_ =
                std::make_unique<engine::Window>(engine, engine::WindowOptions{"ui", 320, 180});
            renderer_ = std::make_unique<engine::RenderSystem>(
                engine, engine::MakeGlBackend(window_->Surface()));
        } catch (const std::exception& e) {
            // The skip returns from SetUp, so the UI renderer and perhaps the window stay null.
            // TearDown still runs and copes, since resetting an empty pointer does nothing.
            GTEST_SKIP() << "No OpenGL 3.3 context can be created here: " << e.what();
        }
        uiRenderer_ = std::make_unique<engine::UiRenderer>(ui_);
        uiRenderer_->Connect(renderer_->onOverlay);
    }
    void TearDown() override {
        // Taken down in reverse order of creation: the UI renderer draws through the render
        // system, whose backend was made from the window's surface.
        uiRenderer_.reset();
        renderer_.reset();
        window_.reset();
        engine::Resources::SetRoot(previousRoot_);
        engine::Screen::SetSize(1280, 720);
    }

    // Requests the capture before running the frame that fulfils it, so each call advances the
    // engine by a sixtieth of a second. Without a capture the image is empty and must not be
    // passed to At.
    engine::Image Capture() {
        renderer_->RequestCapture();
        Frame(1.0 / 60.0);
        return renderer_->TakeCapture().value_or(engine::Image{});
    }
    /// RGB at pixel (x, y) counted from the bottom left.
    static Vec3 At(const engine::Image& image, int x, int y) {
        const uint8_t* p =
            &image.rgba[(static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4];
        return Vec3(p[0], p[1], p[2]) / 255.0f;
    }

    engine::SceneManager scenes_{engine};
    engine::UiSystem ui_{world};
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::RenderSystem> renderer_;
    std::unique_ptr<engine::UiRenderer> uiRenderer_;
    std::string previousRoot_;
};

TEST_F(UiRenderTest, PanelImagesFillAndLabelsAreDrawn) {
    scenes_.LoadSceneAsync("UiShowcase", engine::LoadSceneMode::Single);
    // The scene loads asynchronously, so frames have to run before its objects can be found or
    // drawn.
    Frames(2, 1.0 / 60.0);
    engine::Image image = Capture();
    // Setting this variable to a file path saves the picture, which helps when a colour check
    // fails.
    if (const char* out = std::getenv("BOWHOLD_UI_CAPTURE"))
        image.WritePng(out);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 180);

    // Canvas scale 0.25: the 600 × 360 panel covers x 85-235, y 45-135.
    const Vec3 panel = At(image, 90, 50);
    EXPECT_NEAR(panel.b, 0.28f, 0.03f);
    EXPECT_NEAR(panel.r, 0.12f, 0.03f);
    EXPECT_GT(At(image, 110, 92).g, 0.7f) << "the filled part of the bar";
    EXPECT_LT(At(image, 210, 92).g, 0.45f) << "beyond the fill amount";
    EXPECT_GT(At(image, 140, 58).r, 0.9f) << "the button";
    EXPECT_NE(At(image, 5, 5), panel) << "outside the panel";

    // Counts bright pixels in the title's area instead of testing fixed ones, so the check does
    // not depend on the exact shape of the glyphs.
    int bright = 0;
    for (int y = 112; y < 128; ++y) {
        for (int x = 100; x < 220; ++x)
            bright += At(image, x, y).r > 0.8f ? 1 : 0;
    }
    EXPECT_GT(bright, 10) << "the title's glyphs";
    // Starts at 3 to visit the alpha bytes. Blending the UI must leave the frame opaque, and the
    // assert stops at the first pixel that is not.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        ASSERT_EQ(image.rgba[i], 255);
}

TEST_F(UiRenderTest, FillChangesShowNextFrameAndClicksFollowTheLayout) {
    scenes_.LoadSceneAsync("UiShowcase", engine::LoadSceneMode::Single);
    Frames(2, 1.0 / 60.0);
    world.Find("UI Showcase Canvas")
        ->GetTransform()
        .Find("Fill")
        ->GetComponent<engine::UiImage>()
        ->SetFillAmount(1.0f);
    engine::Image full = Capture();
    EXPECT_GT(At(full, 210, 92).g, 0.7f);

    auto* button = world.Find("UI Showcase Canvas")->GetTransform().Find("Play Button");
    int clicks = 0;
    auto sub = button->GetComponent<engine::Button>()->onClick.Subscribe([&] { ++clicks; });
    ui_.PointerDown({160, 62});
    ui_.PointerUp({160, 62});
    EXPECT_EQ(clicks, 1) << "layout follows the window's drawable size";
}

TEST_F(UiRenderTest, AButtonIsDrawnDarkerUnderThePointerAndDarkerStillWhilePressed) {
    scenes_.LoadSceneAsync("UiShowcase", engine::LoadSceneMode::Single);
    Frames(2, 1.0 / 60.0);
    // The unhovered colour is measured, not written down, so the later checks test the ratios 0.9
    // and 0.78 whatever the button's colour is.
    const float normal = At(Capture(), 140, 58).r;
    ui_.PointerMove({160, 62});
    const float hovered = At(Capture(), 140, 58).r;
    ui_.PointerDown({160, 62});
    const float pressed = At(Capture(), 140, 58).r;
    ui_.PointerUp({160, 62});
    // After the release the pointer is still over the button, which would stay highlighted, so it
    // has to move away before the last capture.
    ui_.PointerMove({5, 5});
    EXPECT_NEAR(At(Capture(), 140, 58).r, normal, 0.01f) << "back to normal";
    EXPECT_NEAR(hovered, normal * 0.9f, 0.02f);
    EXPECT_NEAR(pressed, normal * 0.78f, 0.02f);
}

TEST_F(UiRenderTest, SpritesAreTintedByTheImageColour) {
    const auto root = std::filesystem::temp_directory_path() / "bowhold-ui-render-sprite";
    std::filesystem::create_directories(root / "UI");
    engine::Image png{1, 1, {0, 255, 255, 255}};
    png.WritePng((root / "UI/Cyan.png").string());
    // No second copy of the old root is needed, because TearDown restores the one SetUp saved.
    engine::Resources::SetRoot(root.string());

    auto* canvasObject = world.CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    auto* object = world.CreateObject("Sprite", &canvasObject->GetTransform());
    object->AddComponent<engine::RectTransform>()->sizeDelta = {100, 100};
    auto* image = object->AddComponent<engine::UiImage>();
    image->SetSprite("UI/Cyan");
    // Cyan times this colour is (0, 0.5, 1). Red stays 0 because the tint multiplies; if it
    // replaced the sprite's colour, red would be 1.
    image->color = {1.0f, 0.5f, 1.0f, 1.0f};
    engine::Image frame = Capture();
    // Deleted after the capture, as the sprite's file is read when its bitmap is first needed and
    // not when the path is set.
    std::filesystem::remove_all(root);

    const Vec3 centre = At(frame, 160, 90);
    EXPECT_LT(centre.r, 0.05f);
    EXPECT_NEAR(centre.g, 0.5f, 0.03f);
    EXPECT_GT(centre.b, 0.95f);
}

}  // namespace
