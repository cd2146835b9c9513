/*
 * Stores a save as one file with a backup, or in memory when there is no folder. Reads and writes
 * go from the worker to a queue shared by all workers on the same folder, which runs them one
 * after another on pool threads and completes the callers' tasks. A commit writes a temporary
 * file, moves the current save aside and renames the new one into place. A read falls back to the
 * backup when the main file is missing or does not decode, which covers a commit interrupted
 * between its two renames.
 */
#include "framework/corvane/saves/LocalSaveWorker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Scheduler.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace corvane::saves {
namespace fs = std::filesystem;

namespace {

// The paths of one save. All lie in the same folder, so the renames between them stay within one
// file system.
struct FileSet {
    explicit FileSet(fs::path where) : folder(std::move(where)) {
        // Has to be set first, since With appends its suffix to this path.
        main = folder / LocalSaveWorker::FileName;
        temp = With(".tmp");
        backup = With(".bak");
        corrupt = With(".corrupt");
    }
    fs::path With(const char* suffix) const {
        fs::path path = main;
        path += suffix;
        return path;
    }

    fs::path folder;
    fs::path main;
    fs::path temp;
    fs::path backup;
    fs::path corrupt;
};

std::string Name(const fs::path& path) {
    return path.filename().string();
}

// Takes the error number as an argument because a close made before the call may overwrite errno.
[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw engine::FileError(what + " '" + path.string() + "': " + std::strerror(error));
}

/// The file's bytes; nothing when it does not exist; empty bytes when it is over the limit.
std::optional<Bytes> ReadLimited(const fs::path& path) {
    std::error_code error;
    // The size is checked before reading, so an oversized file is never loaded into memory.
    uintmax_t size = fs::file_size(path, error);
    if (error == std::errc::no_such_file_or_directory)
        return std::nullopt;
    if (error)
        throw engine::FileError("Cannot read '" + path.string() + "': " + error.message());
    if (size > LocalSaveWorker::MaxFileSize) {
        engine::Log::Warning(engine::Format("{0} holds {1} bytes, more than a save may ({2})",
                                            Name(path), size, LocalSaveWorker::MaxFileSize));
        return Bytes{};
    }
    std::optional<std::string> text = engine::ReadFile(path);
    // The file can vanish between the size check and the read, which then counts as not existing.
    if (!text)
        return std::nullopt;
    return Bytes(text->begin(), text->end());
}

// Returns only after the bytes are flushed to storage. Commit relies on this, so that the rename
// never gives the save's name to a file whose content could still be lost.
void WriteDurably(const fs::path& path, const Bytes& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("Cannot open", path, errno);
    size_t done = 0;
    // write may store only part of the data, so the loop continues from what is done; an
    // interrupted call is repeated.
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            // Saved before close, which may set errno itself.
            int error = errno;
            ::close(fd);
            Fail("Cannot write", path, error);
        }
        done += static_cast<size_t>(written);
    }
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        Fail("Cannot flush", path, error);
    }
    if (::close(fd) != 0)
        Fail("Cannot close", path, errno);
}

void Rename(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("Cannot rename to '" + to.string() + "'", from, errno);
}

/// Moves `current`, the bytes of "save.dat", out of the way: to the backup when it decodes,
/// else aside to the corrupt file so that a good backup is never replaced by a bad file.
/// Returns where it went (empty when there was none).
fs::path SetAsideCurrent(const FileSet& files, const std::optional<Bytes>& current,
                         ISavePacker& packer) {
    // On a first save there is nothing to move, and the empty path tells Commit that there is
    // nothing to restore.
    if (!current)
        return {};
    if (packer.CanUnpack(*current)) {
        // rename replaces an existing target, so the older backup is dropped here.
        Rename(files.main, files.backup);
        return files.backup;
    }
    Rename(files.main, files.corrupt);
    engine::Log::Warning(engine::Format("Kept the unreadable {0} aside as {1}", Name(files.main),
                                        Name(files.corrupt)));
    return files.corrupt;
}

void Commit(const FileSet& files, const Bytes& data, ISavePacker& packer) {
    std::optional<Bytes> current = ReadLimited(files.main);
    // Both store slots of the game are this file, so each save arrives twice. Committing the
    // second copy would turn the backup into a copy of the new save instead of the previous.
    if (current == data)
        return;
    // The new data is complete on disk before the current save is touched, so a failure here
    // leaves both the save and its backup as they were.
    WriteDurably(files.temp, data);
    fs::path setAside = SetAsideCurrent(files, current, packer);
    // Plain rename instead of the throwing helper, so that the file moved aside can be put back
    // before the error is reported.
    if (::rename(files.temp.c_str(), files.main.c_str()) != 0) {
        int error = errno;
        if (!setAside.empty())
            ::rename(setAside.c_str(), files.main.c_str());
        Fail("Cannot replace", files.main, error);
    }
    // The renames are changes to the directory, which file flushes do not cover.
    engine::SyncDirectory(files.folder);
}

// Turns any failure into a log entry and false, so a failed save reaches the caller as a result
// and not as an exception.
bool CommitLogged(const FileSet& files, const Bytes& data, ISavePacker& packer) {
    try {
        Commit(files, data, packer);
        return true;
    } catch (...) {
        engine::Log::Error(engine::Format("Cannot write the save file: {0}",
                                          engine::DescribeError(std::current_exception())));
        return false;
    }
}

// Tries the main file, then the backup, and returns the first that decodes.
std::optional<Bytes> ReadVerified(const FileSet& files, ISavePacker& packer) {
    std::optional<Bytes> main = ReadLimited(files.main);
    if (main && packer.CanUnpack(*main))
        return main;
    std::optional<Bytes> backup = ReadLimited(files.backup);
    if (backup && packer.CanUnpack(*backup)) {
        engine::Log::Warning(engine::Format(
            main ? "{0} does not decode; reading the previous save from {1}"
                 : "{0} is missing after an interrupted save; reading the previous save from {1}",
            Name(files.main), Name(files.backup)));
        return backup;
    }
    // When neither decodes, the bytes are still returned, the main file's first. An empty result
    // therefore means that neither file exists.
    return main ? main : backup;
}

}  // namespace

/// The reads and commits of one save file, run one at a time in request order. Main thread.
class SaveFileQueue {
public:
    explicit SaveFileQueue(fs::path folder) : files_(std::move(folder)) {}

    static std::shared_ptr<SaveFileQueue> For(const fs::path& folder) {
        static std::mutex mutex;
        static std::map<std::string, std::shared_ptr<SaveFileQueue>> queues;
        // Relative and untidy spellings share a queue: "saves/./a" and "saves/a" give the same
        // key. Two queues on one folder could interleave their renames.
        std::string key = fs::absolute(folder).lexically_normal().string();
        std::lock_guard lock(mutex);
        // The map keeps its reference, so a queue outlives the workers that use it.
        auto& queue = queues[key];
        if (!queue)
            queue = std::make_shared<SaveFileQueue>(folder);
        return queue;
    }

    engine::Task<bool> Write(Bytes data, std::shared_ptr<ISavePacker> packer) {
        engine::CompletionSource<bool> done;
        engine::Task<bool> task = done.GetTask();
        // Joins a commit that is still waiting at the end of the queue. If A is being written and
        // B and then C arrive, only C is written and both callers get its result. A read queued
        // between B and C keeps them apart, so it sees B.
        if (ops_.empty() || !ops_.back().data)
            ops_.emplace_back();
        Op& op = ops_.back();
        op.data = std::move(data);
        op.packer = std::move(packer);
        op.writers.push_back(std::move(done));
        // Comes after the operation is complete, because the drain may take it out of the queue at
        // once.
        Start();
        return task;
    }

    engine::Task<std::optional<Bytes>> Read(std::shared_ptr<ISavePacker> packer) {
        Op& op = ops_.emplace_back();
        op.packer = std::move(packer);
        // Taken before Start, since the drain moves the operation away and the reference would
        // then be invalid.
        engine::Task<std::optional<Bytes>> task = op.reader.GetTask();
        Start();
        return task;
    }

private:
    struct Op {
        /// Set for a commit; a read otherwise.
        std::optional<Bytes> data;
        std::shared_ptr<ISavePacker> packer;
        // One entry for each Write call merged into this commit.
        std::vector<engine::CompletionSource<bool>> writers;
        engine::CompletionSource<std::optional<Bytes>> reader;
    };

    /// Leaves the queue idle and empty when the drain ends, also when its frame is destroyed
    /// at shutdown while it waits.
    struct Running {
        explicit Running(SaveFileQueue& queue) : queue(queue) { queue.running_ = true; }
        ~Running() {
            queue.running_ = false;
            // Operations still waiting are dropped with their completion sources; after a normal
            // drain the queue is already empty.
            queue.ops_.clear();
        }
        SaveFileQueue& queue;
    };

    void Start() {
        // At most one drain runs at a time, which is what keeps the operations in order. A running
        // drain picks up new operations by itself.
        if (!running_) {
            [[maybe_unused]] engine::Task<void> drain = Drain();
        }
    }

    engine::Task<void> Drain() {
        Running running(*this);
        while (!ops_.empty()) {
            // Moved out before the wait, so a Write arriving meanwhile cannot merge into a commit
            // that is already under way.
            Op op = std::move(ops_.front());
            ops_.pop_front();
            if (op.data) {
                try {
                    bool written = co_await Commit(std::move(*op.data), op.packer);
                    for (auto& writer : op.writers)
                        writer.TrySetResult(written);
                } catch (...) {
                    // An exception goes to the waiting callers and the loop continues, so one
                    // failure does not block later operations.
                    for (auto& writer : op.writers)
                        writer.TrySetException(std::current_exception());
                }
                continue;
            }
            try {
                op.reader.TrySetResult(co_await Fetch(op.packer));
            } catch (...) {
                op.reader.TrySetException(std::current_exception());
            }
        }
    }

    engine::Task<bool> Commit(Bytes data, std::shared_ptr<ISavePacker> packer) {
        // The lambda owns copies of the paths and the data and shares the packer, so the pool
        // thread does not touch the queue.
        return engine::RunOnPool([files = files_, data = std::move(data), packer] {
            return CommitLogged(files, data, *packer);
        });
    }

    engine::Task<std::optional<Bytes>> Fetch(std::shared_ptr<ISavePacker> packer) {
        return engine::RunOnPool([files = files_, packer] { return ReadVerified(files, *packer); });
    }

    FileSet files_;
    std::deque<Op> ops_;
    bool running_ = false;
};

LocalSaveWorker::LocalSaveWorker(fs::path folder, std::shared_ptr<ISavePacker> packer)
    : folder_(std::move(folder)), packer_(std::move(packer)) {}

LocalSaveWorker::~LocalSaveWorker() = default;

void LocalSaveWorker::Inject(std::shared_ptr<ISavePacker> packer) {
    packer_ = std::move(packer);
    engine::Engine* engine = engine::Engine::TryGet();
    // Without an engine the folder is empty, which selects the in-memory mode.
    folder_ = engine != nullptr ? fs::path(engine->App().persistentDataPath) : fs::path();
    // The old queue belongs to the previous folder; the next request looks up a new one.
    queue_.reset();
}

void LocalSaveWorker::DeleteSave(const fs::path& folder) {
    FileSet files(folder);
    // A missing file is not an error for remove. The backup has to go too, or the next read would
    // bring the deleted save back. The corrupt copy is kept.
    for (const fs::path& path : {files.main, files.backup, files.temp}) {
        std::error_code error;
        fs::remove(path, error);
        if (error)
            throw engine::FileError("Cannot remove '" + path.string() + "': " + error.message());
    }
}

std::optional<Bytes> LocalSaveWorker::ReadStored(const fs::path& folder, ISavePacker& packer) {
    return ReadVerified(FileSet(folder), packer);
}

fs::path LocalSaveWorker::FilePath() const {
    return FileSet(folder_).main;
}

std::shared_ptr<SaveFileQueue> LocalSaveWorker::Queue() {
    if (!packer_)
        throw std::logic_error("LocalSaveWorker used without a packer");
    // Looked up on first use, so a worker without a folder never creates a queue.
    if (!queue_)
        queue_ = SaveFileQueue::For(folder_);
    return queue_;
}

engine::Task<std::optional<Bytes>> LocalSaveWorker::Read(std::string_view) {
    // Returns what the last Write on this worker stored. The name argument is ignored in both
    // modes.
    if (folder_.empty())
        return engine::FromResult(memory_);
    return Queue()->Read(packer_);
}

engine::Task<bool> LocalSaveWorker::Write(Bytes data, std::string_view) {
    if (folder_.empty()) {
        memory_ = std::move(data);
        return engine::FromResult(true);
    }
    return Queue()->Write(std::move(data), packer_);
}

}  // namespace corvane::saves
