/*
 * Drives the UI with pointer events and checks which element reacts, in what state and how
 * visibly. The fixture builds a canvas with one unit per pixel, and its helpers place elements by
 * screen position even when they are nested. Each button appends its name to a shared list when
 * clicked, so an expected list reads as the sequence of winners. Some tests send presses straight
 * to the UI system, others go through a connected input system to cover that path too. The last
 * tests look at toggles, at group opacity and at fades that run over frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Vec2;

/// A canvas of 800 × 600 pixels with elements placed by their lower left corner.
class UiClickTest : public enginetest::ManualEngineTest {
protected:
    UiClickTest() {
        // The screen size is global state, so it is set before anything is laid out and put back
        // by the destructor for the tests that follow.
        engine::Screen::SetSize(800, 600);
        root = world.CreateObject("Canvas");
        root->AddComponent<engine::Canvas>()->scaleMode =
            engine::CanvasScaleMode::ConstantPixelSize;
    }
    ~UiClickTest() override { engine::Screen::SetSize(1280, 720); }

    // Places an element whose lower left corner is at min in screen pixels, whatever its parent.
    // Anchors and pivot sit at the parent's lower left corner, so the offset is min less the
    // parent's corner: a label at {110, 110} in a button at {100, 100} gets {10, 10}. This holds
    // while the canvas scale is 1 and no parent is scaled.
    engine::GameObject* Box(const char* name, engine::GameObject* parent, Vec2 min, Vec2 size,
                            bool image = true) {
        auto* object = world.CreateObject(name, &parent->GetTransform());
        auto* rt = object->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = size;
        rt->anchoredPosition = min - PlaceOf(parent);
        if (image)
            object->AddComponent<engine::UiImage>();
        return object;
    }
    // A parent without a RectTransform counts as starting at the screen's origin.
    static Vec2 PlaceOf(engine::GameObject* parent) {
        auto* rt = parent->GetComponent<engine::RectTransform>();
        return rt ? rt->Placement().ScreenRect().min : Vec2(0.0f);
    }
    // The handler keeps the bare name pointer and copies the text when it runs, so name must
    // outlive the button; the callers pass string literals.
    engine::Button* ButtonAt(const char* name, engine::GameObject* parent, Vec2 min) {
        auto* button = Box(name, parent, min, {100, 50})->AddComponent<engine::Button>();
        subscriptions.push_back(
            button->onClick.Subscribe([this, name] { clicks.push_back(name); }));
        return button;
    }
    // Press and release happen at one point with no frame between them, so the handlers have run
    // by the time this returns.
    void Click(Vec2 p) {
        ui.PointerDown(p);
        ui.PointerUp(p);
    }

    engine::UiSystem ui{world};
    engine::GameObject* root;
    std::vector<std::string> clicks;
    // Declared after clicks and therefore destroyed before it, so the subscriptions go while the
    // list their handlers write to still exists.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(UiClickTest, ClickGoesToTheTopmostElementThatTakesIt) {
    ButtonAt("below", root, {100, 100});
    ButtonAt("above", root, {150, 100});
    Click({175, 125});  // both overlap here; the later sibling is drawn on top
    Click({110, 110});
    Click({500, 500});  // nothing there
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

TEST_F(UiClickTest, HigherSortingOrderCanvasesTakeClicksFirst) {
    auto* overlay = world.CreateObject("Overlay");
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    canvas->sortingOrder = 5;
    ButtonAt("overlay", overlay, {100, 100});
    ButtonAt("base", root, {100, 100});
    Click({120, 120});
    // The overlay follows the root canvas in the scene and would win a tie, so this click reaches
    // the base button because of the lower sorting order alone.
    canvas->sortingOrder = -1;
    Click({120, 120});
    EXPECT_EQ(clicks, (std::vector<std::string>{"overlay", "base"}));
}

// Canvases list themselves when enabled; ties still go by scene order, not by when a canvas
// was enabled, and the persistent scene comes after the loaded ones.
TEST_F(UiClickTest, EqualCanvasesTakeClicksInSceneOrderWhateverTheirEnableOrder) {
    auto pixelCanvas = [&](const char* name) {
        auto* object = world.CreateObject(name);
        object->AddComponent<engine::Canvas>()->scaleMode =
            engine::CanvasScaleMode::ConstantPixelSize;
        return object;
    };
    auto* later = pixelCanvas("Later");
    auto* kept = pixelCanvas("Kept");
    // From here the order from bottom to top is root, later, kept, and the three buttons cover the
    // same spot. The clicks then go to "kept", to "later" once kept is inactive, to "later" again,
    // and to "root" once later is destroyed.
    world.DontDestroyOnLoad(kept);
    ButtonAt("later", later, {100, 100});
    ButtonAt("kept", kept, {100, 100});
    ButtonAt("root", root, {100, 100});
    Click({120, 120});
    kept->SetActive(false);
    Click({120, 120});
    root->GetComponent<engine::Canvas>()->SetEnabled(false);
    // This makes the root canvas the last one enabled. If enable order decided, the next click
    // would go to "root" instead of "later".
    root->GetComponent<engine::Canvas>()->SetEnabled(true);
    Click({120, 120});
    world.Destroy(later);
    world.ProcessDestroys();
    Click({120, 120});
    EXPECT_EQ(clicks, (std::vector<std::string>{"kept", "later", "later", "root"}));
}

TEST_F(UiClickTest, LabelOnAButtonPassesTheClickToTheButton) {
    auto* button = ButtonAt("button", root, {100, 100});
    // The label covers the whole button and has no click handler of its own, so the click has to
    // find the button through the label's parent.
    Box("label", &button->GetGameObject(), {100, 100}, {100, 50}, false)
        ->AddComponent<engine::Text>()
        ->SetText("OK");
    Click({120, 120});
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});
}

TEST_F(UiClickTest, BlockingPanelsAndGroupsStopClicks) {
    ButtonAt("button", root, {100, 100});

    // Created after the button, the panel is the later sibling and lies above it across the whole
    // screen.
    auto* panel = Box("panel", root, {0, 0}, {800, 600});
    Click({120, 120});
    EXPECT_TRUE(clicks.empty()) << "an image above the button catches the pointer";

    panel->GetComponent<engine::UiImage>()->raycastTarget = false;
    Click({120, 120});
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});

    // A non-interactable group above a second button: it catches the click and does nothing,
    // and the first button below it gets nothing either.
    clicks.clear();
    // The group has no image, so what catches the pointer here is the button inside it, not the
    // group's own area.
    auto* group = Box("group", root, {0, 0}, {800, 600}, false);
    auto* cg = group->AddComponent<engine::CanvasGroup>();
    cg->interactable = false;
    ButtonAt("grouped", group, {100, 100});
    Click({120, 120});
    EXPECT_TRUE(clicks.empty());

    // The panel stopped being a raycast target above, so once the group lets go nothing else
    // stands between the pointer and the first button.
    cg->blocksRaycasts = false;
    Click({120, 120});
    EXPECT_EQ(clicks, std::vector<std::string>{"button"}) << "the group lets the pointer through";

    clicks.clear();
    cg->blocksRaycasts = true;
    cg->interactable = true;
    Click({120, 120});
    EXPECT_EQ(clicks, std::vector<std::string>{"grouped"});
}

TEST_F(UiClickTest, PressAndReleaseMustHitTheSameHandler) {
    auto* button = ButtonAt("button", root, {100, 100});
    // One press starts on the button and ends off it, the other starts off it and ends on it.
    // Neither counts as a click.
    ui.PointerDown({120, 120});
    ui.PointerUp({400, 400});
    ui.PointerDown({400, 400});
    ui.PointerUp({120, 120});
    EXPECT_TRUE(clicks.empty());

    button->interactable = false;
    Click({120, 120});
    // Interactable again before the object is deactivated, so the second missing click can be due
    // to the inactive object alone.
    button->interactable = true;
    button->GetGameObject().SetActive(false);
    Click({120, 120});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiClickTest, ClicksArriveFromTheInputSystem) {
    engine::InputSystem input(&engine);
    ui.Connect(input);
    ButtonAt("button", root, {100, 100});
    input.PressPointer({120, 120});
    // The release is a few pixels from the press but still on the button. A click needs the same
    // handler at both ends, not the same point.
    input.ReleasePointer({125, 122});
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});
}

// Hover and press states from the input system's pointer, step by step.
TEST_F(UiClickTest, ButtonsShowHoverAndPressStates) {
    using State = engine::SelectionState;
    engine::InputSystem input(&engine);
    ui.Connect(input);
    auto* button = ButtonAt("button", root, {100, 100});
    Box("label", &button->GetGameObject(), {110, 110}, {20, 20});
    const Vec2 over{120, 120}, away{400, 400}, onLabel{115, 115};
    struct Step {
        const char* what;
        std::function<void()> act;
        State expected;
    };
    // The steps share one button and one pointer, so each starts from the state the previous one
    // left and their order cannot be changed. A held press is remembered while the pointer is
    // away: coming back shows Pressed again. A press that began elsewhere shows Highlighted on
    // arrival, since the button does not own it.
    const Step steps[] = {
        {"untouched", [] {}, State::Normal},
        {"pointer over it", [&] { input.MovePointer(over); }, State::Highlighted},
        {"over its label", [&] { input.MovePointer(onLabel); }, State::Highlighted},
        {"pressed", [&] { input.PressPointer(onLabel); }, State::Pressed},
        {"dragged away while held", [&] { input.MovePointer(away); }, State::Normal},
        {"back while held", [&] { input.MovePointer(over); }, State::Pressed},
        {"released over it", [&] { input.ReleasePointer(over); }, State::Highlighted},
        {"pointer gone", [&] { input.MovePointer(away); }, State::Normal},
        {"pressed elsewhere, moved on", [&] { input.PressPointer(away), input.MovePointer(over); },
         State::Highlighted},
        {"switched off", [&] { button->SetInteractable(false); }, State::Disabled},
        {"deactivated and back",
         [&] {
             input.ReleasePointer(over);
             button->SetInteractable(true);
             // Deactivating drops the hover. The pointer has not moved off the button, yet it
             // comes back as Normal and not Highlighted.
             button->GetGameObject().SetActive(false);
             button->GetGameObject().SetActive(true);
         },
         State::Normal},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(button->CurrentState(), step.expected) << step.what;
    }
    EXPECT_EQ(clicks, std::vector<std::string>{"button"}) << "one press and release on it";
}

/// A control that destroys its object at once from one of its pointer callbacks.
class Vanishing : public engine::Component,
                  public engine::IPointerClickHandler,
                  public engine::IPointerStateHandler {
public:
    // Name of the callback that destroys the object: "enter", "exit", "down" or "up".
    std::string on;
    // Points at a counter outside the component, because the count is read after the component is
    // gone. It must be set before a click can arrive.
    int* clicks = nullptr;

    void OnPointerClick(const engine::PointerEventData&) override { ++*clicks; }
    void OnPointerEnter() override { Vanish("enter"); }
    void OnPointerExit() override { Vanish("exit"); }
    void OnPointerDown() override { Vanish("down"); }
    void OnPointerUp() override { Vanish("up"); }

private:
    // When the name matches, this component is destroyed before the call returns, so neither this
    // method nor the callback calling it may touch a member afterwards.
    void Vanish(const char* event) {
        if (on == event)
            GetGameObject().GetWorld().DestroyImmediate(&GetGameObject());
    }
};

TEST_F(UiClickTest, AControlDestroyedByItsOwnPointerCallbackIsNotClicked) {
    // The event name is also the object's name, so a failed Find proves that the callback ran and
    // the object is gone. "enter" is covered by a bare click too, which shows that a press without
    // an earlier move still enters the control.
    for (const char* event : {"enter", "down", "up"}) {
        int clicks = 0;
        auto* control = Box(event, root, {100, 100}, {100, 50})->AddComponent<Vanishing>();
        control->on = event;
        control->clicks = &clicks;
        Click({120, 120});
        EXPECT_EQ(world.Find(event), nullptr) << event;
        EXPECT_EQ(clicks, 0) << event;
    }
}

TEST_F(UiClickTest, ToggleFlipsOnClickAndShowsItsCheckMark) {
    auto* object = Box("toggle", root, {100, 100}, {50, 50});
    auto* check =
        Box("check", object, {110, 110}, {30, 30}, false)->AddComponent<engine::UiImage>();
    // The check mark lies above the box, so it must not catch the pointer itself.
    check->raycastTarget = false;
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    // Gives a known starting state before the listener is attached: off, with the check mark to
    // follow.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> changes;
    auto sub = toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

    Click({120, 120});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->IsEnabled());
    Click({120, 120});
    toggle->SetIsOn(false);  // no change, no notice
    // Turns the toggle on without telling the listener. The list stays at the two clicks, true
    // then false, while the check mark is shown again.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(check->IsEnabled());
}

TEST_F(UiClickTest, GroupAlphaMultipliesDownTheHierarchy) {
    auto* outer = Box("outer", root, {0, 0}, {800, 600});
    outer->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* inner = Box("inner", outer, {0, 0}, {100, 100});
    inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* own = Box("own", inner, {0, 0}, {10, 10});
    auto* ignoring = own->AddComponent<engine::CanvasGroup>();
    // An alpha of -1 cannot come from a group, so a node that is never collected fails the
    // comparison.
    float innerAlpha = -1, ownAlpha = -1;
    auto collect = [&] {
        for (const auto& node : ui.Collect(engine::Screen::Size())) {
            if (node.object == inner)
                innerAlpha = node.alpha;
            if (node.object == own)
                ownAlpha = node.alpha;
        }
    };
    collect();
    EXPECT_FLOAT_EQ(innerAlpha, 0.25f);
    // The element's own group leaves its alpha alone, so it shows what it inherits: 0.5 × 0.5 =
    // 0.25. Ignoring the parent groups then leaves its own 1.
    EXPECT_FLOAT_EQ(ownAlpha, 0.25f);
    ignoring->ignoreParentGroups = true;
    collect();
    EXPECT_FLOAT_EQ(ownAlpha, 1.0f);
}

TEST_F(UiClickTest, GroupsAndImagesFadeAsOpacityTargets) {
    auto* panel = Box("panel", root, {0, 0}, {100, 100});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    auto* image = panel->GetComponent<engine::UiImage>();
    engine::Tweens::Fade(*group, 1.0f, 0.1f).SetEase(engine::Ease::Linear);
    engine::Tweens::Fade(*image, 0.0f, 0.1f).SetEase(engine::Ease::Linear);
    // Half of the 0.1 seconds, so with linear easing both fades stand at their midpoint, one
    // rising and one falling.
    Frame(0.05);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4f);
    EXPECT_TRUE(engine::Tweens::IsTweening(*group)) << "found by its target";
    // The targets go while both fades are still running, so the next frame must drop the fades
    // instead of writing to destroyed components.
    world.DestroyImmediate(panel);
    Frame(0.05);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "fades end with their target";
}

}  // namespace
