#include <gtest/gtest.h>

#include <signal.h>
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
    for (int kill = 0; kill < kKills; ++kill) {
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

}  // namespace
