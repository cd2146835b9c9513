/*
 * Reads both stores through the pipeline, one after the other, lets the conflict solver choose
 * between them, and passes the outcome on through the save holder, from which
 * WaitAndApplySaveCommand retrieves it. A run that completes normally sets the holder exactly
 * once.
 */
#include "framework/corvane/saves/StartProcessingSavesCommand.h"

#include "framework/corvane/saves/AutoConflictSolver.h"
#include "framework/corvane/saves/SaveHolder.h"
#include "framework/corvane/saves/SavePipeline.h"
#include "framework/corvane/saves/SaveWorker.h"

namespace corvane::saves {

void StartProcessingSavesCommand::Inject(engine::Named<"Local", ISaveIoWorker> local,
                                         engine::Named<"Remote", ISaveIoWorker> remote,
                                         std::shared_ptr<SavePipeline> pipeline,
                                         std::shared_ptr<IAutoConflictSolver> solver,
                                         std::shared_ptr<SaveHolder> holder,
                                         std::shared_ptr<ISaveWorker> worker) {
    local_ = std::move(local.value);
    remote_ = std::move(remote.value);
    pipeline_ = std::move(pipeline);
    solver_ = std::move(solver);
    holder_ = std::move(holder);
    worker_ = std::move(worker);
}

engine::Task<void> StartProcessingSavesCommand::Execute() {
    // The coroutine frame holds only a raw this, so this reference keeps the command and its
    // members alive across both awaits. The command must be owned by a shared_ptr.
    auto self = shared_from_this();
    // Awaited tasks are made in statements of their own: g++ 12 destroys temporaries of a
    // co_await expression twice.
    engine::Task<SaveParsingResult> remoteReading = pipeline_->GetSaveModelAsync(*remote_);
    SaveParsingResult remoteRead = co_await remoteReading;
    engine::Task<SaveParsingResult> localReading = pipeline_->GetSaveModelAsync(*local_);
    SaveParsingResult localRead = co_await localReading;
    auto remote = std::make_shared<RemoteSaveData>(remoteRead.SaveModel, remoteRead.HasErrors);
    auto local = std::make_shared<LocalSaveData>(localRead.SaveModel, localRead.HasErrors);
    // Decided before solving, so damage in one store is flagged even when the solver picks the
    // other.
    if (remoteRead.HasErrors || localRead.HasErrors)
        worker_->KeepStoredSaveBeforeNextWrite();
    ConflictSolveResult solved = solver_->Solve(local, remote);
    // A forced choice counts as fresh only if its save is empty; a forced save with content is
    // kept. The null test must stay ahead of the IsEmpty call, which dereferences the result.
    const bool fresh = solved.Status == ConflictSolveStatus::BothCorrupted ||
                       solved.Status == ConflictSolveStatus::BothEmpty ||
                       solved.Result == nullptr ||
                       (solved.Status == ConflictSolveStatus::Forced && solved.Result->IsEmpty());
    if (fresh) {
        holder_->SetSave(std::make_shared<InitialSaveData>());
    } else {
        holder_->SetSave(solved.Result);
    }
}

}  // namespace corvane::saves
