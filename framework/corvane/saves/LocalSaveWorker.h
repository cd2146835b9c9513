#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/corvane/saves/SaveIo.h"

namespace corvane::saves {

class SaveFileQueue;

/// The save file store: "save.dat" in a folder, with "save.dat.tmp" (content being committed),
/// "save.dat.bak" (the previous good save) and "save.dat.corrupt" (the last file that did not
/// decode, kept aside for inspection) beside it.
///
/// A commit writes and flushes the temporary file, moves the current file to the backup when it
/// decodes (else to the corrupt file), renames the temporary file to "save.dat" and flushes the
/// folder; so at every instant "save.dat" or the backup holds a complete good save. A write of
/// the bytes "save.dat" already holds (the same save through a second slot on this file)
/// commits nothing, so the backup stays the previous save. Reads and
/// commits of one path run one at a time in request order on the thread pool, whichever worker
/// asked (one queue per path in the process); the caller's main thread only awaits them.
class LocalSaveWorker : public ISaveIoWorker {
public:
    static constexpr std::string_view FileName = "save.dat";
    /// Larger files read as corrupted without being loaded. 16 MiB.
    static constexpr uintmax_t MaxFileSize = uintmax_t{16} << 20;

    /// For the container: `Inject` gives the packer and takes the folder from the engine's
    /// persistent data path. Without a folder the worker keeps the save in memory, for this
    /// instance and run only (headless runs and tests without a data folder).
    LocalSaveWorker() = default;
    /// `packer` tells a good file from a bad one; it is used on the thread pool.
    LocalSaveWorker(std::filesystem::path folder, std::shared_ptr<ISavePacker> packer);
    ~LocalSaveWorker() override;

    void Inject(std::shared_ptr<ISavePacker> packer);

    /// "save.dat"'s bytes when they decode, else the backup's when it decodes, else the bytes of
    /// whichever exists (so the reader reports it corrupted: empty bytes for a file over
    /// `MaxFileSize`), else nothing. A file that cannot be read fails the task (`FileError`)
    /// rather than pass for no save.
    engine::Task<std::optional<Bytes>> Read(std::string_view key) override;
    /// Commits `data`; true when it is on disk. A write still waiting in the queue when a newer
    /// one arrives is dropped and completes with the newer write's result. Failures are logged.
    engine::Task<bool> Write(Bytes data, std::string_view key) override;

    /// What `Read` gives for `folder`, read on the calling thread and outside the queue (for a
    /// copy of the stored save while no commit runs).
    static std::optional<Bytes> ReadStored(const std::filesystem::path& folder,
                                           ISavePacker& packer);

    /// Removes "save.dat" and its backup from `folder`, so that nothing reads back (the debug
    /// action that clears the save file). The corrupt file stays for inspection.
    static void DeleteSave(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path FilePath() const;

private:
    std::shared_ptr<SaveFileQueue> Queue();

    std::filesystem::path folder_;
    std::shared_ptr<ISavePacker> packer_;
    std::shared_ptr<SaveFileQueue> queue_;
    std::optional<Bytes> memory_;
};

}  // namespace corvane::saves
