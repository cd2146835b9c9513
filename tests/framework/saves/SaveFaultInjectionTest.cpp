#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "SaveFolder.h"
#include "SavesProgram.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/LocalSaveWorker.h"
#include "framework/corvane/saves/SavePacker.h"

namespace {

using corvane::saves::Bytes;
using corvane::saves::LocalSaveWorker;
using corvane::saves::SaveJson;
using corvane::saves::SavePacker;

constexpr int kKills = 200;
/// On a loaded machine a writer often dies before its first save; killing goes on (up to this
/// many kills) until the writers have made more saves than `kKills`.
constexpr int kMaxKills = 10 * kKills;

template <typename T>
T Pump(engine::Scheduler& scheduler, const engine::Task<T>& task) {
    while (!task.IsDone()) {
        scheduler.RunPosted();
        std::this_thread::yield();
    }
    return task.Result();
}

/// The child: commits saves with increasing counters through the real worker and reports each
/// completed one on `report`, until it is killed.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int64_t counter, int report) {
    engine::Scheduler scheduler(1);
    auto packer = std::make_shared<SavePacker>();
    LocalSaveWorker worker(folder, packer);
    for (;; ++counter) {
        SaveJson doc = {
            {"header", {{"saveDate", {{"$date", counter}}}, {"serializationVersion", 2}}},
            {"Counter", counter},
            {"Padding", std::string(static_cast<size_t>(counter % 512), 'p')}};
        if (!Pump(scheduler, worker.Write(packer->Pack(doc), "")))
            ::_exit(3);
        if (::write(report, &counter, sizeof counter) != sizeof counter)
            ::_exit(4);
    }
}

/// The counter of the save the worker reads back; nothing when there is no save. Runs its
/// scheduler only for the read, so the test process has no other thread when it forks.
std::optional<int64_t> ReadCounter(const std::filesystem::path& folder) {
    engine::Scheduler scheduler(1);
    auto packer = std::make_shared<SavePacker>();
    LocalSaveWorker worker(folder, packer);
    std::optional<Bytes> bytes = Pump(scheduler, worker.Read(""));
    if (!bytes)
        return std::nullopt;
    return packer->Unpack(*bytes).at("Counter").get<int64_t>();
}

/// The last counter the child reported, or `previous` when it reported none.
int64_t LastReported(int pipe, int64_t previous) {
    int64_t value = 0;
    while (::read(pipe, &value, sizeof value) == sizeof value)
        previous = value;
    return previous;
}

TEST(SaveFaultInjection, AKilledWriterAlwaysLeavesTheLastOrThePreviousCompleteSave) {
    engine::ScopedLogCapture log;
    savestest::TempFolder folder;
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    int64_t stored = -1;  // no complete save yet
    int killedMidCommit = 0;
    for (int kill = 0; kill < kMaxKills && (kill < kKills || stored <= kKills); ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteForever(folder.Path(), stored + 1, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        int64_t reported = LastReported(fds[0], stored);
        ::close(fds[0]);

        std::optional<int64_t> read;
        ASSERT_NO_THROW(read = ReadCounter(folder.Path())) << "after kill " << kill;
        if (reported < 0) {
            EXPECT_TRUE(!read || *read == 0) << "after kill " << kill;
        } else {
            ASSERT_TRUE(read.has_value()) << "no save after kill " << kill;
            ASSERT_TRUE(*read == reported || *read == reported + 1)
                << "after kill " << kill << ": read " << *read << ", last reported " << reported;
        }
        if (read) {
            killedMidCommit += *read != reported ? 1 : 0;
            stored = *read;
        }
    }
    EXPECT_GT(stored, kKills) << "the writers made too few saves to test anything";
    RecordProperty("finalCounter", static_cast<int>(stored));
    RecordProperty("committedButUnreported", killedMidCommit);
    int backupReads = 0;
    for (const auto& entry : log.Sink().Entries())
        backupReads += entry.message.find("reading the previous save") != std::string::npos ? 1 : 0;
    RecordProperty("readFromBackup", backupReads);
}

constexpr int kPipeBytes = 4096;

/// The child: starts the program on `folder` and saves level 4 with a wallet too large for the
/// pipe that stands in for "save.dat.tmp", so the write of the save blocks until it is killed.
[[noreturn]] void SaveLargeForever(const std::filesystem::path& folder) {
    savestest::SavesProgram program(folder);
    program.StartUp();
    for (int i = 0; i < 200; ++i)
        program.wallet_->state.accounts.push_back({"Coin" + std::to_string(i), 1.0 * i, 0.5});
    program.level_->state.Level = 4;
    program.level_->Change();
    for (;;)
        program.Frame();
}

/// Waits until the child has filled the pipe, so that it is blocked inside the write.
bool PipeFilled(int reader) {
    pollfd ready{reader, POLLIN, 0};
    if (::poll(&ready, 1, 60'000) != 1)
        return false;
    for (int i = 0; i < 60'000; ++i) {
        int queued = 0;
        if (::ioctl(reader, FIONREAD, &queued) == 0 && queued >= kPipeBytes)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Saves A and B go through the real module (both store slots); the process making save C is
// killed while C's bytes are being written. "save.dat" and its backup still hold B and A, and
// the next start loads B.
TEST(SaveFaultInjection, ASaveKilledMidWriteLeavesThePreviousSavesAndTheNextStartLoadsThem) {
    savestest::TempFolder folder;
    auto main = [&] { return savestest::ReadBytes(folder / "save.dat"); };
    auto backup = [&] { return savestest::ReadBytes(folder / "save.dat.bak"); };
    std::optional<Bytes> a;
    std::optional<Bytes> b;
    {
        savestest::SavesProgram program(folder.Path());
        program.StartUp();
        program.SaveLevel(2);
        a = main();
        program.SaveLevel(3);
        b = main();
    }
    ASSERT_TRUE(a && b);
    ASSERT_EQ(backup(), a);

    const std::filesystem::path temp = folder / "save.dat.tmp";
    ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0);
    int reader = ::open(temp.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(::fcntl(reader, F_SETPIPE_SZ, kPipeBytes), kPipeBytes);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        SaveLargeForever(folder.Path());
    const bool blockedInWrite = PipeFilled(reader);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(blockedInWrite) << "the child never wrote its save";
    EXPECT_TRUE(WIFSIGNALED(status));
    // What the crash leaves: the part of C that reached the temporary file.
    Bytes partial(kPipeBytes);
    ASSERT_EQ(::read(reader, partial.data(), partial.size()), kPipeBytes);
    ::close(reader);
    std::filesystem::remove(temp);
    savestest::WriteBytes(temp, partial);

    EXPECT_EQ(main(), b);
    EXPECT_EQ(backup(), a);
    savestest::SavesProgram next(folder.Path());
    next.StartUp();
    EXPECT_EQ(next.level_->log.initials, 0);
    EXPECT_EQ(next.level_->state.Level, 3);
    next.SaveLevel(5);
    EXPECT_EQ(backup(), b) << "the first save after the crash keeps B as the backup";
}

}  // namespace
