/*
 * Opens and closes windows through the builder and follows the side effects: the parent they land
 * under, the background behind them, the list of open windows, the log and the errors. Each test
 * writes its templates to the temporary resource folder, creates windows by type and then looks at
 * the scene. Closing has several stages that the tests keep apart: the builder forgets the window,
 * the background goes, and the window itself may live on while it fades out. Failed openings are
 * checked for leftovers in both the scene and the list.
 */
#include "framework/corvane/ui/UiBuilder.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/resources/ResourceError.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace uitest {
namespace {

using corvane::ui::UiBackground;
using corvane::ui::UiError;
using corvane::ui::UiRootType;

class UiBuilderTest : public UiTest {
protected:
    /// The message of the `UiError` that `action` throws; fails the test if none.
    template <typename F>
    static std::string UiErrorOf(F&& action) {
        // Only UiError is caught. Another kind of exception leaves the helper and reaches the
        // caller, so a wrong error type is not taken for a missing one.
        try {
            action();
        } catch (const UiError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no UiError";
        return {};
    }

    // Returns the first background among the objects, or null if there is none; one test expects
    // the null.
    static UiBackground* BackgroundOf(const std::vector<engine::GameObject*>& objects) {
        for (engine::GameObject* object : objects) {
            if (auto* back = object->GetComponent<UiBackground>())
                return back;
        }
        return nullptr;
    }
};

TEST_F(UiBuilderTest, OpensInjectedWindowsUnderTheWindowsParentLoadingTheTemplateOnce) {
    WriteWindow("PlainWindow");
    PlainWindow& first = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    PlainWindow& second = builder->CreateWindow<PlainWindow>(UiRootType::Local);

    // Two windows but one load message: the second window is built from the template kept after
    // the first. LogCount compares whole messages, so the text must match exactly.
    EXPECT_EQ(LogCount(engine::LogLevel::Info, "loading UI/PlainWindow"), 1u);
    EXPECT_EQ(ChildrenOf("Windows"),
              (std::vector<engine::GameObject*>{&first.GetGameObject(), &second.GetGameObject()}));
    for (PlainWindow* window : {&first, &second}) {
        // Each window has its own journal, so one opening is counted per window and not two
        // together.
        EXPECT_TRUE(window->journal->injectedBeforeAwake);
        EXPECT_TRUE(window->GetGameObject().ActiveSelf());
        EXPECT_EQ(window->journal->opened, 1);
    }
    EXPECT_EQ(builder->CurrentWindows(), (std::vector<corvane::ui::Window*>{&first, &second}));
    EXPECT_TRUE(builder->IsAnyWindowsOpened());
}

TEST_F(UiBuilderTest, TheModuleBindsOneBuilderAlsoAsTheWindowsChecker) {
    // The cast is made before comparing because a base class part may have another address than
    // the whole object. Equal pointers mean that both bindings lead to one instance.
    EXPECT_EQ(container.Resolve<corvane::ui::IWindowsChecker>().get(),
              static_cast<corvane::ui::IWindowsChecker*>(builder.get()));
    EXPECT_FALSE(builder->IsAnyWindowsOpened());
}

TEST_F(UiBuilderTest, PopUpsGoUnderThePopUpsParent) {
    // The window's own IsPopup decides the parent; the caller passes nothing about it.
    WriteWindow("PlainWindow", R"({"isPopup": true})");
    PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    EXPECT_EQ(ChildrenOf("PopUps"), std::vector<engine::GameObject*>{&window.GetGameObject()});
    EXPECT_TRUE(ChildrenOf("Windows").empty());
}

TEST_F(UiBuilderTest, OneBackgroundRightBehindTheWindowGoneWhenClosingStarts) {
    struct Case {
        const char* name;
        bool showBackground;
        bool withBackground;
    };
    const Case cases[] = {
        {"asked by the caller", false, true},
        {"asked by the template", true, false},
        {"asked by both", true, true},
    };
    WriteWindow("OtherWindow");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The template cache is static and WriteWindow clears only the resource cache. Without
        // this line the later rounds would open the template written for the first one.
        corvane::ui::UiBuilder::ClearTemplateCache();
        // A slow fader, so the fade-out outlasts the background.
        WriteWindow(
            "PlainWindow",
            std::string(R"({"showBackground": )") + (c.showBackground ? "true" : "false") + "}",
            R"({"type": "BottomUpFader", "fields": {"duration": 0.2, "delta": 50}},)");
        OtherWindow& below = builder->CreateWindow<OtherWindow>(UiRootType::Local);
        PlainWindow& window =
            builder->CreateWindow<PlainWindow>(UiRootType::Local, nullptr, c.withBackground);

        const auto children = ChildrenOf("Windows");
        // Two windows and one background, also when both the caller and the template ask for it.
        // The indexing below relies on this size, so a mismatch stops the test.
        ASSERT_EQ(children.size(), 3u);
        EXPECT_EQ(children[0], &below.GetGameObject());
        EXPECT_NE(children[1]->GetComponent<UiBackground>(), nullptr);
        EXPECT_EQ(children[2], &window.GetGameObject());

        // The background is destroyed before the window, so a handle is used to ask about it
        // afterwards.
        engine::Handle<UiBackground> back = children[1]->GetComponent<UiBackground>();
        bool backGoingAtClosing = false;
        // Closing is raised inside Close, so the listener sees the state at that moment: the
        // background is already marked for destruction, though it is not gone until the next
        // frame.
        engine::Subscription s = window.Closing.Subscribe(
            [&] { backGoingAtClosing = back->GetGameObject().IsDestroying(); });
        window.Close();
        EXPECT_TRUE(backGoingAtClosing);
        Frame();
        EXPECT_FALSE(back.IsAlive());
        EXPECT_TRUE(window.GetGameObject().ActiveInHierarchy()) << "still fading out";

        // The lower window has to go too, or the next round would find an extra child. The 15
        // frames also outlast the 0.2 fade of the other window.
        below.Close();
        Frames(15);
        EXPECT_TRUE(ChildrenOf("Windows").empty());
    }
}

TEST_F(UiBuilderTest, WithoutBackgroundNoneIsSpawned) {
    WriteWindow("PlainWindow");
    builder->CreateWindow<PlainWindow>(UiRootType::Local);
    EXPECT_EQ(BackgroundOf(ChildrenOf("Windows")), nullptr);
}

TEST_F(UiBuilderTest, BackgroundClicksAndTransparencyFollowTheWindow) {
    struct Case {
        const char* fields;
        bool closesOnClick;
        float alpha;
    };
    // The alpha of 0.6 is the one in the fixture's background template; transparentBack brings it
    // down to 0 for this window.
    const Case cases[] = {
        {R"({"closeOnBackgroundClick": true})", true, 0.6f},
        {R"({"transparentBack": true})", false, 0.0f},
        {R"({})", false, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        corvane::ui::UiBuilder::ClearTemplateCache();
        WriteWindow("PlainWindow", c.fields);
        PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local, nullptr, true);
        UiBackground* back = BackgroundOf(ChildrenOf("Windows"));
        ASSERT_NE(back, nullptr);
        EXPECT_FLOAT_EQ(back->GetComponent<engine::UiImage>()->color.a, c.alpha);

        auto* button = back->GetComponent<engine::Button>();
        // The second click must not start closing again, so beforeClosing stays at 1. The
        // background records the click even when its window does not close on it.
        button->OnPointerClick({});
        button->OnPointerClick({});
        EXPECT_EQ(window.IsClosing(), c.closesOnClick);
        EXPECT_EQ(window.journal->beforeClosing, c.closesOnClick ? 1 : 0);
        EXPECT_TRUE(back->clicked);
        // In the first case the window is already closing, so this is a repeated Close; in the
        // others it is what ends the window. The frame then clears the scene for the next round.
        window.Close();
        Frame();
    }
}

TEST_F(UiBuilderTest, TheListForgetsAWindowAtClosingWhileItStillFadesOut) {
    WriteWindow("PlainWindow", "{}",
                R"({"type": "BottomUpFader", "fields": {"duration": 0.2, "delta": 50}},)");
    PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    // Gives an animation at opening time to finish, so the frames counted below belong to closing.
    Frames(15);
    engine::Handle<PlainWindow> handle(&window);

    // A size the list cannot have here, so the check also fails if the listener never runs.
    size_t listedAtClosing = 99;
    engine::Subscription s =
        window.Closing.Subscribe([&] { listedAtClosing = builder->CurrentWindows().size(); });
    window.Close();
    EXPECT_EQ(listedAtClosing, 0u) << "the builder forgets before later listeners run";
    EXPECT_FALSE(builder->IsAnyWindowsOpened());
    // After 3 frames the 0.2 fade is still running and the object lives; 15 more frames take it
    // past the end.
    Frames(3);
    EXPECT_TRUE(handle.IsAlive());
    Frames(15);
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(UiBuilderTest, AWindowDestroyedFromOutsideLeavesTheList) {
    WriteWindow("PlainWindow");
    PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    // Close is never called here, so the list has to notice the destruction itself, and FindWindow
    // must not return the dead window.
    world.Destroy(&window.GetGameObject());
    Frame();
    EXPECT_TRUE(builder->CurrentWindows().empty());
    EXPECT_EQ(builder->FindWindow<PlainWindow>(), nullptr);
}

TEST_F(UiBuilderTest, ErrorsNameWhatIsMissingAndLeaveNothingBehind) {
    WriteWindow("OtherWindow");
    // The fixture makes only a local root, so asking for the global one fails even though the
    // template exists.
    EXPECT_EQ(UiErrorOf([&] { builder->CreateWindow<OtherWindow>(UiRootType::Global); }),
              "Can not find UiRoot of type Global");
    EXPECT_EQ(UiErrorOf([&] { builder->CreateWindow<PlainWindow>(UiRootType::Local); }),
              "Window PlainWindow not found: there is no template UI/PlainWindow");
    // A template of another class's window is no PlainWindow.
    WriteResource("UI/OptionsWindow", WindowJson("OtherWindow"));
    EXPECT_THROW(builder->CreateWindow<OptionsWindow>(UiRootType::Local), engine::ResourceError);
    Frame();
    EXPECT_TRUE(ChildrenOf("Windows").empty());
    EXPECT_TRUE(builder->CurrentWindows().empty());

    // The missing template was not remembered as missing: once written, it opens.
    WriteWindow("PlainWindow");
    EXPECT_NO_THROW(builder->CreateWindow<PlainWindow>(UiRootType::Local));
}

TEST_F(UiBuilderTest, AWindowThatFailsToOpenLeavesNothingBehind) {
    // Prepare throws in a window that also asks for a background, so both objects have to be
    // cleaned up. The exception itself passes through CreateWindow to the caller.
    WriteWindow("OptionsWindow", R"({"failPrepare": true, "showBackground": true})");
    EXPECT_THROW(builder->CreateWindow<OptionsWindow>(UiRootType::Local), std::runtime_error);
    // Replaces the fixture's background with one that has no UiBackground component, so now the
    // background is the part that fails while the window's template is fine.
    WriteResource("UI/Background", R"({"name": "Background", "components": [{"type": "Image"}]})");
    WriteWindow("PlainWindow", R"({"showBackground": true})");
    EXPECT_THROW(builder->CreateWindow<PlainWindow>(UiRootType::Local), engine::ResourceError);
    Frame();
    EXPECT_TRUE(ChildrenOf("Windows").empty());
    EXPECT_TRUE(builder->CurrentWindows().empty());
}

TEST_F(UiBuilderTest, TheGlobalRootIsFoundByItsType) {
    // MakeRoot gives each root object the same name. Renaming this one lets the check tell it from
    // the local root.
    MakeRoot(UiRootType::Global).GetGameObject().SetName("GlobalRoot");
    WriteWindow("PlainWindow");
    PlainWindow& window = builder->CreateWindow<PlainWindow>(UiRootType::Global);
    // Two steps up: from the window to the "Windows" object, and from there to the root.
    EXPECT_EQ(window.GetTransform().GetParent()->GetGameObject().GetParent()->GetName(),
              "GlobalRoot");
}

TEST_F(UiBuilderTest, TypedOptionsReachTheWindowBeforePrepare) {
    WriteWindow("OptionsWindow");
    auto options = std::make_shared<LevelOptions>();
    options->level = 7;
    OptionsWindow& given =
        builder->CreateWindowWithOptions<OptionsWindow>(options, UiRootType::Local);
    // Compares the pointers, so the window must hold the very object that was passed and not a
    // copy.
    EXPECT_EQ(given.Options(), options);
    EXPECT_EQ(given.journal->prepared, 1);
    // The window's object is already active when Prepare runs.
    EXPECT_TRUE(given.shownBeforePrepare);

    // Opened without options, the window gets a default LevelOptions, whose level is 1.
    OptionsWindow& defaulted = builder->CreateWindow<OptionsWindow>(UiRootType::Local);
    ASSERT_NE(defaulted.Options(), nullptr) << "no options: shown with the defaults";
    EXPECT_EQ(defaulted.Options()->level, 1);
}

TEST_F(UiBuilderTest, OptionsTheWindowCannotTakeAreLoggedAndItIsNotShown) {
    WriteWindow("OptionsWindow");
    WriteWindow("PlainWindow");
    // Neither call throws. The caller still gets a reference to a window, one that stays inactive,
    // so the outcome has to be read from the log and the window's state.
    OptionsWindow& typed = builder->CreateWindowWithOptions<OptionsWindow>(
        std::make_shared<OtherOptions>(), UiRootType::Local);
    PlainWindow& plain = builder->CreateWindowWithOptions<PlainWindow>(
        std::make_shared<LevelOptions>(), UiRootType::Local);

    EXPECT_EQ(LogCount(engine::LogLevel::Error,
                       "Error while opening window OptionsWindow (OptionsWindow): options must "
                       "have type LevelOptions but have OtherOptions"),
              1u);
    EXPECT_EQ(LogCount(engine::LogLevel::Error,
                       "Window PlainWindow (PlainWindow) can not parse any options, use "
                       "Window<T> instead"),
              1u);
    EXPECT_FALSE(typed.GetGameObject().ActiveSelf());
    // Options of the wrong type are not stored, and Prepare is not run without usable ones.
    EXPECT_EQ(typed.Options(), nullptr);
    EXPECT_EQ(typed.journal->prepared, 0);
    EXPECT_FALSE(plain.GetGameObject().ActiveSelf());
    EXPECT_EQ(plain.journal->opened, 0);
}

}  // namespace
}  // namespace uitest
