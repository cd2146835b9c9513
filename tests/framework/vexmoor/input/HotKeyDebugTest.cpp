#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "framework/vexmoor/input/DebugAction.h"
#include "framework/vexmoor/input/HotKeyDebug.h"

namespace {

using engine::Key;

struct Journal {
    std::vector<std::string> lines;
};

/// Alt+Ctrl+`K`; notes its name in the injected journal.
template <Key K>
class NotingKeyAction
    : public vexmoor::input::InjectedAction<NotingKeyAction<K>, vexmoor::input::KeyboardAction> {
public:
    explicit NotingKeyAction(std::string name) : name_(std::move(name)) {}
    void Inject(std::shared_ptr<Journal> journal) { journal_ = std::move(journal); }
    engine::Key Key() const override { return K; }
    void Action() override {
        this->LogTriggered(name_);
        journal_->lines.push_back(name_);
    }

private:
    std::string name_;
    std::shared_ptr<Journal> journal_;
};

class NotingClickAction : public vexmoor::input::LeftMouseClickAction {
public:
    explicit NotingClickAction(Journal& journal) : journal_(journal) {}
    std::vector<Key> Keys() const override { return {Key::LeftShift}; }
    void Action() override { journal_.lines.push_back("click"); }

private:
    Journal& journal_;
};

class HotKeyDebugTest : public enginetest::ManualEngineTest {
protected:
    HotKeyDebugTest() {
        container.Bind<Journal>().FromInstance(journal);
        container.Inject(hotKeys);
    }
    /// Presses `keys` in order, polls, releases them and ends the frame.
    std::vector<std::string> Press(std::initializer_list<Key> keys) {
        for (Key key : keys)
            input.InjectKey(key, true);
        hotKeys.UpdateActions();
        for (Key key : keys)
            input.InjectKey(key, false);
        Frame();
        return std::exchange(journal->lines, {});
    }

    engine::InputSystem input{&engine};
    engine::Container container;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    vexmoor::input::HotKeyDebug hotKeys;
};

using Lines = std::vector<std::string>;

TEST_F(HotKeyDebugTest, AKeyActionNeedsAltAndCtrlHeldAndItsKeyPressedThisFrame) {
    hotKeys.RegisterAction(std::make_shared<NotingKeyAction<Key::F>>("fail"));
    hotKeys.RegisterAction(std::make_shared<NotingKeyAction<Key::C>>("complete"));
    struct Case {
        std::initializer_list<Key> keys;
        Lines fired;
    };
    const Case cases[] = {
        {{Key::LeftAlt, Key::LeftCtrl, Key::F}, {"fail"}},
        {{Key::RightCtrl, Key::RightAlt, Key::C}, {"complete"}},
        {{Key::LeftCtrl, Key::F}, {}},
        {{Key::LeftAlt, Key::F}, {}},
        {{Key::F}, {}},
        {{Key::LeftAlt, Key::LeftCtrl, Key::R}, {}},
    };
    for (const Case& c : cases) {
        std::string keys;
        for (Key key : c.keys)
            keys += std::string(engine::KeyName(key)) + " ";
        EXPECT_EQ(Press(c.keys), c.fired) << keys;
    }
    EXPECT_TRUE(
        log.Sink().Contains(engine::LogLevel::Info, "<color=cyan>HotKey 'F': fail </color>"));
}

TEST_F(HotKeyDebugTest, AKeyHeldFromAnEarlierFrameDoesNotFireAgain) {
    hotKeys.RegisterAction(std::make_shared<NotingKeyAction<Key::F>>("fail"));
    for (Key key : {Key::LeftAlt, Key::LeftCtrl, Key::F})
        input.InjectKey(key, true);
    hotKeys.UpdateActions();
    Frame();
    hotKeys.UpdateActions();
    EXPECT_EQ(journal->lines, Lines{"fail"});
}

TEST_F(HotKeyDebugTest, NothingFiresUnlessPolledAndPolledActionsRunInOrder) {
    hotKeys.RegisterAction(std::make_shared<NotingKeyAction<Key::F>>("first"));
    hotKeys.RegisterAction(std::make_shared<NotingKeyAction<Key::F>>("second"));
    for (Key key : {Key::LeftAlt, Key::LeftCtrl, Key::F})
        input.InjectKey(key, true);
    hotKeys.Initialize();
    hotKeys.Tick();
    EXPECT_EQ(journal->lines, Lines{}) << "the tick does not poll";
    hotKeys.UpdateActions();
    EXPECT_EQ(journal->lines, (Lines{"first", "second"}));
}

TEST_F(HotKeyDebugTest, ALeftClickActionNeedsTheLeftButtonAndItsKeys) {
    Journal clicks;
    hotKeys.RegisterAction(std::make_shared<NotingClickAction>(clicks));
    struct Case {
        engine::MouseButton button;
        bool shift;
        size_t fired;
    };
    using engine::MouseButton;
    for (const Case c : {Case{MouseButton::Left, true, 1}, Case{MouseButton::Left, false, 0},
                         Case{MouseButton::Right, true, 0}}) {
        if (c.shift)
            input.InjectKey(Key::LeftShift, true);
        input.SetMouseButton(c.button, true, {10, 10});
        hotKeys.UpdateActions();
        input.SetMouseButton(c.button, false, {10, 10});
        input.InjectKey(Key::LeftShift, false);
        Frame();
        EXPECT_EQ(std::exchange(clicks.lines, {}).size(), c.fired)
            << static_cast<int>(c.button) << " shift " << c.shift;
    }
}

}  // namespace
