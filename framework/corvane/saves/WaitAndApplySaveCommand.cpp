/*
 * Takes the save from the holder once it is available and loads it through the saver, optionally
 * writing a readable JSON copy first. Problems with single records come back in a report, while
 * thrown exceptions are caught and logged in Apply, so neither reaches the code awaiting Execute.
 */
#include "framework/corvane/saves/WaitAndApplySaveCommand.h"

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/corvane/saves/SaveHolder.h"
#include "framework/corvane/saves/SavePipeline.h"
#include "framework/corvane/saves/SaveWorker.h"
#include "framework/corvane/saves/Saver.h"

namespace corvane::saves {

namespace {
constexpr const char* kCritical = "Critical error occured during save applying";
}

void WaitAndApplySaveCommand::Inject(std::shared_ptr<SaveHolder> holder,
                                     std::shared_ptr<ISaver> saver,
                                     std::shared_ptr<ISaveWorker> worker,
                                     std::shared_ptr<SavePipeline> pipeline,
                                     std::shared_ptr<SaveFiles> files) {
    holder_ = std::move(holder);
    saver_ = std::move(saver);
    worker_ = std::move(worker);
    pipeline_ = std::move(pipeline);
    files_ = std::move(files);
}

engine::Task<void> WaitAndApplySaveCommand::Execute() {
    // Keeps the command alive while the coroutine is suspended, since the wait may outlast the
    // caller's own reference.
    auto self = shared_from_this();
    engine::Task<std::shared_ptr<const SaveData>> retrieving = holder_->RetreiveAsync();
    std::shared_ptr<const SaveData> save = co_await retrieving;
    Apply(*save);
}

void WaitAndApplySaveCommand::Apply(const SaveData& save) {
    try {
        if (files_->writeReadableCopies)
            WriteLoadedCopy(save);
        LoadReport report = saver_->LoadFromSave(save);
        for (const std::string& error : report.errors) {
            engine::Log::Error(kCritical);
            engine::Log::Error(error);
        }
        // The stored file is about to be replaced by state that lacks the failed records, so the
        // worker is told to keep it before the next write.
        if (!report.Clean())
            worker_->KeepStoredSaveBeforeNextWrite();
    } catch (...) {
        engine::Log::Error(kCritical);
        engine::Log::Error(engine::DescribeError(std::current_exception()));
    }
}

void WaitAndApplySaveCommand::WriteLoadedCopy(const SaveData& save) const {
    if (save.Result == nullptr || files_->folder.empty())
        return;
    // The copy is a debugging aid: a FileError becomes a warning and Apply goes on to load the
    // save.
    try {
        engine::WriteFileAtomic(files_->LoadedCopy(), pipeline_->ToJson(*save.Result));
    } catch (const engine::FileError& error) {
        engine::Log::Warning(error.what());
    }
}

}  // namespace corvane::saves
