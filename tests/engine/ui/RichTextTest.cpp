/*
 * Checks rich text on its way from markup to pixels: tagged strings become styled runs, colour
 * strings become RGBA vectors, and whole labels become bitmaps. The parser tests compare against
 * literal runs over a white base colour. The bitmap tests compare labels with one another instead,
 * so no glyph size is written down here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Bitmap.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace {

using engine::TextRun;
using engine::Vec4;

const Vec4 kBase{1, 1, 1, 1};
const Vec4 kRed{1, 0, 0, 1};
const Vec4 kGreen{0, 0.5f, 0, 1};

TEST(RichTextTest, ColourTagsSplitTextIntoRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Unknown or unmatched tags stay in the text as written, an unclosed tag lasts to the end, and
    // an empty one yields no run. Neighbours of equal style merge, so "a" and "b" in the last case
    // come back as one red run.
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"<color=red>Error</color> at 3", {{"Error", kRed}, {" at 3", kBase}}},
        {"<color=#00ff0080>x</color>", {{"x", {0, 1, 0, 128 / 255.0f}}}},
        {"<color=#FF0000>a<color=green>b</color>c</color>d",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}}},
        {"<color=\"red\">q</color>", {{"q", kRed}}},
        {"<b>bold</b> <i>it</i>",
         {{"bold", kBase, true, false}, {" ", kBase}, {"it", kBase, false, true}}},
        {"open <color=red>to the end", {{"open ", kBase}, {"to the end", kRed}}},
        {"a < b > c", {{"a < b > c", kBase}}},
        {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", kBase}}},
        {"stray </color> tag", {{"stray </color> tag", kBase}}},
        {"<color=red></color>", {}},
        {"<color=red>a</color><color=#ff0000ff>b</color>", {{"ab", kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::ParseRichText(c.text, kBase), c.runs);
    }
}

TEST(RichTextTest, ColoursParseFromHexAndNames) {
    // Each hex pair is divided by 255, so 0x10 gives 16 / 255, and alpha is 1 when six digits are
    // given.
    EXPECT_EQ(engine::ParseColour("#102030"), Vec4(16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1));
    EXPECT_EQ(engine::ParseColour("yellow"), Vec4(1, 0.92f, 0.016f, 1));
    EXPECT_FALSE(engine::ParseColour("#12345"));
    EXPECT_FALSE(engine::ParseColour("#gg0000"));
    EXPECT_FALSE(engine::ParseColour("Red"));
}

TEST(RichTextTest, InvisibleRunKeepsItsWidthWhenRasterised) {
    engine::Text visible, hidden;
    visible.SetText("a.b");
    hidden.SetText("a<color=#00000000>.</color>b");
    auto shown = visible.Rasterize(1.0f);
    auto masked = hidden.Rasterize(1.0f);
    EXPECT_EQ(masked->width, shown->width);
    EXPECT_EQ(masked->height, shown->height);
    EXPECT_NE(masked->rgba, shown->rgba) << "the dot is not drawn";
    EXPECT_EQ(visible.Rasterize(1.0f), shown) << "unchanged labels reuse their bitmap";
    engine::Text twoLines;
    twoLines.SetText("a.b\n<color=red>a</color>");
    EXPECT_EQ(twoLines.Rasterize(1.0f)->height, 2 * shown->height);
    EXPECT_EQ(twoLines.Rasterize(1.0f)->width, shown->width);
    // The size is written straight to the field with no new SetText, so Rasterize itself has to
    // notice that the kept bitmap is out of date.
    visible.fontSize = 64;
    EXPECT_GT(visible.Rasterize(1.0f)->width, shown->width);
}

TEST(RichTextTest, MissingFontIsAnAssetError) {
    engine::Text label;
    label.font = "/nonexistent/font.ttf";
    label.SetText("x");
    EXPECT_THROW(label.Rasterize(1.0f), engine::UiAssetError);
}

}  // namespace
