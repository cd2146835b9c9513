#include "framework/corvane/ui/WindowCommands.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "framework/corvane/ui/WindowOpener.h"

namespace uitest {
namespace {

using corvane::ui::CloseWindowCommand;
using corvane::ui::UiRootType;
using corvane::ui::WindowCreationWrapper;

class PlainWindowOpener : public corvane::ui::WindowOpener<PlainWindow> {};
class OptionsWindowOpener : public corvane::ui::WindowOpener<OptionsWindow> {
public:
    std::shared_ptr<corvane::ui::IWindowOptions> Options() const override {
        auto options = std::make_shared<LevelOptions>();
        options->level = 4;
        return options;
    }
};

class WindowCommandsTest : public UiTest {
protected:
    WindowCommandsTest() {
        auto& registry = engine::ComponentRegistry::Global();
        registry.Register<PlainWindowOpener>("PlainWindowOpener");
        registry.Register<OptionsWindowOpener>("OptionsWindowOpener");
        WriteWindow("PlainWindow", "{}",
                    R"({"type": "BottomUpFader", "fields": {"duration": 0.2, "delta": 50}},)");
        WriteWindow("OtherWindow");
        WriteWindow("OptionsWindow");
    }

    template <typename C>
    void Run() {
        auto command = container.Instantiate<C>();
        engine::Task<void> task = command->Execute();
        EXPECT_TRUE(task.IsDone());
        EXPECT_FALSE(command->IsCanceled());
    }

    template <typename W>
    size_t OpenCount() const {
        size_t count = 0;
        for (corvane::ui::Window* window : builder->CurrentWindows())
            count += dynamic_cast<W*>(window) != nullptr ? 1 : 0;
        return count;
    }
};

TEST_F(WindowCommandsTest, CreationOpensAWindowOnlyWhenNoneOfItsTypeIsOpen) {
    builder->CreateWindow<OtherWindow>(UiRootType::Local);
    Run<WindowCreationWrapper<PlainWindow>>();
    Run<WindowCreationWrapper<PlainWindow>>();
    EXPECT_EQ(OpenCount<PlainWindow>(), 1u);

    // One closing no longer counts, though it is still on screen.
    builder->FindWindow<PlainWindow>()->Close();
    Run<WindowCreationWrapper<PlainWindow>>();
    EXPECT_EQ(OpenCount<PlainWindow>(), 1u);
    EXPECT_EQ(ChildrenOf("Windows").size(), 3u);
}

TEST_F(WindowCommandsTest, CloseClosesTheFirstWindowOfItsType) {
    Run<CloseWindowCommand<PlainWindow>>();  // none open: nothing to do

    PlainWindow& first = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    builder->CreateWindow<OtherWindow>(UiRootType::Local);
    PlainWindow& second = builder->CreateWindow<PlainWindow>(UiRootType::Local);
    Run<CloseWindowCommand<PlainWindow>>();
    EXPECT_TRUE(first.IsClosing());
    EXPECT_FALSE(second.IsClosing());
    EXPECT_EQ(OpenCount<OtherWindow>(), 1u);
}

TEST_F(WindowCommandsTest, AnOpenerOpensItsWindowOnEachClick) {
    engine::GameObject* object = world.CreateObject("Opener");
    auto* button = object->AddComponent<engine::Button>();
    container.InstantiateComponent<PlainWindowOpener>(*object);
    engine::GameObject* typedObject = world.CreateObject("TypedOpener");
    auto* typedButton = typedObject->AddComponent<engine::Button>();
    container.InstantiateComponent<OptionsWindowOpener>(*typedObject);
    Frame();

    button->OnPointerClick({});
    button->OnPointerClick({});
    EXPECT_EQ(OpenCount<PlainWindow>(), 2u);
    typedButton->OnPointerClick({});
    OptionsWindow* typed = builder->FindWindow<OptionsWindow>();
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Options()->level, 4);
    for (engine::GameObject* child : ChildrenOf("Windows"))
        EXPECT_EQ(child->GetComponent<corvane::ui::UiBackground>(), nullptr);
}

}  // namespace
}  // namespace uitest
