/*
 * Shows info pop-ups through the fixture's builder and checks their text, place and lifetime. The
 * constructor writes the pop-up template into the fixture's resource folder before a test body
 * asks for a pop-up. Objects marked for destruction stay until a frame passes, so the tests step
 * frames before looking at what is gone.
 */
#include "framework/corvane/ui/InfoPopUp.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using corvane::ui::InfoPopUp;

class InfoPopUpTest : public UiTest {
protected:
    InfoPopUpTest() {
        WriteResource("UI/InfoPopUp", R"({"name": "InfoPopUp", "active": false,
            "components": [{"type": "InfoPopUp", "fields": {"text": {"ref": "label"}, "lifetime": 1}}],
            "children": [{"name": "Label", "components": [{"type": "Text", "id": "label"}]}]})");
    }
};

TEST_F(InfoPopUpTest, ShowsItsTextAsAPopUpAndClosesAfterItsLifetime) {
    InfoPopUp& popUp = builder->ShowInfoPopUp("Not enough coins");
    // The reference must not be used once the object is destroyed; the handle can still be asked.
    // The template's lifetime of 1 has to end between 45 and 55 frames.
    engine::Handle<InfoPopUp> handle(&popUp);
    EXPECT_EQ(popUp.text->GetText(), "Not enough coins");
    EXPECT_EQ(ChildrenOf("PopUps"), std::vector<engine::GameObject*>{&popUp.GetGameObject()});
    Frames(45);
    EXPECT_TRUE(handle.IsAlive());
    Frames(10);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(builder->CurrentWindows().empty());
}

TEST_F(InfoPopUpTest, ASecondPopUpWithTheSameTextGoesAtOnce) {
    InfoPopUp& first = builder->ShowInfoPopUp("Saved");
    InfoPopUp& same = builder->ShowInfoPopUp("Saved");
    InfoPopUp& other = builder->ShowInfoPopUp("Level 3");
    EXPECT_TRUE(same.GetGameObject().IsDestroying());
    EXPECT_FALSE(first.GetGameObject().IsDestroying());
    EXPECT_FALSE(other.GetGameObject().IsDestroying());
    Frame();
    EXPECT_EQ(ChildrenOf("PopUps"),
              (std::vector<engine::GameObject*>{&first.GetGameObject(), &other.GetGameObject()}));
}

}  // namespace
}  // namespace uitest
