#include "framework/corvane/saves/SaveWorker.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/LocalSaveWorker.h"
#include "framework/corvane/saves/SaveParser.h"
#include "framework/corvane/saves/SaveWriteLock.h"

namespace corvane::saves {

void SaveWorker::Inject(std::shared_ptr<ISaveParser> parser, std::shared_ptr<ISavePacker> packer,
                        engine::Named<"Local", ISaveIoWorker> local,
                        engine::Named<"Remote", ISaveIoWorker> remote,
                        std::shared_ptr<SaveFiles> files) {
    parser_ = std::move(parser);
    packer_ = std::move(packer);
    local_ = std::move(local.value);
    remote_ = std::move(remote.value);
    files_ = std::move(files);
}

void SaveWorker::Write(std::shared_ptr<const SaveData> saveData) {
    (void)WriteAsync(std::move(saveData));
}

engine::Task<void> SaveWorker::WriteAsync(std::shared_ptr<const SaveData> saveData) {
    // Everything the routine uses is held by its frame: the worker may go first at shutdown.
    SaveWriteTicket ticket(SaveWriteLock::Process());
    auto parser = parser_;
    auto packer = packer_;
    auto local = local_;
    auto remote = remote_;
    std::shared_ptr<const SaveModel> model = saveData ? saveData->Result : nullptr;
    if (model == nullptr)
        throw std::logic_error("A save without a model was given to the save worker");
    std::shared_ptr<const SaveFiles> files = files_;
    // Writes take the lock in request order, so the first save requested is the first written.
    const bool keep = std::exchange(keepStored_, false) && !files->folder.empty();
    const bool readable = files->writeReadableCopies && !files->folder.empty();
    // Awaited tasks are made in statements of their own: g++ 12 destroys temporaries of a
    // co_await expression twice.
    engine::Task<Packed> packing = engine::RunOnPool([parser, packer, model, readable] {
        SaveJson json = parser->ToJson(*model);
        Packed packed;
        if (readable)
            packed.text = json.dump(2, ' ', false, SaveJson::error_handler_t::replace);
        packed.bytes = packer->Pack(json);
        return packed;
    });
    Packed packed = co_await packing;
    engine::Task<void> turn = ticket.Acquire();
    co_await turn;
    if (keep) {
        engine::Task<void> keeping = KeepStoredSave(*files, packer);
        co_await keeping;
    }
    engine::Task<bool> localWrite = local->Write(packed.bytes, {});
    co_await localWrite;
    // Under the lock, so that the copies of consecutive saves never write the file at once.
    if (packed.text) {
        engine::Task<void> copying = WriteReadableCopy(files->UnpackedCopy(), *packed.text);
        co_await copying;
    }
    ticket.Release();
    engine::Task<bool> remoteWrite = remote->Write(std::move(packed.bytes), {});
    co_await remoteWrite;
}

engine::Task<void> SaveWorker::KeepStoredSave(SaveFiles files,
                                              std::shared_ptr<ISavePacker> packer) {
    const auto folder = files.folder;
    const auto to = files.KeptFile();
    // Keeping the copy is best effort: the save itself still goes ahead.
    try {
        // The file a read gives: after an interrupted commit that is the backup, not
        // "save.dat".
        engine::Task<bool> copying = engine::RunOnPool([folder, to, packer] {
            std::optional<Bytes> bytes = LocalSaveWorker::ReadStored(folder, *packer);
            if (!bytes || bytes->empty())
                return false;
            engine::WriteFileAtomic(
                to, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
            return true;
        });
        bool kept = co_await copying;
        if (kept)
            engine::Log::Warning("The save file did not load cleanly; kept it as " + to.string());
    } catch (...) {
        engine::Log::Error("Could not keep the save file aside: " +
                           engine::DescribeError(std::current_exception()));
    }
}

engine::Task<void> SaveWorker::WriteReadableCopy(std::filesystem::path to, std::string text) {
    // A diagnostic copy: failing to write it never costs the save.
    try {
        engine::Task<void> writing =
            engine::RunOnPool([to, text = std::move(text)] { engine::WriteFileAtomic(to, text); });
        co_await writing;
    } catch (...) {
        engine::Log::Warning("Could not write the readable copy of the save: " +
                             engine::DescribeError(std::current_exception()));
    }
}

}  // namespace corvane::saves
