/*
 * Opens fonts through SDL_ttf and draws styled text runs into a bitmap. `Load` shares one font per
 * path and size while someone holds it. `Rasterize` splits the runs into lines, measures them,
 * then draws each piece at its aligned position. Bold and italic are state of the native font, so
 * measuring and drawing both set the style first.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace engine {

// Each font holds a shared reference to this, so SDL_ttf starts with the first font and quits
// after the last.
struct Font::Library {
    Library() {
        if (TTF_Init() != 0)
            throw UiAssetError(std::string("TTF_Init failed: ") + TTF_GetError());
    }
    ~Library() { TTF_Quit(); }
};

namespace {

TTF_Font* Native(void* font) {
    return static_cast<TTF_Font*>(font);
}

struct Line {
    std::vector<TextRun> pieces;
    int width = 0;
};

// The text "a\nb" puts "a" on the current line and "b" on a new one, where the next run continues.
// A trailing newline leaves an empty last line, and no runs at all still give one line.
std::vector<Line> SplitLines(const std::vector<TextRun>& runs) {
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        size_t start = 0;
        while (true) {
            const size_t nl = run.text.find('\n', start);
            lines.back().pieces.push_back(
                {run.text.substr(start, nl - start), run.color, run.bold, run.italic});
            if (nl == std::string::npos)
                break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    return lines;
}

// Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1 stays 255.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Clips at the right and bottom only, so `x0` and `y0` must not be negative.
void Blit(Bitmap& target, SDL_Surface* source, int x0, int y0) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr)
        return;
    for (int y = 0; y < rgba->h && y0 + y < target.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w && x0 + x < target.width; ++x) {
            uint8_t* dst = &target.rgba[(static_cast<size_t>(y0 + y) * target.width + x0 + x) * 4];
            const uint8_t* src = row + x * 4;
            // The more opaque pixel wins whole, without blending, so the transparent margin of one
            // piece does not erase a neighbour it overlaps.
            if (src[3] >= dst[3])
                std::copy(src, src + 4, dst);
        }
    }
    SDL_FreeSurface(rgba);
}

}  // namespace

Font::Font(std::shared_ptr<Library> library, void* font, int size)
    : library_(std::move(library)), font_(font), size_(size) {}

Font::~Font() {
    // Runs before `library_` is released, so the font closes while SDL_ttf is still initialised.
    TTF_CloseFont(Native(font_));
}

const std::string& Font::DefaultPath() {
    static const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize) {
    static std::weak_ptr<Library> weakLibrary;
    static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> cache;
    // The key keeps the size as asked, while the font opens at 1 or more, so sizes 0 and 1 are
    // separate entries.
    const auto key = std::make_pair(path, pixelSize);
    if (auto alive = cache[key].lock())
        return alive;
    auto library = weakLibrary.lock();
    if (!library) {
        library = std::make_shared<Library>();
        weakLibrary = library;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), std::max(1, pixelSize));
    if (font == nullptr)
        throw UiAssetError("cannot open font '" + path + "': " + TTF_GetError());
    std::shared_ptr<Font> loaded(new Font(std::move(library), font, pixelSize));
    cache[key] = loaded;
    return loaded;
}

int Font::LineSkip() const {
    return TTF_FontLineSkip(Native(font_));
}

void Font::ApplyStyle(const TextRun& run) const {
    int style = TTF_STYLE_NORMAL;
    if (run.bold)
        style |= TTF_STYLE_BOLD;
    if (run.italic)
        style |= TTF_STYLE_ITALIC;
    // Setting a style can discard SDL_ttf's cached glyphs, so an unchanged style is left alone.
    if (TTF_GetFontStyle(Native(font_)) != style)
        TTF_SetFontStyle(Native(font_), style);
}

int Font::Width(const TextRun& run) const {
    if (run.text.empty())
        return 0;
    ApplyStyle(run);
    int w = 0, h = 0;
    TTF_SizeUTF8(Native(font_), run.text.c_str(), &w, &h);
    return w;
}

void Font::DrawRun(Bitmap& target, const TextRun& run, int x, int y) const {
    if (run.text.empty() || run.color.a <= 0.0f)
        return;
    ApplyStyle(run);
    const SDL_Color fg{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), Byte(run.color.a)};
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(Native(font_), run.text.c_str(), fg)) {
        Blit(target, surface, x, y);
        SDL_FreeSurface(surface);
    }
}

Bitmap Font::Rasterize(const std::vector<TextRun>& runs, int align) const {
    std::vector<Line> lines = SplitLines(runs);
    int width = 0;
    // All lines are measured before drawing, because centring and right alignment need the widest
    // one.
    for (Line& line : lines) {
        for (const TextRun& piece : line.pieces)
            line.width += Width(piece);
        width = std::max(width, line.width);
    }
    Bitmap bitmap;
    // At least 1 × 1, so empty text still gives a bitmap with a pixel.
    bitmap.width = std::max(width, 1);
    bitmap.height = std::max(LineSkip() * static_cast<int>(lines.size()), 1);
    bitmap.rgba.assign(static_cast<size_t>(bitmap.width) * bitmap.height * 4, 0);
    for (size_t l = 0; l < lines.size(); ++l) {
        // 0 aligns left, 1 centres, other values align right: in a width of 100, a line of 60
        // starts at 0, 20 or 40. No line exceeds `width`, so `x` never starts negative.
        int x = align == 0 ? 0 : (width - lines[l].width) / (align == 1 ? 2 : 1);
        for (const TextRun& piece : lines[l].pieces) {
            DrawRun(bitmap, piece, x, static_cast<int>(l) * LineSkip());
            x += Width(piece);
        }
    }
    return bitmap;
}

}  // namespace engine
