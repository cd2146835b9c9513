/*
 * Runs the saves module end to end for tests, on a data folder the test passes in and on time that
 * moves only when a frame is stepped. Boot builds a container with the module and two saveables;
 * StartUp then runs the start, wait-and-apply and unblock commands in that order. SaveLevel and
 * SaveAndWait change state and step frames until the bytes of "save.dat" differ. The engine, the
 * folder and the log capture outlive each container, so a second Boot acts on what the first one
 * left on disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "SaveFolder.h"
#include "SaveTestRecords.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/core/DebugOptions.h"
#include "framework/corvane/saves/SavesInstaller.h"
#include "framework/corvane/saves/StartProcessingSavesCommand.h"
#include "framework/corvane/saves/TryUnblockSavesCommand.h"
#include "framework/corvane/saves/WaitAndApplySaveCommand.h"

namespace savestest {

// Sets the resource root for its own lifetime. The initializer list reads the old root before the
// body replaces it, so the destructor can put it back.
class ResourceRoot {
public:
    explicit ResourceRoot(const std::string& root) : previous_(engine::Resources::Root()) {
        engine::Resources::SetRoot(root);
    }
    ~ResourceRoot() { engine::Resources::SetRoot(previous_); }

private:
    std::string previous_;
};

/// A temporary folder made before the bases and members that use it.
struct TempFolderOwner {
    TempFolder savedFolder_;
};

/// The real saves module over the real file store and packer in the data folder `folder`:
/// an engine on the manual clock, the module's bindings and two saveables. `Boot` stands for
/// a start of the program.
class SavesProgram {
public:
    // Options gets the member folder_, since the parameter has been moved from by then; this works
    // because folder_ is declared before engine_.
    explicit SavesProgram(std::filesystem::path folder)
        : folder_(std::move(folder)), engine_(Options(folder_)) {
        // The flag is static, so the records are registered once per process however many programs
        // the tests create.
        static bool registered = false;
        if (!registered) {
            savetest::RegisterGameLikeRecords(corvane::saves::SaveRecordTypes::Program());
            registered = true;
        }
        Boot();
    }
    ~SavesProgram() {
        // Pending work gets its last frames while the container exists; the container then goes
        // before the engine and the other members are destroyed.
        Settle();
        c_.reset();
    }

    void Boot() {
        // There is no container on the first boot. Later boots let the old one settle before it is
        // replaced.
        if (c_)
            Settle();
        c_ = std::make_unique<engine::Container>();
        c_->Bind<corvane::core::DebugOptions>().AsSingle();
        // InstallBindings takes no container, so the reused installer is injected from the new one
        // first.
        c_->Inject(installer_);
        installer_.InstallBindings();
        c_->BindInterfacesAndSelfTo<savetest::TestSaveable<savetest::LevelSave>>().AsSingle();
        c_->BindInterfacesAndSelfTo<savetest::TestSaveable<savetest::WalletSave>>().AsSingle();
        c_->Build();
        level_ = c_->Resolve<savetest::TestSaveable<savetest::LevelSave>>();
        wallet_ = c_->Resolve<savetest::TestSaveable<savetest::WalletSave>>();
    }
    void Frame() {
        engine_.Advance(0.02);
        c_->LateTick();
        // The manual clock never waits, so this real pause gives the two pool threads time to work
        // between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    template <typename F>
    bool FramesUntil(F done) {
        // Checks before each frame, so a condition that already holds costs no frame. The limit is
        // 3000 frames, or 60 s of game time at 0.02 s each.
        for (int i = 0; i < 3000 && !done(); ++i)
            Frame();
        return done();
    }
    void Settle() {
        for (int i = 0; i < 30; ++i)
            Frame();
    }
    /// False when the command does not finish.
    template <typename C>
    bool Run() {
        engine::Task<void> task = c_->Instantiate<C>()->Execute();
        if (!FramesUntil([&] { return task.IsDone(); }))
            return false;
        task.Result();
        return true;
    }
    void StartUp() {
        // A failed ASSERT leaves only StartUp: the later commands are skipped, but the calling
        // test goes on unless it checks for fatal failures.
        ASSERT_TRUE(Run<corvane::saves::StartProcessingSavesCommand>());
        ASSERT_TRUE(Run<corvane::saves::WaitAndApplySaveCommand>());
        ASSERT_TRUE(Run<corvane::saves::TryUnblockSavesCommand>());
    }
    std::filesystem::path File(const char* name) const { return folder_ / name; }
    /// Requests a save and waits until "save.dat" changed from `before`.
    void SaveAndWait(const std::optional<corvane::saves::Bytes>& before) {
        level_->Change();
        // Only a change of bytes ends the wait, so `before` must be read ahead of the change, and
        // a save that writes identical bytes would run into the frame limit.
        ASSERT_TRUE(FramesUntil([&] { return ReadBytes(File("save.dat")) != before; }));
        Settle();
    }
    /// Sets the level and saves it, waiting until it is in "save.dat".
    void SaveLevel(int level) {
        level_->state.Level = level;
        SaveAndWait(ReadBytes(File("save.dat")));
    }
    int Count(engine::LogLevel level, const std::string& prefix) {
        int count = 0;
        for (const auto& entry : log_.Sink().Entries())
            count += entry.level == level && entry.message.starts_with(prefix) ? 1 : 0;
        return count;
    }

private:
    static engine::EngineOptions Options(const std::filesystem::path& folder) {
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        options.poolThreads = 2;
        options.persistentDataPath = folder.string();
        return options;
    }

public:
    // Declared first, so it captures from before the engine is made until after it is destroyed,
    // across all boots. Count therefore sees the entries of earlier boots too.
    engine::ScopedLogCapture log_;
    ResourceRoot root_{BOWHOLD_ASSETS};
    std::filesystem::path folder_;
    engine::Engine engine_;
    corvane::saves::SavesInstaller installer_;
    std::unique_ptr<engine::Container> c_;
    std::shared_ptr<savetest::TestSaveable<savetest::LevelSave>> level_;
    std::shared_ptr<savetest::TestSaveable<savetest::WalletSave>> wallet_;
};

}  // namespace savestest
