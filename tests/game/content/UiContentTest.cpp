/*
 * Checks the shipped UI in two ways. UiTemplatesTest builds templates and the game scene detached
 * and reads their links, colours, sorting order and click settings; UiInGameTest runs the program
 * and opens a pop-up in the loaded game scene. The first group needs the program's component types
 * registered before a template is built, the second waits for the game scene before it uses the UI
 * builder.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../ProgramTest.h"
#include "ShippedTemplates.h"
#include "app/Program.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/ui/Faders.h"
#include "framework/corvane/ui/InfoPopUp.h"
#include "framework/corvane/ui/UiBackground.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "framework/corvane/ui/UiRoot.h"

namespace {

// The base constructor has already set the asset root and registered the battle components; the
// program's types come on top here, before a test body can build a template.
class UiTemplatesTest : public contenttest::ShippedTemplatesTest {
protected:
    UiTemplatesTest() { app::RegisterProgram(); }
};

TEST_F(UiTemplatesTest, TheBackgroundDarkensTheWholeScreenAndTakesClicks) {
    engine::GameObject& back = Build("UI/Background");
    auto* background = back.GetComponent<corvane::ui::UiBackground>();
    ASSERT_NE(background, nullptr);
    // The links must lead to the components on this same object, not merely be set.
    EXPECT_EQ(background->button.Get(), back.GetComponent<engine::Button>());
    ASSERT_EQ(background->image.Get(), back.GetComponent<engine::UiImage>());
    EXPECT_EQ(background->image->color, engine::Vec4(0, 0, 0, 0.6f));
    EXPECT_TRUE(background->image->raycastTarget);
}

TEST_F(UiTemplatesTest, TheInfoPopUpIsAPopUpThatLetsClicksThrough) {
    engine::GameObject& root = Build("UI/InfoPopUp");
    auto* popUp = root.GetComponent<corvane::ui::InfoPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->IsPopup());
    EXPECT_FALSE(root.ActiveSelf()) << "inactive until shown";
    ASSERT_TRUE(popUp->text);
    auto* fader = root.GetComponent<corvane::ui::BumpCrossFader>();
    ASSERT_NE(fader, nullptr);
    ASSERT_TRUE(fader->cg);
    EXPECT_FALSE(fader->cg->blocksRaycasts);
}

TEST_F(UiTemplatesTest, TheGameSceneHasOneLocalRootAboveTheJoystick) {
    auto roots = engine::Resources::LoadScene("Game")->Build(world);
    std::vector<corvane::ui::UiRoot*> uiRoots;
    // Compared with the UI root's canvas after the loop, so the two roots may come in either order
    // in the scene.
    int joystickOrder = 0;
    for (const auto& root : roots) {
        for (auto* found : root->GetComponentsInChildren<corvane::ui::UiRoot>(true))
            uiRoots.push_back(found);
        if (root->GetName() == "Joystick Canvas")
            joystickOrder = root->GetComponent<engine::Canvas>()->sortingOrder;
    }
    ASSERT_EQ(uiRoots.size(), 1u);
    const corvane::ui::UiRoot& ui = *uiRoots.front();
    EXPECT_EQ(ui.type, corvane::ui::UiRootType::Local);
    EXPECT_EQ(ui.windowsParent->GetGameObject().GetName(), "Windows");
    EXPECT_EQ(ui.popUpsParent->GetGameObject().GetName(), "PopUps");
    EXPECT_TRUE(engine::Resources::Exists(ui.back));
    auto* canvas = ui.GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->referenceResolution, engine::Vec2(1280, 720));
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 0.5f);
    EXPECT_GT(canvas->sortingOrder, joystickOrder);
}

class UiInGameTest : public gametest::ProgramTest {};

TEST_F(UiInGameTest, AnInfoPopUpOpensInTheGameSceneAndGoesByItself) {
    // The assert ends the test if the scene doesn't load within the limit of 600, so nothing below
    // runs without it.
    ASSERT_TRUE(host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600));
    auto builder = host_->AppContainer()->Resolve<corvane::ui::UiBuilder>();
    corvane::ui::InfoPopUp& popUp = builder->ShowInfoPopUp("Welcome to the castle");
    // Taken while the pop-up is alive: once it has closed itself, the reference popUp must not be
    // touched, and the handle is what can still tell that it is gone.
    engine::Handle<corvane::ui::InfoPopUp> handle(&popUp);
    EXPECT_EQ(popUp.GetTransform().GetParent()->GetGameObject().GetName(), "PopUps");
    EXPECT_EQ(popUp.text->GetText(), "Welcome to the castle");
    EXPECT_TRUE(builder->IsAnyWindowsOpened());
    EXPECT_TRUE(host_->RunUntil([&] { return !handle.IsAlive(); }, 4 * 60));
    EXPECT_EQ(builder->FindWindow<corvane::ui::InfoPopUp>(), nullptr)
        << "gone from the open windows (the home window stays)";
}

}  // namespace
