#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/saves/AutoConflictSolver.h"
#include "framework/corvane/saves/SaveHolder.h"
#include "framework/corvane/saves/SaveIo.h"
#include "framework/corvane/saves/SavePipeline.h"
#include "framework/corvane/saves/SaveWorker.h"

namespace corvane::saves {

/// Reads the `Remote`, then the `Local` store, settles which save to use and puts it into the
/// save holder (an initial save when neither holds one).
class StartProcessingSavesCommand : public commands::Command {
public:
    void Inject(engine::Named<"Local", ISaveIoWorker> local,
                engine::Named<"Remote", ISaveIoWorker> remote,
                std::shared_ptr<SavePipeline> pipeline, std::shared_ptr<IAutoConflictSolver> solver,
                std::shared_ptr<SaveHolder> holder, std::shared_ptr<ISaveWorker> worker);
    engine::Task<void> Execute() override;

private:
    std::shared_ptr<ISaveIoWorker> local_;
    std::shared_ptr<ISaveIoWorker> remote_;
    std::shared_ptr<SavePipeline> pipeline_;
    std::shared_ptr<IAutoConflictSolver> solver_;
    std::shared_ptr<SaveHolder> holder_;
    std::shared_ptr<ISaveWorker> worker_;
};

}  // namespace corvane::saves
