/*
 * Checks the arithmetic that turns anchors, pivots, sizes and canvas scale into screen rectangles,
 * and the triangles a partly filled image is drawn with. The fixture makes one canvas at one unit
 * per pixel, and tests that need scaling switch its mode themselves. Placement is worked out when
 * asked for, so a test can change the screen size or a transform and measure the same element
 * again. The fill test needs no canvas and calls the geometry builder directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ManualEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiImage.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Supplies the canvas and a factory for elements. The screen size is global, so the destructor
// puts it back, and each test sets the size it relies on.
class UiLayoutTest : public enginetest::ManualEngineTest {
protected:
    UiLayoutTest() {
        canvasObject = world.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    }
    ~UiLayoutTest() override { engine::Screen::SetSize(1280, 720); }

    // Anchors are fractions of the parent's rectangle. The size is added to the span between them,
    // so it is the whole size where the anchors coincide and a margin where they stretch. The
    // position moves the pivot from its anchored place.
    engine::RectTransform* Element(engine::GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                                   Vec2 pivot, Vec2 sizeDelta, Vec2 position) {
        auto* object = world.CreateObject("Element", &parent->GetTransform());
        auto* rt = object->AddComponent<engine::RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = sizeDelta;
        rt->anchoredPosition = position;
        return rt;
    }

    static void ExpectRect(const Rect& actual, const Rect& expected) {
        EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
        EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
        EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f);
        EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f);
    }

    engine::GameObject* canvasObject;
    engine::Canvas* canvas;
};

// One element's settings with the rectangle expected on each screen. The rectangles are given as
// lower left corner and size, in pixels.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Rect small;  // on 800 × 600
    Rect large;  // on 1920 × 1080
};

TEST_F(UiLayoutTest, AnchorsPivotAndSizePlaceRectanglesOnTwoScreens) {
    // Two cases worked through on 800 × 600. Stretched with margins: the anchors span 800 × 600,
    // the size delta makes that 780 × 560, and the central pivot splits the rest into 10 and 20 on
    // each side. Top right: the pivot lands at {790, 590}, so the lower left corner is at {730,
    // 560}.
    const LayoutCase cases[] = {
        {"centred fixed",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {{350, 275}, {100, 50}},
         {{910, 515}, {100, 50}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         {{10, 20}, {780, 560}},
         {{10, 20}, {1900, 1040}}},
        {"bottom left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {60, 30},
         {5, 7},
         {{5, 7}, {60, 30}},
         {{5, 7}, {60, 30}}},
        {"top right, pivot top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {60, 30},
         {-10, -10},
         {{730, 560}, {60, 30}},
         {{1850, 1040}, {60, 30}}},
        {"top bar stretched horizontally",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 80},
         {0, 0},
         {{0, 520}, {800, 80}},
         {{0, 1000}, {1920, 80}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt =
            Element(canvasObject, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.position);
        engine::Screen::SetSize(800, 600);
        ExpectRect(rt->Placement().ScreenRect(), c.small);
        // The element stays as it is; the second measurement has to pick up the new screen size by
        // itself.
        engine::Screen::SetSize(1920, 1080);
        ExpectRect(rt->Placement().ScreenRect(), c.large);
    }
}

TEST_F(UiLayoutTest, ChildrenLayOutInTheirParentAndFollowTheTransform) {
    engine::Screen::SetSize(800, 600);
    auto* panel = Element(canvasObject, {0, 0}, {0, 0}, {0, 0}, {200, 100}, {100, 100});
    // Anchored to the left half of the panel at full height, with no size of its own: 100 × 100 at
    // the panel's corner.
    auto* fill = Element(&panel->GetGameObject(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0});
    ExpectRect(fill->Placement().ScreenRect(), {{100, 100}, {100, 100}});

    // The transform's local offset moves, its scale scales about the pivot.
    panel->GetTransform().SetLocalPosition({0, -50, 0});
    panel->GetTransform().SetLocalScale({2, 2, 1});
    // The panel's pivot is its lower left corner, which moves from {100, 100} to {100, 50} and
    // stays put under the scale, while the fill doubles to 200 × 200.
    ExpectRect(fill->Placement().ScreenRect(), {{100, 50}, {200, 200}});

    Vec2 local;
    // The way back undoes offset and scale: (300 - 100) / 2 = 100 and (250 - 50) / 2 = 100,
    // measured from the fill's pivot.
    ASSERT_TRUE(fill->ScreenPointToLocal({300, 250}, local));
    EXPECT_NEAR(local.x, 100.0f, 1e-3f);
    EXPECT_NEAR(local.y, 100.0f, 1e-3f);
}

TEST_F(UiLayoutTest, PivotMovesOntoAScreenPointInsideAScaledParent) {
    engine::Screen::SetSize(800, 600);
    canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    // 800 / 400 and 600 / 300 are both 2, so the canvas scale is 2 however width and height are
    // weighted.
    canvas->referenceResolution = {400, 300};
    auto* parent =
        Element(canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {30, 0});
    auto* window = Element(&parent->GetGameObject(), {0, 1}, {0, 1}, {0.5f, 0}, {40, 20}, {0, 0});
    // The window has an offset of its own besides its anchors, so the move has to allow for that
    // as well as for the parent and the scale.
    window->GetTransform().SetLocalPosition({5, 5, 0});
    ASSERT_TRUE(window->MovePivotToScreenPoint({123, 456}));
    // Local coordinates start at the pivot, so {0, 0} is the point that was moved.
    const Vec2 pivot = window->Placement().LocalToScreen({0, 0});
    EXPECT_NEAR(pivot.x, 123.0f, 1e-3f);
    EXPECT_NEAR(pivot.y, 456.0f, 1e-3f);
}

TEST_F(UiLayoutTest, SizeWithCurrentAnchorsSetsTheResultingWidth) {
    engine::Screen::SetSize(800, 600);
    auto* body = Element(canvasObject, {0, 0}, {0, 0}, {0, 0}, {400, 20}, {0, 0});
    auto* bar = Element(&body->GetGameObject(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0});
    // Axis 0 is the width. The anchors already span half of 400, so the size delta must become 28
    // - 200 = -172 for the result to be 28. The height stays at the parent's 20.
    bar->SetSizeWithCurrentAnchors(0, 28.0f);
    EXPECT_NEAR(bar->GetRect().size.x, 28.0f, 1e-4f);
    EXPECT_NEAR(bar->GetRect().size.y, 20.0f, 1e-4f);
}

TEST_F(UiLayoutTest, CanvasScalesFromItsReferenceResolution) {
    struct Case {
        Vec2 reference;
        float match;
        Vec2 screen;
        float scale;
    };
    // A match of 0 uses the width ratio and 1 the height ratio. Between them the blend is
    // geometric: ratios of 2 and 1 at 0.5 give the square root of 2, not 1.5.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, {1080, 1920}, 1.0f},
        {{1080, 1920}, 0.0f, {540, 960}, 0.5f},
        {{1080, 1920}, 0.0f, {2160, 1920}, 2.0f},
        {{1080, 1920}, 1.0f, {2160, 1920}, 1.0f},
        {{1080, 1920}, 0.5f, {2160, 1920}, std::sqrt(2.0f)},
        {{800, 600}, 0.5f, {1600, 1200}, 2.0f},
    };
    canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    for (const Case& c : cases) {
        canvas->referenceResolution = c.reference;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactorFor(c.screen), c.scale, 1e-4f);
    }

    // A full-screen element always covers the screen; a fixed one grows with the scale.
    canvas->referenceResolution = {800, 600};
    canvas->matchWidthOrHeight = 0.0f;
    engine::Screen::SetSize(1600, 1200);
    auto* full = Element(canvasObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* box = Element(canvasObject, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {10, 10});
    ExpectRect(full->Placement().ScreenRect(), {{0, 0}, {1600, 1200}});
    // The scale is 1600 / 800 = 2, so the offset of 10 becomes 20 and the size of 100 becomes 200.
    // The full element keeps a local width of 800 units.
    ExpectRect(box->Placement().ScreenRect(), {{20, 20}, {200, 200}});
    EXPECT_NEAR(full->GetRect().size.x, 800.0f, 1e-3f);
}

TEST(ImageFillTest, FilledGeometryCoversTheFilledPart) {
    struct Case {
        engine::FillMethod method;
        int origin;
        float amount;
        Rect bounds;
    };
    // Origin 0 fills from the left or the bottom, 1 from the right or the top. A quarter of 100
    // from the right therefore starts at 75.
    const Case cases[] = {
        {engine::FillMethod::Horizontal, 0, 0.25f, {{0, 0}, {25, 50}}},
        {engine::FillMethod::Horizontal, 1, 0.25f, {{75, 0}, {25, 50}}},
        {engine::FillMethod::Vertical, 0, 0.5f, {{0, 0}, {100, 25}}},
        {engine::FillMethod::Vertical, 1, 0.5f, {{0, 25}, {100, 25}}},
    };
    const Rect rect{{0, 0}, {100, 50}};
    for (const Case& c : cases) {
        engine::UiImage image;
        image.type = engine::ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(c.amount);
        const auto vertices = image.BuildGeometry(rect);
        ASSERT_EQ(vertices.size(), 6u);
        // The bounds start inside out, so the first vertex replaces both corners.
        Vec2 lo(1e9f), hi(-1e9f);
        for (const auto& v : vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        EXPECT_EQ(lo, c.bounds.min);
        EXPECT_EQ(hi - lo, c.bounds.size);
    }

    engine::UiImage radial;
    radial.type = engine::ImageType::Filled;
    radial.fillMethod = engine::FillMethod::Radial360;
    radial.SetFillAmount(0.5f);
    float area = 0.0f;
    const auto fan = radial.BuildGeometry({{0, 0}, {100, 100}});
    // Written as i + 2 < size because subtracting from an unsigned size would wrap round for an
    // empty list.
    for (size_t i = 0; i + 2 < fan.size(); i += 3) {
        const Vec2 a = fan[i + 1].position - fan[i].position,
                   b = fan[i + 2].position - fan[i].position;
        // Half the cross product of two edges is a triangle's area. Its absolute value is summed
        // so that the winding does not matter; half of 100 × 100 should come to about 5000.
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    EXPECT_NEAR(area, 5000.0f, 150.0f);

    // A negative amount counts as empty and leaves no vertices.
    radial.SetFillAmount(-1.0f);
    EXPECT_TRUE(radial.BuildGeometry({{0, 0}, {100, 100}}).empty());
}

}  // namespace
