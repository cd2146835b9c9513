/*
 * Serves headless runs: Draw only remembers the frame's clear colour and leaves the stats
 * untouched, and ReadPixels fills an image of the fixed size with that colour, or opaque black
 * before the first Draw.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

class NullBackend : public RenderBackend {
public:
    NullBackend(int width, int height) : size_(width, height) {}
    glm::ivec2 DrawableSize() const override { return size_; }
    void Draw(const RenderFrame& frame, RenderStats&) override { clear_ = frame.clearColor; }
    Image ReadPixels() override;
    void Present() override {}
    bool DrawsPixels() const override { return false; }

private:
    glm::ivec2 size_;
    Vec4 clear_{0.0f, 0.0f, 0.0f, 1.0f};
};

Image NullBackend::ReadPixels() {
    Image image{size_.x, size_.y, {}};
    image.rgba.resize(static_cast<size_t>(size_.x) * size_.y * 4);
    for (size_t i = 0; i < image.rgba.size(); ++i) {
        // Bytes run R, G, B, A, so i % 4 picks the channel; alpha is forced to opaque. A channel
        // of 0.5 becomes 127.5 and rounds to 128.
        float c = i % 4 == 3 ? 1.0f : clear_[static_cast<int>(i % 4)];
        image.rgba[i] = static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    }
    return image;
}

}  // namespace

std::unique_ptr<RenderBackend> MakeNullBackend(int width, int height) {
    return std::make_unique<NullBackend>(width, height);
}

}  // namespace engine
