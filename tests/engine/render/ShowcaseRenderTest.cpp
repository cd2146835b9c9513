/*
 * Loads the showcase scene, draws it through the real GL backend and judges the captured pixels.
 * The checks are deliberately loose, using mean colours, counts and thresholds and no stored
 * reference picture, so small differences between drivers do not matter. A capture is requested
 * before a frame and taken after it. Where no GL context can be made, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "../ManualEngine.h"
#include "engine/camera/CameraRegistration.h"
#include "engine/render/Light.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneManager.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/ui/Registration.h"
#include "engine/window/Window.h"

namespace {

/// The showcase scene drawn by the GL backend in a real (offscreen unless told otherwise) window.
class ShowcaseRenderTest : public enginetest::ManualEngineTest {
protected:
    // The asset root and the component types must be in place before a test loads the scene. The
    // window comes before the renderer, whose backend is built on the window's surface.
    void SetUp() override {
        // Without a display the offscreen driver renders through EGL; an explicit choice wins.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        engine::RegisterRenderComponents();
        engine::RegisterTweenComponents();
        engine::RegisterCameraComponents();
        engine::RegisterUiComponents();
        try {
            window_ =
                std::make_unique<engine::Window>(engine, engine::WindowOptions{"test", 320, 180});
            renderer_ = std::make_unique<engine::RenderSystem>(
                engine, engine::MakeGlBackend(window_->Surface()));
        } catch (const std::exception& e) {
            // Skipping here keeps the test body from running, but TearDown still runs, possibly
            // with the window or renderer unset.
            GTEST_SKIP() << "No OpenGL 3.3 context can be created here: " << e.what();
        }
    }
    // The renderer goes first because its backend uses the window's surface. Resetting an empty
    // pointer does nothing, so this also works after a skipped setup.
    void TearDown() override {
        renderer_.reset();
        window_.reset();
        engine::Resources::SetRoot(previousRoot_);
        engine::RenderEnvironment::Reset();
    }

    engine::Image RenderShowcase() {
        // Loading is asynchronous, so half a second of frames follows to bring the scene in and
        // let its particles start.
        scenes_.LoadSceneAsync("Showcase", engine::LoadSceneMode::Single);
        Frames(30, 1.0 / 60.0);
        renderer_->RequestCapture();
        Frame(1.0 / 60.0);
        std::optional<engine::Image> image = renderer_->TakeCapture();
        EXPECT_TRUE(image.has_value());
        // A missing capture is reported above and then becomes an empty image, so callers must
        // check the size before they index into it.
        return image.value_or(engine::Image{});
    }

    engine::SceneManager scenes_{engine};
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::RenderSystem> renderer_;
    std::string previousRoot_;
};

/// Mean RGB of a horizontal band of rows [from, to).
engine::Vec3 MeanOfRows(const engine::Image& image, int from, int to) {
    engine::Vec3 sum(0.0f);
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            sum += engine::Vec3(p[0], p[1], p[2]);
        }
    }
    return sum / static_cast<float>((to - from) * image.width);
}

TEST_F(ShowcaseRenderTest, ScreenshotShowsSkyAboveGroundAndLitObjects) {
    engine::Image image = RenderShowcase();
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 180);
    EXPECT_GT(image.DistinctColors(), 200u) << "a flat or nearly flat image";
    // Counts pixels by colour, packing red, green and blue into one key and leaving alpha out.
    std::map<uint32_t, size_t> histogram;
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        ++histogram[image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16];
    size_t largest = 0;
    for (const auto& [color, count] : histogram)
        largest = std::max(largest, count);
    // A 320 × 180 image has 57600 pixels, so the most common colour must cover fewer than 43200 of
    // them.
    EXPECT_LT(largest, image.rgba.size() / 4 * 3 / 4) << "one colour covers most of the frame";
    // Starts at the first alpha byte: the captured frame must be fully opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        ASSERT_EQ(image.rgba[i], 255);

    // The top ten rows are expected to show just sky and the bottom ten just ground.
    engine::Vec3 sky = MeanOfRows(image, 0, 10);
    engine::Vec3 ground = MeanOfRows(image, 170, 180);
    EXPECT_GT(sky.b, sky.r) << "the sky is blue";
    EXPECT_GT(ground.g, ground.b) << "the ground is green";
    EXPECT_GT(renderer_->Stats().drawCalls, renderer_->Stats().batches)
        << "the shadow pass draws the casters again";
    EXPECT_GT(renderer_->Stats().particles, 0u);

    auto path = std::filesystem::temp_directory_path() / "bowhold-showcase-test.png";
    image.WritePng(path.string());
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::filesystem::remove(path);
}

TEST_F(ShowcaseRenderTest, ShadowsDarkenTheGroundBesideTheObjects) {
    engine::Image lit = RenderShowcase();
    // Only the shadows are switched off; the loaded scene carries on, so the second picture
    // differs from the first by one frame of motion and the missing shadows.
    for (engine::Light* light : engine::Light::Enabled())
        light->shadows = engine::LightShadows::None;
    renderer_->RequestCapture();
    Frame(1.0 / 60.0);
    engine::Image unshadowed = renderer_->TakeCapture().value_or(engine::Image{});
    ASSERT_EQ(unshadowed.rgba.size(), lit.rgba.size());
    size_t darker = 0;
    for (size_t i = 0; i < lit.rgba.size(); i += 4) {
        // Green alone stands for brightness. The bytes are promoted to int, so adding 20 cannot
        // wrap, and the margin keeps slight changes between the frames from counting.
        if (lit.rgba[i + 1] + 20 < unshadowed.rgba[i + 1])
            ++darker;
    }
    // For 57600 pixels the limit is 288. If both captures came back empty, 0 > 0 would fail here
    // too.
    EXPECT_GT(darker, lit.rgba.size() / 4 / 200) << "under 0.5% of the pixels are in shadow";
}

}  // namespace
