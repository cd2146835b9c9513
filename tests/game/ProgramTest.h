#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TempFolder.h"
#include "app/AutoplayWiring.h"
#include "app/GameHost.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "game/LevelWindows.h"
#include "game/bowhold/autoplay/Autoplay.h"
#include "game/bowhold/autoplay/UiClicker.h"

namespace gametest {

/// The real program on the manual clock (seed 1) with the shipped assets, in a fresh data
/// folder; no error may be logged while it runs.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        options_.manualClock = true;
        options_.dataFolder = folder_.Path().string();
        options_.seed = 1;
        host_ = std::make_unique<app::GameHost>(options_);
    }
    ~ProgramTest() override {
        for (const auto& entry : log_.Sink().Entries())
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }

    /// Shuts the program down as quitting does and starts it again on the same data folder.
    void Reboot() {
        StopBot();
        pressing_.Reset();
        host_.reset();
        host_ = std::make_unique<app::GameHost>(options_);
    }

    engine::Container& App() { return *host_->AppContainer(); }
    template <typename T>
    std::shared_ptr<T> Get() {
        return App().Resolve<T>();
    }
    /// The open W, or null (also before the application is built).
    template <typename W>
    W* OpenWindow() {
        engine::Container* container = host_->AppContainer();
        if (container == nullptr || !container->IsBuilt())
            return nullptr;
        return container->Resolve<corvane::ui::UiBuilder>()->FindWindow<W>();
    }
    /// Frames until the control `name` can be clicked (its window is on the screen).
    bool WaitForButton(const std::string& name, int maxFrames = 3000) {
        return host_->RunUntil(
            [&] { return game::bowhold::autoplay::FindClickPoint(host_->Ui(), name).has_value(); },
            maxFrames);
    }
    /// Clicks `name` as a person would, a moment after it shows.
    bool Click(const std::string& name, int maxFrames = 3000) {
        game::bowhold::autoplay::UiClicker clicker(host_->Input(), host_->Ui(), {name});
        bool clicked = false;
        host_->RunUntil(
            [&] {
                clicked = clicked || clicker.Update() == name;
                return clicked;
            },
            maxFrames);
        host_->Step(1.0 / 60.0);
        return clicked;
    }
    /// Frames of 1/60 s until `done`, for at most `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done())
                return true;
            host_->Step(1.0 / 60.0);
        }
        return done();
    }
    void PressEscape() {
        host_->Input().InjectKey(engine::Key::Escape, true);
        host_->Step(1.0 / 60.0);
        host_->Input().InjectKey(engine::Key::Escape, false);
        host_->Step(1.0 / 60.0);
    }

    /// The bot joins the running program and is stepped before every frame.
    game::bowhold::autoplay::Autoplay& StartBot() {
        bot_ = app::MakeAutoplay(App(), host_->Input(), &host_->Ui(), {});
        botFrames_ = host_->Engine().beforeFrame.Subscribe([this] { bot_->Update(); });
        return *bot_;
    }
    void StopBot() {
        botFrames_.Reset();
        bot_.reset();
    }
    /// From now on a player presses on through the level windows (`LevelWindowsPresser`),
    /// before every frame.
    void PressThroughLevelWindows() {
        pressing_ = host_->Engine().beforeFrame.Subscribe([this] {
            engine::Container* c = host_->AppContainer();
            if (c != nullptr && c->IsBuilt())
                presser_.Step(*c->Resolve<corvane::ui::UiBuilder>());
        });
    }

    engine::ScopedLogCapture log_;
    testsupport::TempFolder folder_;
    app::HostOptions options_;
    std::unique_ptr<app::GameHost> host_;
    LevelWindowsPresser presser_;
    engine::Subscription pressing_;
    std::unique_ptr<game::bowhold::autoplay::Autoplay> bot_;
    engine::Subscription botFrames_;
};

}  // namespace gametest
