/*
 * Checks that a UI image finds its sprite as a PNG under the resource root, keeps the pixels
 * unchanged and shares one bitmap with other images of the same path. The fixture writes the file
 * and swaps the global root around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/UiImage.h"

namespace {

/// A resource root in a temporary folder holding "UI/Checker.png" (2 × 1: red, then blue).
class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() {
        root_ = std::filesystem::temp_directory_path() / "bowhold-sprite-test";
        std::filesystem::create_directories(root_ / "UI");
        engine::Image png{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
        png.WritePng((root_ / "UI/Checker.png").string());
        previous_ = engine::Resources::Root();
        engine::Resources::SetRoot(root_.string());
    }
    ~SpriteTest() override {
        // The root goes back before the folder is deleted, so it does not name a folder that is
        // gone.
        engine::Resources::SetRoot(previous_);
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path root_;
    std::string previous_;
};

TEST_F(SpriteTest, ImagesLoadTheirSpriteOnceByResourcePath) {
    engine::UiImage image, other;
    EXPECT_EQ(image.SpriteBitmap(), nullptr) << "plain colour";
    image.SetSprite("UI/Checker");
    other.SetSprite("UI/Checker");
    auto bitmap = image.SpriteBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 2);
    EXPECT_EQ(bitmap->height, 1);
    EXPECT_EQ(bitmap->rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    EXPECT_EQ(other.SpriteBitmap(), bitmap) << "shared while held";

    // Setting a path without a file is accepted; the error comes when the bitmap is asked for.
    image.SetSprite("UI/Missing");
    EXPECT_THROW(image.SpriteBitmap(), engine::UiAssetError);
}

}  // namespace
