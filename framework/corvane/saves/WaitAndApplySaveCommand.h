#pragma once

#include <memory>

#include "framework/corvane/commands/Command.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/corvane/saves/SaveHolder.h"
#include "framework/corvane/saves/SavePipeline.h"
#include "framework/corvane/saves/SaveWorker.h"
#include "framework/corvane/saves/Saver.h"

namespace corvane::saves {

/// Waits for the chosen save and hands it to every saveable. A saveable that cannot take its
/// record is logged and starts fresh; the others still load, and the stored file is kept aside
/// before the first save replaces it. Never fails the start sequence.
class WaitAndApplySaveCommand : public commands::Command {
public:
    void Inject(std::shared_ptr<SaveHolder> holder, std::shared_ptr<ISaver> saver,
                std::shared_ptr<ISaveWorker> worker, std::shared_ptr<SavePipeline> pipeline,
                std::shared_ptr<SaveFiles> files);
    engine::Task<void> Execute() override;

private:
    void Apply(const SaveData& save);
    void WriteLoadedCopy(const SaveData& save) const;

    std::shared_ptr<SaveHolder> holder_;
    std::shared_ptr<ISaver> saver_;
    std::shared_ptr<ISaveWorker> worker_;
    std::shared_ptr<SavePipeline> pipeline_;
    std::shared_ptr<SaveFiles> files_;
};

}  // namespace corvane::saves
