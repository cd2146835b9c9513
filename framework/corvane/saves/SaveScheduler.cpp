/*
 * Folds the save requests of a frame into one attempt at the late tick: unless the context reports
 * a blocker, the saver builds the save during the tick and the worker is handed the result to
 * write.
 */
#include "framework/corvane/saves/SaveScheduler.h"

#include "engine/log/Log.h"
#include "framework/corvane/saves/SaveContext.h"
#include "framework/corvane/saves/SaveWorker.h"
#include "framework/corvane/saves/Saver.h"

namespace corvane::saves {

SaveScheduler::SaveScheduler(std::shared_ptr<ISaveContext> context, std::shared_ptr<ISaver> saver,
                             std::shared_ptr<ISaveWorker> worker)
    : context_(std::move(context)), saver_(std::move(saver)), worker_(std::move(worker)) {}

void SaveScheduler::LateTick() {
    if (!requested_)
        return;
    // Cleared before anything can return or throw, so a blocked or failed attempt is not repeated
    // next frame, while a request made during `CreateSave` stays set for the next tick.
    requested_ = false;
    if (context_->IsBlocked()) {
        std::string names;
        for (SaveBlockingContext blocker : context_->SaveBlockers())
            names.append(names.empty() ? "" : ",").append(ToString(blocker));
        engine::Log::Warning("Save was not performed - " + names);
        return;
    }
    // A save that cannot be built is lost until the next request; the other late-tick
    // services still run this frame.
    try {
        worker_->Write(saver_->CreateSave());
    } catch (...) {
        engine::Log::Error("Save was not performed: " +
                           engine::DescribeError(std::current_exception()));
    }
}

}  // namespace corvane::saves
