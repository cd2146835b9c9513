#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Bitmap.h"
#include "engine/ui/RichText.h"

namespace engine {

/// A TrueType font at one pixel size (SDL2_ttf), shared by every label using that file and
/// size. Main thread only.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// DejaVu Sans from the system's fonts.
    static const std::string& DefaultPath();
    /// Loaded once while anyone holds it; throws `UiAssetError`.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize);

    int PixelSize() const { return size_; }
    /// Distance between baselines, pixels.
    int LineSkip() const;
    /// Width of one line of a run, pixels.
    int Width(const TextRun& run) const;
    /// Draws the runs ("\n" breaks lines) into a bitmap just large enough; `align` places
    /// each line: 0 left, 1 centre, 2 right. A run with alpha 0 draws nothing but keeps its
    /// width.
    Bitmap Rasterize(const std::vector<TextRun>& runs, int align) const;

private:
    struct Library;
    Font(std::shared_ptr<Library> library, void* font, int size);
    void ApplyStyle(const TextRun& run) const;
    void DrawRun(Bitmap& target, const TextRun& run, int x, int y) const;

    std::shared_ptr<Library> library_;
    void* font_;
    int size_;
};

}  // namespace engine
