#pragma once

#include <memory>

#include "engine/di/Lifecycle.h"

namespace corvane::saves {

class ISaveContext;
class ISaver;
class ISaveWorker;

class ISaveScheduler {
public:
    virtual ~ISaveScheduler() = default;
    /// Requests a save at the end of this frame; any number of requests give one save.
    virtual void ScheduleSave() = 0;
};

/// Makes at most one save per frame, at the late tick. A request while saving is blocked is
/// dropped with a warning, not kept for later.
class SaveScheduler : public ISaveScheduler, public engine::ILateTickable {
public:
    using Interfaces = engine::InterfaceList<ISaveScheduler>;

    SaveScheduler(std::shared_ptr<ISaveContext> context, std::shared_ptr<ISaver> saver,
                  std::shared_ptr<ISaveWorker> worker);
    void ScheduleSave() override { requested_ = true; }
    void LateTick() override;

private:
    std::shared_ptr<ISaveContext> context_;
    std::shared_ptr<ISaver> saver_;
    std::shared_ptr<ISaveWorker> worker_;
    bool requested_ = false;
};

}  // namespace corvane::saves
