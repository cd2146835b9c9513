/*
 * Drives LocalSaveWorker against a real temporary folder and checks which files are left beside
 * save.dat and what they hold. The fixture's engine runs on a manual clock, and tests step its
 * frames until the task returned by Read or Write is done, while pool threads do their work. Saves
 * are told apart mainly by the level packed into them. The last two tests leave the folder out of
 * the constructor, so the worker depends on the engine's persistent data path at the time of
 * Inject.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "SaveDocuments.h"
#include "SaveFolder.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/LocalSaveWorker.h"
#include "framework/corvane/saves/SavePacker.h"

namespace {

namespace fs = std::filesystem;
using corvane::saves::Bytes;
using corvane::saves::LocalSaveWorker;
using corvane::saves::SavePacker;
using engine::Task;
using savestest::ReadBytes;
using savestest::WriteBytes;

engine::EngineOptions ManualOptions() {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.poolThreads = 2;
    return options;
}

class LocalSaveWorkerTest : public ::testing::Test {
protected:
    /// Runs frames until the task completes (the pool finishes it meanwhile).
    template <typename T>
    T Await(const Task<T>& task) {
        // The bound makes a stuck task fail the test instead of hanging it: 20000 rounds of at
        // least 200 microseconds give the pool 4 seconds or more.
        for (int i = 0; i < 20000 && !task.IsDone(); ++i) {
            engine.Advance(0.02);
            if (!task.IsDone())
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // EXPECT is needed here because gtest's ASSERT macros compile only in functions that
        // return void. A task that failed throws its error from Result, which the unreadable-file
        // test relies on.
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    // The date is fixed at 1, so two saves differ in level alone.
    Bytes Save(int level) { return packer->Pack(savestest::GameSave(1, level)); }
    int LevelOf(const Bytes& bytes) {
        return packer->Unpack(bytes)["LevelSave"]["Level"].get<int>();
    }
    std::optional<Bytes> File(const char* suffix) {
        return ReadBytes(folder / (std::string("save.dat") + suffix));
    }

    // Order matters: the log capture exists before the engine starts, and the worker comes last
    // because its constructor takes the folder and the packer. Destruction runs in reverse, so the
    // worker goes first.
    engine::ScopedLogCapture log;
    engine::Engine engine{ManualOptions()};
    savestest::TempFolder folder;
    std::shared_ptr<SavePacker> packer = std::make_shared<SavePacker>();
    LocalSaveWorker worker{folder.Path(), packer};
};

TEST_F(LocalSaveWorkerTest, CommitsAndKeepsThePreviousSaveAsBackup) {
    EXPECT_EQ(Await(worker.Read("")), std::nullopt);
    EXPECT_TRUE(Await(worker.Write(Save(1), "")));
    EXPECT_TRUE(Await(worker.Write(Save(2), "")));
    EXPECT_EQ(LevelOf(*File("")), 2);
    EXPECT_EQ(LevelOf(*File(".bak")), 1);
    EXPECT_FALSE(fs::exists(folder / "save.dat.tmp"));
    EXPECT_EQ(LevelOf(*Await(worker.Read(""))), 2);
    EXPECT_EQ(worker.FilePath(), folder / "save.dat");
}

TEST_F(LocalSaveWorkerTest, ReadsTheFirstFileThatDecodes) {
    const Bytes garbage(64, 0x5A);
    // Packed under an explicitly passed password and salt, so the bytes are a real save that the
    // fixture's packer is still expected to reject.
    std::array<uint8_t, 32> otherPassword{};
    std::array<uint8_t, 8> otherSalt{};
    const Bytes otherKey = SavePacker(otherPassword, otherSalt).Pack(savestest::GameSave());
    // MainRaw means the undecodable main bytes come back as they are, so the caller can tell
    // damage from absence. Empty is a present but zero-length buffer, while Nothing is no value at
    // all.
    enum class Expect { Main, Backup, MainRaw, Empty, Nothing };
    struct Case {
        const char* name;
        std::optional<Bytes> main;
        std::optional<Bytes> backup;
        Expect expect;
        // Grows the main file to one byte over the size limit. It needs main to be set, because
        // resize_file fails on a missing file.
        bool oversized = false;
    };
    const std::vector<Case> cases = {
        {"both good", Save(1), Save(2), Expect::Main},
        {"main damaged", garbage, Save(2), Expect::Backup},
        {"main missing after an interrupted commit", std::nullopt, Save(2), Expect::Backup},
        {"main damaged, no backup", garbage, std::nullopt, Expect::MainRaw},
        {"both damaged", garbage, garbage, Expect::MainRaw},
        {"main from another key", otherKey, std::nullopt, Expect::MainRaw},
        {"main from another key, backup good", otherKey, Save(2), Expect::Backup},
        {"main zero-length", Bytes{}, std::nullopt, Expect::Empty},
        {"main oversized, backup good", Bytes{}, Save(2), Expect::Backup, true},
        {"main oversized, no backup", Bytes{}, std::nullopt, Expect::Empty, true},
        {"nothing stored", std::nullopt, std::nullopt, Expect::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without files from the one before; fs::remove just returns false when
        // there is nothing to delete.
        fs::remove(folder / "save.dat");
        fs::remove(folder / "save.dat.bak");
        if (c.main)
            WriteBytes(folder / "save.dat", *c.main);
        if (c.oversized)
            fs::resize_file(folder / "save.dat", LocalSaveWorker::MaxFileSize + 1);
        if (c.backup)
            WriteBytes(folder / "save.dat.bak", *c.backup);
        // Cleared after the setup, so a warning found below comes from this case's read and not
        // from an earlier one.
        log.Sink().Clear();
        std::optional<Bytes> read = Await(worker.Read(""));
        switch (c.expect) {
            case Expect::Main:
                EXPECT_EQ(read, c.main);
                break;
            case Expect::Backup:
                EXPECT_EQ(read, c.backup);
                EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning,
                                                "reading the previous save from save.dat.bak"));
                break;
            case Expect::MainRaw:
                EXPECT_EQ(read, c.main);
                EXPECT_THROW(packer->Unpack(*read), corvane::saves::SaveUnpackError);
                break;
            case Expect::Empty:
                EXPECT_EQ(read, Bytes{});
                break;
            case Expect::Nothing:
                EXPECT_EQ(read, std::nullopt);
                break;
        }
    }
}

// A damaged main file must not be rotated into save.dat.bak, since that would destroy the one good
// save. It goes to save.dat.corrupt and level 1 stays as the backup.
TEST_F(LocalSaveWorkerTest, KeepsAnUnreadableFileAsideAndTheGoodBackup) {
    const Bytes garbage(64, 0x5A);
    WriteBytes(folder / "save.dat", garbage);
    WriteBytes(folder / "save.dat.bak", Save(1));
    EXPECT_TRUE(Await(worker.Write(Save(3), "")));
    EXPECT_EQ(LevelOf(*File("")), 3);
    EXPECT_EQ(LevelOf(*File(".bak")), 1);
    EXPECT_EQ(File(".corrupt"), garbage);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, "aside as save.dat.corrupt"));
}

// Two workers on one folder must share one queue. Save 2 is still waiting when save 3 arrives, so
// it is replaced, yet its task reports true as well. The backup proves it: had save 2 been
// written, save.dat.bak would hold 2 instead of 1.
TEST_F(LocalSaveWorkerTest, WritesOneAtATimeInOrderAndANewerStateSupersedesAWaitingOne) {
    LocalSaveWorker sameFile(folder.Path(), packer);
    Task<bool> first = worker.Write(Save(1), "");
    Task<bool> second = sameFile.Write(Save(2), "");
    Task<bool> third = worker.Write(Save(3), "");
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_TRUE(Await(third));
    // Save 2 never reached the disk: save 3 replaced it while save 1 was being written.
    EXPECT_EQ(LevelOf(*File("")), 3);
    EXPECT_EQ(LevelOf(*File(".bak")), 1);

    // A read queued between two writes keeps its place: it sees 4, not 5, and save 5 may not
    // replace save 4 across it. The backup is therefore 4 at the end.
    Task<bool> fourth = sameFile.Write(Save(4), "");
    Task<std::optional<Bytes>> read = worker.Read("");
    Task<bool> fifth = worker.Write(Save(5), "");
    EXPECT_EQ(LevelOf(*Await(read)), 4);
    EXPECT_TRUE(Await(fourth));
    EXPECT_TRUE(Await(fifth));
    EXPECT_EQ(LevelOf(*File(".bak")), 4);
}

TEST_F(LocalSaveWorkerTest, AFailedWriteReportsFalseAndKeepsTheSave) {
    ASSERT_TRUE(Await(worker.Write(Save(1), "")));
    // A directory under the temporary file's name makes it impossible to open for writing, so the
    // write fails while save.dat still holds level 1.
    fs::create_directory(folder / "save.dat.tmp");
    EXPECT_FALSE(Await(worker.Write(Save(2), "")));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "Cannot write the save file"));
    EXPECT_EQ(LevelOf(*File("")), 1);
    fs::remove(folder / "save.dat.tmp");
    EXPECT_TRUE(Await(worker.Write(Save(3), "")));
    EXPECT_EQ(LevelOf(*Await(worker.Read(""))), 3);
}

// Two writes are made so that both save.dat and its backup exist. If the backup survived the
// deletion, the read would fall back to it and return level 1.
TEST_F(LocalSaveWorkerTest, DeleteSaveLeavesNothingToReadBack) {
    ASSERT_TRUE(Await(worker.Write(Save(1), "")));
    ASSERT_TRUE(Await(worker.Write(Save(2), "")));
    LocalSaveWorker::DeleteSave(folder.Path());
    EXPECT_EQ(Await(worker.Read("")), std::nullopt);
    // Deleting again, with no save left, must not throw.
    LocalSaveWorker::DeleteSave(folder.Path());
}

// A directory named save.dat exists but cannot be read as a file. Returning no value would look
// like a player who never saved, so the error has to reach the caller.
TEST_F(LocalSaveWorkerTest, AnUnreadableFileFailsTheReadInsteadOfPassingForNoSave) {
    fs::create_directory(folder / "save.dat");
    Task<std::optional<Bytes>> read = worker.Read("");
    EXPECT_THROW(Await(read), engine::FileError);
}

TEST_F(LocalSaveWorkerTest, WithoutAFolderKeepsTheSaveInMemory) {
    engine.App().persistentDataPath.clear();
    LocalSaveWorker memory;
    memory.Inject(packer);
    EXPECT_EQ(Await(memory.Read("")), std::nullopt);
    EXPECT_TRUE(Await(memory.Write(Save(5), "")));
    EXPECT_EQ(LevelOf(*Await(memory.Read(""))), 5);
    // With an empty folder the path would become the relative name save.dat, so the working
    // directory is the place to look for a stray file.
    EXPECT_FALSE(fs::exists("save.dat"));
}

TEST_F(LocalSaveWorkerTest, InjectTakesThePersistentDataFolder) {
    // The path has to be set before Inject, which is where a worker built without a folder picks
    // it up.
    engine.App().persistentDataPath = folder.Path().string();
    LocalSaveWorker injected;
    injected.Inject(packer);
    EXPECT_TRUE(Await(injected.Write(Save(6), "")));
    EXPECT_EQ(LevelOf(*File("")), 6);
}

}  // namespace
