/*
 * Checks the fake banner strip made from the shipped template: when it is created, where it sits
 * in the UI tree and how large it is in canvas units. Show and hide go through the provider to the
 * views, which build the strip on the first show and then switch the same object on and off. The
 * last two tests destroy the UI root or the strip itself and look at what the next call does. The
 * screen size is global, so the fixture puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/corvane/advertising/providers/FakeAdProvider.h"
#include "framework/corvane/advertising/providers/FakeAdViews.h"
#include "framework/ui/UiFixture.h"
#include "tests/framework/advertising/ScriptedMediationService.h"

namespace uitest {
namespace {

using corvane::advertising::FakeAdViews;

/// The shipped banner template under the local root of a 1280 × 720 reference canvas.
class FakeBannerTest : public UiTest {
protected:
    FakeBannerTest() {
        std::ifstream shipped(std::string(BOWHOLD_ASSETS) + "/UI/FakeBanner.json");
        std::stringstream text;
        text << shipped.rdbuf();
        WriteResource("UI/FakeBanner", text.str());
        root_ = world.FindAll<corvane::ui::UiRoot>().front();
        auto* canvas = root_->GetGameObject().AddComponent<engine::Canvas>();
        canvas->referenceResolution = {1280.0f, 720.0f};
        // Width and height count equally. The sizes used below share the reference's 16:9 shape,
        // so both ratios agree: 2560 / 1280 and 1440 / 720 are each 2.
        canvas->matchWidthOrHeight = 0.5f;
        views.Inject(builder);
    }
    // The size is set through a static call and would otherwise carry over into the tests that
    // follow.
    ~FakeBannerTest() override { engine::Screen::SetSize(1280, 720); }

    corvane::ui::UiRoot* root_ = nullptr;
    FakeAdViews views;
    corvane::advertising::testing::ScriptedRetryTimer timer;
    corvane::advertising::FakeAdProvider provider{views, timer};
};

TEST_F(FakeBannerTest, ShowAndHideTurnOneLabelledStripOnTopOfTheLocalRoot) {
    EXPECT_EQ(views.BannerPanel(), nullptr) << "nothing is made before the first show";
    // Hiding before the first show must neither fail nor create a strip.
    provider.HideBanner();
    EXPECT_EQ(views.BannerPanel(), nullptr);

    provider.ShowBanner();
    engine::GameObject* panel = views.BannerPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_EQ(panel->GetTransform().GetParent(), &root_->GetTransform());
    EXPECT_EQ(root_->GetTransform().GetChild(root_->GetTransform().ChildCount() - 1),
              &panel->GetTransform())
        << "drawn over the windows";
    auto* label = panel->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Test banner");
    auto* rect = panel->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin, engine::Vec2(0.5f, 0.0f)) << "bottom centre";
    // With anchor and pivot both at the bottom centre, the strip rests on the lower edge and grows
    // upwards and evenly to both sides.
    EXPECT_EQ(rect->pivot, engine::Vec2(0.5f, 0.0f));

    provider.HideBanner();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(views.BannerVisible());
    provider.ShowBanner();
    // Comparing pointers shows that hiding deactivates the strip instead of destroying and
    // rebuilding it.
    EXPECT_EQ(views.BannerPanel(), panel) << "the same strip comes back";
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(FakeBannerTest, TheStripIsAboutThreeHundredTwentyByFiftyPointsInCanvasUnits) {
    struct Case {
        int width, height;
        float expectedWidth, expectedHeight;
    };
    // The reference screen maps a pixel to a canvas unit; twice its size halves the units.
    for (Case c : {Case{1280, 720, 320.0f, 50.0f}, Case{2560, 1440, 160.0f, 25.0f}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetSize(c.width, c.height);
        // Views that have made a strip reuse it, so each case takes new ones to have the strip
        // built at the current screen size.
        FakeAdViews fresh;
        fresh.Inject(builder);
        fresh.SetBannerVisible(true);
        ASSERT_NE(fresh.BannerPanel(), nullptr);
        const engine::Vec2 size =
            fresh.BannerPanel()->GetComponent<engine::RectTransform>()->sizeDelta;
        // The strip covers the same pixels in both cases; at 2560 × 1440 one canvas unit spans two
        // of them, which gives 320 / 2 = 160 and 50 / 2 = 25.
        EXPECT_NEAR(size.x, c.expectedWidth, 0.05f);
        EXPECT_NEAR(size.y, c.expectedHeight, 0.05f);
        world.DestroyImmediate(fresh.BannerPanel());
    }
}

TEST_F(FakeBannerTest, WithoutALocalRootShowingFailsClearlyAndHidingIsHarmless) {
    // From here on root_ points to a destroyed component and must not be used.
    world.DestroyImmediate(&root_->GetGameObject());
    EXPECT_THROW(provider.ShowBanner(), corvane::ui::UiError);
    // The failed show leaves no half-made strip behind, so the hide that follows has nothing to
    // act on.
    EXPECT_EQ(views.BannerPanel(), nullptr);
    EXPECT_NO_THROW(provider.HideBanner());
}

TEST_F(FakeBannerTest, AGoneSceneTakesTheStripAndTheNextShowMakesANewOne) {
    provider.ShowBanner();
    world.DestroyImmediate(views.BannerPanel());
    // The views have to notice that the strip was destroyed from outside; a stale pointer here
    // would make the next show switch on a dead object.
    EXPECT_EQ(views.BannerPanel(), nullptr);
    provider.ShowBanner();
    ASSERT_NE(views.BannerPanel(), nullptr);
    EXPECT_TRUE(views.BannerPanel()->ActiveSelf());
}

}  // namespace
}  // namespace uitest
