#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "TempFolder.h"
#include "app/GameHost.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/LevelWindows.h"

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
        pressing_.Reset();
        host_.reset();
        host_ = std::make_unique<app::GameHost>(options_);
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
};

}  // namespace gametest
