#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/corvane/saves/SaveIo.h"
#include "framework/corvane/saves/SaveModel.h"

namespace corvane::saves {

class ISaveParser;

class ISaveWorker {
public:
    virtual ~ISaveWorker() = default;
    /// Starts writing `saveData`; returns at once.
    virtual void Write(std::shared_ptr<const SaveData> saveData) = 0;
    /// The stored save did not load cleanly: the next write first copies the save file to
    /// `SaveFiles::KeptFile()`, so the state it held is not lost.
    virtual void KeepStoredSaveBeforeNextWrite() = 0;
};

/// Packs each save on the thread pool, then writes it to the `Local` store under the
/// process-wide save lock, then to the `Remote` store. Write results are logged by the stores
/// and ignored here; an error escapes to the unobserved-error handler.
class SaveWorker : public ISaveWorker {
public:
    void Inject(std::shared_ptr<ISaveParser> parser, std::shared_ptr<ISavePacker> packer,
                engine::Named<"Local", ISaveIoWorker> local,
                engine::Named<"Remote", ISaveIoWorker> remote, std::shared_ptr<SaveFiles> files);

    void Write(std::shared_ptr<const SaveData> saveData) override;
    void KeepStoredSaveBeforeNextWrite() override { keepStored_ = true; }

    /// The write of one save, for callers that wait for it (tests, the benchmark).
    engine::Task<void> WriteAsync(std::shared_ptr<const SaveData> saveData);

private:
    /// A packed save and, in development builds, its readable JSON text.
    struct Packed {
        Bytes bytes;
        std::optional<std::string> text;
    };

    /// Copies the stored save (the file a read gives) to the kept file; best effort, logged.
    static engine::Task<void> KeepStoredSave(SaveFiles files, std::shared_ptr<ISavePacker> packer);
    /// Best effort, logged as a warning.
    static engine::Task<void> WriteReadableCopy(std::filesystem::path to, std::string text);

    std::shared_ptr<ISaveParser> parser_;
    std::shared_ptr<ISavePacker> packer_;
    std::shared_ptr<ISaveIoWorker> local_;
    std::shared_ptr<ISaveIoWorker> remote_;
    std::shared_ptr<SaveFiles> files_;
    bool keepStored_ = false;
};

}  // namespace corvane::saves
