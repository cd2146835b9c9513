/*
 * Runs the saves module as a game would, on real files in a temporary folder, and checks what ends
 * up on disk, in the game state and in the log. A typical test starts the game, changes state,
 * saves, then boots and starts again to see what the next run loads. The file names carry the
 * contract: "save.dat" is current, "save.dat.bak" is the save before it, and "save.dat.partial"
 * keeps a file that loaded uncleanly. Many counts are two because both store slots read the same
 * file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

#include "SaveDocuments.h"
#include "SaveFolder.h"
#include "SaveTestRecords.h"
#include "SavesProgram.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/core/DebugOptions.h"
#include "framework/corvane/saves/LocalSaveWorker.h"
#include "framework/corvane/saves/SaveContext.h"
#include "framework/corvane/saves/SaveDebug.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/corvane/saves/SavePacker.h"
#include "framework/corvane/saves/SavesInstaller.h"
#include "framework/corvane/saves/StartProcessingSavesCommand.h"
#include "framework/corvane/saves/TryUnblockSavesCommand.h"
#include "framework/corvane/saves/WaitAndApplySaveCommand.h"

namespace {

using namespace savetest;
using namespace std::chrono_literals;
using corvane::saves::SaveJson;
using savestest::ResourceRoot;

using savestest::kTextWarning;

// Widens each byte with a zero high byte, which is right for ASCII only. A UTF-8 character of two
// bytes would turn into two wrong characters.
saves::Bytes Utf16Le(const std::string& ascii) {
    saves::Bytes out;
    for (char c : ascii) {
        out.push_back(static_cast<uint8_t>(c));
        out.push_back(0);
    }
    return out;
}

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
    // Missing and malformed assets give the same message. The errors are compared as a list, so in
    // the last case their order matters too: the minimum check comes before the positive check.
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
        // Made before the installer and dropped at the end of each pass, so every check runs
        // against its own asset folder.
        ResourceRoot root(std::string(BOWHOLD_TEST_ASSETS) + "/Saves/" + c.root);
        corvane::saves::SavesInstaller installer;
        auto result = installer.Verify();
        EXPECT_EQ(result.Verified, c.errors.empty()) << c.root;
        EXPECT_EQ(result.Errors, c.errors) << c.root;
    }
    ResourceRoot shipped(BOWHOLD_ASSETS);
    EXPECT_TRUE(corvane::saves::SavesInstaller().Verify().Verified) << "the shipped asset";
}

/// The real module over the real file store and packer in a temporary data folder.
class SavesModuleTest : public ::testing::Test,
                        protected savestest::TempFolderOwner,
                        protected savestest::SavesProgram {
protected:
    // The temporary folder's base class comes before SavesProgram in the base list, so the folder
    // exists when its path is passed on and is removed only after the program is gone. Swapping
    // the bases would break both.
    SavesModuleTest() : SavesProgram(savedFolder_.Path()) {}
};

TEST_F(SavesModuleTest, StateSavedInOneRunIsAppliedInTheNext) {
    StartUp();
    EXPECT_EQ(level_->log.initials, 1);
    level_->state.Level = 5;
    // There is no "save.dat" yet, hence `nullopt`. Later calls pass the bytes the file holds just
    // before the save.
    SaveAndWait(std::nullopt);
    // Boot followed by StartUp makes the second run. The counters below start again from zero, so
    // no initial state there means the file was really applied.
    Boot();
    StartUp();
    EXPECT_EQ(level_->state.Level, 5);
    EXPECT_EQ(level_->log.initials, 0);
    EXPECT_EQ(level_->log.postLoads, 1);
    // The readable copies of the save belong to debug builds only, so the test expects them to
    // exist or to be absent according to the build it runs in.
    const bool development = corvane::core::RunningBuildType() == corvane::core::BuildType::Debug;
    EXPECT_EQ(std::filesystem::exists(File("savefile.unpacked.json")), development);
    EXPECT_EQ(std::filesystem::exists(File("savefile.loaded.json")), development);
}

TEST_F(SavesModuleTest, DebugActionsClearOnlyTheirStores) {
    engine::Preferences preferences(File("prefs.json"));
    // An unrelated preference, which must survive clearing the save file but not the full reset
    // further down.
    preferences.SetInt("shop_tab", 2);
    StartUp();
    level_->state.Level = 5;
    SaveAndWait(std::nullopt);
    // A second save is needed, because the first one has no earlier file to turn into a backup.
    level_->state.Level = 6;
    SaveAndWait(savestest::ReadBytes(File("save.dat")));
    ASSERT_TRUE(std::filesystem::exists(File("save.dat.bak")));
    // Written by hand to play the part of a temporary file left behind by an interrupted save.
    savestest::WriteBytes(File("save.dat.tmp"), saves::Bytes{1});
    auto files = c_->Resolve<saves::SaveFiles>();
    saves::ClearSaveFile(*files);
    // All three must go. A surviving backup would be loaded at the next start and bring the
    // cleared progress back.
    for (const char* name : {"save.dat", "save.dat.bak", "save.dat.tmp"})
        EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
    EXPECT_TRUE(preferences.HasKey("shop_tab"));
    Boot();
    StartUp();
    EXPECT_EQ(level_->log.initials, 1) << "the cleared save does not come back from the backup";
    EXPECT_EQ(level_->state.Level, 1);
    savestest::WriteBytes(File("save.dat"), saves::Bytes{1});
    // Unlike ClearSaveFile above, this also empties the preferences, and the application has been
    // asked to quit afterwards.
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
    // Set after Boot and before StartUp, since the load that must fail happens during the start.
    wallet_->deserializeThrows = true;
    StartUp();
    // One part that throws does not stop the others: the level is applied while the wallet stays
    // empty.
    EXPECT_EQ(level_->state.Level, 5);
    EXPECT_TRUE(wallet_->state.accounts.empty());
    EXPECT_FALSE(std::filesystem::exists(File("save.dat.partial"))) << "kept only when replaced";
    SaveAndWait(stored);
    EXPECT_EQ(savestest::ReadBytes(File("save.dat.partial")), stored);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "The save file did not load cleanly"), 1);
    // After this save "save.dat" no longer holds the original, so a second copy would overwrite
    // the only file that still has the wallet's accounts.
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
    // The bytes are dereferenced in the loop below, so the test must stop here if the first save
    // never reached the disk.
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
        // Leftovers from the previous case would spoil this one. An old "save.dat.partial" holds
        // the same stored bytes and would pass the check even if nothing were kept this time.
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
        // Passes what the case put in "save.dat", not the backup's bytes, although the backup is
        // what was loaded.
        SaveAndWait(c.main);
        EXPECT_EQ(savestest::ReadBytes(File("save.dat.partial")), stored);
        level_->state.Level = 7;
        // This second save pushes the loaded file out of the backup, so from here on
        // "save.dat.partial" is the only place that still holds it.
        SaveAndWait(savestest::ReadBytes(File("save.dat")));
        EXPECT_NE(savestest::ReadBytes(File("save.dat.bak")), stored) << "the backup moved on";
        EXPECT_EQ(savestest::ReadBytes(File("save.dat.partial")), stored);
    }
}

TEST_F(SavesModuleTest, FileThatIsNeitherASaveNorTextIsReportedPerSlotAndTheGameStartsFresh) {
    // Too short to hold an IV and a block, and not text either: after the byte order mark comes a
    // high surrogate with no partner, then a single odd byte.
    savestest::WriteBytes(File("save.dat"), saves::Bytes{0xff, 0xfe, 0x00, 0xd8, 0x01});
    StartUp();
    EXPECT_EQ(Count(engine::LogLevel::Error,
                    "Error while processing save by corvane::saves::LocalSaveWorker: "),
              2);
    EXPECT_EQ(level_->log.initials, 1);
    EXPECT_EQ(wallet_->log.initials, 1);
}

TEST_F(SavesModuleTest, HandMadeUtf16TextSaveIsAcceptedAfterTheWarning) {
    // There is no header here, so a hand-written save may leave it out and still load.
    const std::string text = R"({"LevelSave": {"Level": 9}})";
    saves::Bytes utf16;
    for (char ch : text) {
        utf16.push_back(static_cast<uint8_t>(ch));
        utf16.push_back(0);
    }
    savestest::WriteBytes(File("save.dat"), utf16);
    StartUp();
    EXPECT_EQ(level_->state.Level, 9);
    EXPECT_EQ(Count(engine::LogLevel::Warning, kTextWarning), 2) << "once per read of each slot";
    EXPECT_EQ(Count(engine::LogLevel::Error, "Error while processing save"), 0);
}

TEST_F(SavesModuleTest, DebugSwitchBlocksSavingWhileOff) {
    auto initializer = installer_.ModuleInitializer();
    // The debug switch is set up by hand before the start, because the test needs the options to
    // hold "Enable saves".
    initializer->InjectFrom(*c_);
    initializer->Prepare();
    auto options = c_->Resolve<corvane::core::DebugOptions>();
    auto context = c_->Resolve<saves::ISaveContext>();
    ASSERT_TRUE(options->Get("Enable saves"));
    StartUp();
    // Switching on without a block in place must not try to remove one, which would log an error.
    options->Set("Enable saves", true);
    EXPECT_EQ(Count(engine::LogLevel::Error, "trying to remove"), 0) << "on when never off";
    // Each "off" adds a block of its own, even when repeated, and each "on" removes one. After two
    // offs and one on, a block is still left, so saving stays refused until the second on.
    options->Set("Enable saves", false);
    options->Set("Enable saves", false);
    options->Set("Enable saves", true);
    EXPECT_TRUE(context->IsBlocked());
    // A change would normally lead to a save within the next frame. Here it must end in the
    // warning instead.
    level_->Change();
    Frame();
    EXPECT_EQ(Count(engine::LogLevel::Warning, "Save was not performed - Debug"), 1);
    options->Set("Enable saves", true);
    EXPECT_FALSE(context->IsBlocked());
}

// Both store slots are the one file: a save reaches it twice but is committed once, so the
// backup is the save before it, not a second copy of it.
TEST_F(SavesModuleTest, EachSaveIsCommittedOnceSoTheBackupIsThePreviousSave) {
    StartUp();
    SaveLevel(2);
    const auto first = savestest::ReadBytes(File("save.dat"));
    // The inode tells a rename from a copy. Renaming "save.dat" to the backup keeps its inode,
    // while a copy would get a new one even with equal bytes.
    struct stat firstStat {};
    ASSERT_EQ(::stat(File("save.dat").c_str(), &firstStat), 0);
    SaveLevel(3);
    // If both slots committed, the second commit would push the new save into the backup, and the
    // level 2 file would be lost.
    EXPECT_EQ(savestest::ReadBytes(File("save.dat.bak")), first);
    struct stat backupStat {};
    ASSERT_EQ(::stat(File("save.dat.bak").c_str(), &backupStat), 0);
    EXPECT_EQ(backupStat.st_ino, firstStat.st_ino) << "the first save's file became the backup";
    Boot();
    StartUp();
    EXPECT_EQ(level_->state.Level, 3);
}

// Saves that decode to nothing usable: each is reported once per store slot, the decrypt
// warning once per read, and the game starts fresh.
TEST_F(SavesModuleTest, BadSaveFilesAreReportedAndTheGameStartsFresh) {
    const std::string deep(400'000, '[');
    SaveJson repeatedHeader = SaveJson::object();
    // The object is filled through its underlying storage, because `emplace_back` appends without
    // looking for the key. Assigning by key would reuse the existing "header" and never create the
    // duplicate.
    auto& entries = repeatedHeader.get_ref<SaveJson::object_t&>();
    const SaveJson header = {{"saveDate", {{"$date", 1000}}}, {"serializationVersion", 8}};
    entries.emplace_back("header", header);
    entries.emplace_back("LevelSave", SaveJson{{"Level", 4}});
    entries.emplace_back("header", header);
    struct Case {
        const char* name;
        saves::Bytes file;
        const char* error;
        int warnings;
    };
    // The expected offsets follow from the depth limit. The first text has 36 characters and two
    // open objects before the brackets, so 62 brackets still fit and the next one, at byte 98, is
    // level 65. The second has 51 characters, which gives 113. An encrypted file decrypts normally
    // and so causes no warning, while text causes one per slot.
    const std::vector<Case> cases = {
        {"serializationVersion nested 400 000 deep",
         Utf16Le(R"({"header": {"serializationVersion": )" + deep + "}}"),
         "nor JSON text (Save text is nested deeper than 64 levels at byte 98)", 2},
        {"saveDate nested 400 000 deep",
         Utf16Le(R"({"header": {"serializationVersion": 8, "saveDate": )" + deep + "}}"),
         "nor JSON text (Save text is nested deeper than 64 levels at byte 113)", 2},
        {"a second header, encrypted", saves::SavePacker().Pack(repeatedHeader),
         "Duplicate header in save file", 0},
        {"a second header, as text", Utf16Le(repeatedHeader.dump()),
         "Duplicate header in save file", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's files as well, so that no backup can be loaded in place of
        // the bad file.
        saves::LocalSaveWorker::DeleteSave(folder_);
        savestest::WriteBytes(File("save.dat"), c.file);
        // Cleared before the boot, so that the counts below cover this case only.
        log_.Sink().Clear();
        Boot();
        StartUp();
        const std::string prefix =
            "Error while processing save by corvane::saves::LocalSaveWorker: ";
        EXPECT_EQ(Count(engine::LogLevel::Error, prefix), 2);
        EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Error, c.error));
        EXPECT_EQ(Count(engine::LogLevel::Warning, kTextWarning), c.warnings);
        EXPECT_EQ(level_->log.initials, 1);
        EXPECT_EQ(level_->state.Level, 1);
    }
}

}  // namespace
