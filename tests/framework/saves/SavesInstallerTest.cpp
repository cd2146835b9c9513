#include <gtest/gtest.h>

#include <thread>

#include "SaveFolder.h"
#include "SaveTestRecords.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/core/DebugOptions.h"
#include "framework/corvane/saves/SaveContext.h"
#include "framework/corvane/saves/SaveDebug.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/corvane/saves/SavesInstaller.h"
#include "framework/corvane/saves/StartProcessingSavesCommand.h"
#include "framework/corvane/saves/TryUnblockSavesCommand.h"
#include "framework/corvane/saves/WaitAndApplySaveCommand.h"

namespace {

using namespace savetest;
using namespace std::chrono_literals;

class ResourceRoot {
public:
    explicit ResourceRoot(const std::string& root) : previous_(engine::Resources::Root()) {
        engine::Resources::SetRoot(root);
    }
    ~ResourceRoot() { engine::Resources::SetRoot(previous_); }

private:
    std::string previous_;
};

TEST(SavesInstallerCheckTest, SerializationVersionAssetIsChecked) {
    const std::string missing =
        "Please, add SerializationVersion asset to Resources/Settings via Create menu "
        "(Corvane/Saves/Serialization Version)";
    const std::string belowMinimum = "Current serialization version is less than minimum";
    const std::string notPositive =
        "Serialization version is less than or equal to 0. Please make sure version is positive "
        "number";
    struct Case {
        const char* root;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"Valid", {}},
        {"Missing", {missing}},
        {"Malformed", {missing}},
        {"BelowMinimum", {belowMinimum}},
        {"NotPositive", {notPositive}},
        {"BothWrong", {belowMinimum, notPositive}},
    };
    engine::ScopedLogCapture log;
    for (const auto& c : cases) {
        ResourceRoot root(std::string(BOWHOLD_TEST_ASSETS) + "/Saves/" + c.root);
        corvane::saves::SavesInstaller installer;
        auto result = installer.Verify();
        EXPECT_EQ(result.Verified, c.errors.empty()) << c.root;
        EXPECT_EQ(result.Errors, c.errors) << c.root;
    }
    ResourceRoot shipped(BOWHOLD_ASSETS);
    EXPECT_TRUE(corvane::saves::SavesInstaller().Verify().Verified) << "the shipped asset";
}

engine::EngineOptions Options(const std::filesystem::path& folder) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.poolThreads = 2;
    options.persistentDataPath = folder.string();
    return options;
}

/// The real module over the real file store and packer in a temporary data folder; `Boot`
/// stands for a start of the program.
class SavesModuleTest : public ::testing::Test {
protected:
    SavesModuleTest() {
        static bool registered = false;
        if (!registered) {
            RegisterGameLikeRecords(saves::SaveRecordTypes::Program());
            registered = true;
        }
        Boot();
    }
    ~SavesModuleTest() override {
        Settle();
        c_.reset();
    }

    void Boot() {
        if (c_)
            Settle();
        c_ = std::make_unique<engine::Container>();
        c_->Bind<corvane::core::DebugOptions>().AsSingle();
        c_->Inject(installer_);
        installer_.InstallBindings();
        c_->BindInterfacesAndSelfTo<TestSaveable<LevelSave>>().AsSingle();
        c_->BindInterfacesAndSelfTo<TestSaveable<WalletSave>>().AsSingle();
        c_->Build();
        level_ = c_->Resolve<TestSaveable<LevelSave>>();
        wallet_ = c_->Resolve<TestSaveable<WalletSave>>();
    }
    void Frame() {
        engine_.Advance(0.02);
        c_->LateTick();
        std::this_thread::sleep_for(1ms);
    }
    template <typename F>
    bool FramesUntil(F done) {
        for (int i = 0; i < 3000 && !done(); ++i)
            Frame();
        return done();
    }
    void Settle() {
        for (int i = 0; i < 30; ++i)
            Frame();
    }
    template <typename C>
    void Run() {
        engine::Task<void> task = c_->Instantiate<C>()->Execute();
        ASSERT_TRUE(FramesUntil([&] { return task.IsDone(); }));
        task.Result();
    }
    void StartUp() {
        Run<saves::StartProcessingSavesCommand>();
        Run<saves::WaitAndApplySaveCommand>();
        Run<saves::TryUnblockSavesCommand>();
    }
    std::filesystem::path File(const char* name) const { return folder_ / name; }
    /// Requests a save and waits until "save.dat" changed from `before`.
    void SaveAndWait(const std::optional<saves::Bytes>& before) {
        level_->Change();
        ASSERT_TRUE(FramesUntil([&] { return savestest::ReadBytes(File("save.dat")) != before; }));
        Settle();
    }
    int Count(engine::LogLevel level, const std::string& prefix) {
        int count = 0;
        for (const auto& entry : log_.Sink().Entries())
            count += entry.level == level && entry.message.starts_with(prefix) ? 1 : 0;
        return count;
    }

    engine::ScopedLogCapture log_;
    ResourceRoot root_{BOWHOLD_ASSETS};
    savestest::TempFolder folder_;
    engine::Engine engine_{Options(folder_.Path())};
    corvane::saves::SavesInstaller installer_;
    std::unique_ptr<engine::Container> c_;
    std::shared_ptr<TestSaveable<LevelSave>> level_;
    std::shared_ptr<TestSaveable<WalletSave>> wallet_;
};

TEST_F(SavesModuleTest, StateSavedInOneRunIsAppliedInTheNext) {
    StartUp();
    EXPECT_EQ(level_->log.initials, 1);
    level_->state.Level = 5;
    SaveAndWait(std::nullopt);
    Boot();
    StartUp();
    EXPECT_EQ(level_->state.Level, 5);
    EXPECT_EQ(level_->log.initials, 0);
    EXPECT_EQ(level_->log.postLoads, 1);
    const bool development = corvane::core::RunningBuildType() == corvane::core::BuildType::Debug;
    EXPECT_EQ(std::filesystem::exists(File("savefile.unpacked.json")), development);
    EXPECT_EQ(std::filesystem::exists(File("savefile.loaded.json")), development);
}

TEST_F(SavesModuleTest, DebugActionsClearOnlyTheirStores) {
    engine::Preferences preferences(File("prefs.json"));
    preferences.SetInt("shop_tab", 2);
    StartUp();
    level_->state.Level = 5;
    SaveAndWait(std::nullopt);
    level_->state.Level = 6;
    SaveAndWait(savestest::ReadBytes(File("save.dat")));
    ASSERT_TRUE(std::filesystem::exists(File("save.dat.bak")));
    savestest::WriteBytes(File("save.dat.tmp"), saves::Bytes{1});
    auto files = c_->Resolve<saves::SaveFiles>();
    saves::ClearSaveFile(*files);
    for (const char* name : {"save.dat", "save.dat.bak", "save.dat.tmp"})
        EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
    EXPECT_TRUE(preferences.HasKey("shop_tab"));
    Boot();
    StartUp();
    EXPECT_EQ(level_->log.initials, 1) << "the cleared save does not come back from the backup";
    EXPECT_EQ(level_->state.Level, 1);
    savestest::WriteBytes(File("save.dat"), saves::Bytes{1});
    saves::ResetAllSaves(preferences, *files, true);
    EXPECT_FALSE(std::filesystem::exists(File("save.dat")));
    EXPECT_FALSE(preferences.HasKey("shop_tab"));
    EXPECT_TRUE(engine_.App().quitRequested);
}

// The next save would replace a file whose state was only partly applied; it is kept first.
TEST_F(SavesModuleTest, FileThatDidNotLoadCleanlyIsKeptBeforeTheFirstSaveReplacesIt) {
    StartUp();
    level_->state.Level = 5;
    wallet_->state.accounts = {{"Coin", 300, 0}};
    SaveAndWait(std::nullopt);
    const auto stored = savestest::ReadBytes(File("save.dat"));
    Boot();
    wallet_->deserializeThrows = true;
    StartUp();
    EXPECT_EQ(level_->state.Level, 5);
    EXPECT_TRUE(wallet_->state.accounts.empty());
    EXPECT_FALSE(std::filesystem::exists(File("save.dat.partial"))) << "kept only when replaced";
    SaveAndWait(stored);
    EXPECT_EQ(savestest::ReadBytes(File("save.dat.partial")), stored);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "The save file did not load cleanly"), 1);
    level_->state.Level = 6;
    SaveAndWait(savestest::ReadBytes(File("save.dat")));
    EXPECT_EQ(savestest::ReadBytes(File("save.dat.partial")), stored) << "kept once";
}

// When a commit was cut between its renames, or "save.dat" is damaged, the save that loads is
// the backup's; that file is the one kept before the following saves replace the backup.
TEST_F(SavesModuleTest, FileKeptAfterAnUncleanLoadIsTheOneThatWasRead) {
    StartUp();
    level_->state.Level = 5;
    wallet_->state.accounts = {{"Coin", 300, 0}};
    SaveAndWait(std::nullopt);
    const auto stored = savestest::ReadBytes(File("save.dat"));
    ASSERT_TRUE(stored.has_value());
    struct Case {
        const char* name;
        std::optional<saves::Bytes> main;
    };
    const Case cases[] = {
        {"save.dat missing", std::nullopt},
        {"save.dat damaged", saves::Bytes(64, 0x5A)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settle();
        for (const char* name :
             {"save.dat", "save.dat.bak", "save.dat.partial", "save.dat.corrupt"})
            std::filesystem::remove(File(name));
        savestest::WriteBytes(File("save.dat.bak"), *stored);
        if (c.main)
            savestest::WriteBytes(File("save.dat"), *c.main);
        Boot();
        wallet_->deserializeThrows = true;
        StartUp();
        EXPECT_EQ(level_->state.Level, 5);
        SaveAndWait(c.main);
        EXPECT_EQ(savestest::ReadBytes(File("save.dat.partial")), stored);
        level_->state.Level = 7;
        SaveAndWait(savestest::ReadBytes(File("save.dat")));
        EXPECT_NE(savestest::ReadBytes(File("save.dat.bak")), stored) << "the backup moved on";
        EXPECT_EQ(savestest::ReadBytes(File("save.dat.partial")), stored);
    }
}

TEST_F(SavesModuleTest, FileThatIsNeitherASaveNorTextIsReportedPerSlotAndTheGameStartsFresh) {
    savestest::WriteBytes(File("save.dat"), saves::Bytes{0xff, 0xfe, 0x00, 0xd8, 0x01});
    StartUp();
    EXPECT_EQ(Count(engine::LogLevel::Error,
                    "Error while processing save by corvane::saves::LocalSaveWorker: "),
              2);
    EXPECT_EQ(level_->log.initials, 1);
    EXPECT_EQ(wallet_->log.initials, 1);
}

TEST_F(SavesModuleTest, HandMadeUtf16TextSaveIsAcceptedAfterTheWarning) {
    const std::string text = R"({"LevelSave": {"Level": 9}})";
    saves::Bytes utf16;
    for (char ch : text) {
        utf16.push_back(static_cast<uint8_t>(ch));
        utf16.push_back(0);
    }
    savestest::WriteBytes(File("save.dat"), utf16);
    StartUp();
    EXPECT_EQ(level_->state.Level, 9);
    EXPECT_GE(
        Count(engine::LogLevel::Warning, "Can not decrypt save. May be, raw data is a text string"),
        1);
    EXPECT_EQ(Count(engine::LogLevel::Error, "Error while processing save"), 0);
}

TEST_F(SavesModuleTest, DebugSwitchBlocksSavingWhileOff) {
    auto initializer = installer_.ModuleInitializer();
    initializer->InjectFrom(*c_);
    initializer->Prepare();
    auto options = c_->Resolve<corvane::core::DebugOptions>();
    auto context = c_->Resolve<saves::ISaveContext>();
    ASSERT_TRUE(options->Get("Enable saves"));
    StartUp();
    options->Set("Enable saves", true);
    EXPECT_EQ(Count(engine::LogLevel::Error, "trying to remove"), 0) << "on when never off";
    options->Set("Enable saves", false);
    options->Set("Enable saves", false);
    options->Set("Enable saves", true);
    EXPECT_TRUE(context->IsBlocked());
    level_->Change();
    Frame();
    EXPECT_EQ(Count(engine::LogLevel::Warning, "Save was not performed - Debug"), 1);
    options->Set("Enable saves", true);
    EXPECT_FALSE(context->IsBlocked());
}

}  // namespace
