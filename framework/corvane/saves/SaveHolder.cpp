/*
 * Hands a save from the code that sets it to the coroutine awaiting it, through a completion
 * source that carries one result at a time.
 */
#include "framework/corvane/saves/SaveHolder.h"

#include "framework/corvane/saves/SaveError.h"

namespace corvane::saves {

void SaveHolder::SetSave(std::shared_ptr<const SaveData> save) {
    if (!pending_.TrySetResult(std::move(save)))
        throw SaveError("A save is already waiting to be retrieved");
}

engine::Task<std::shared_ptr<const SaveData>> SaveHolder::RetreiveAsync() {
    engine::Task<std::shared_ptr<const SaveData>> waiting = pending_.GetTask();
    std::shared_ptr<const SaveData> save = co_await waiting;
    // A completed source refuses another result, so SetSave keeps throwing until this fresh one is
    // in place.
    pending_ = {};
    co_return save;
}

void SaveHolder::RestoreSnapshot() {
    if (snapshot_ == nullptr)
        throw SaveError("Trying to restore null snapshot!");
    SetSave(std::exchange(snapshot_, nullptr));
}

}  // namespace corvane::saves
