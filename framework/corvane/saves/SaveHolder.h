#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/corvane/saves/SaveModel.h"

namespace corvane::saves {

/// Holds the save chosen at start-up until it is applied; each save set is retrieved once.
class SaveHolder {
public:
    /// Throws `SaveError` when a save is already waiting to be retrieved.
    void SetSave(std::shared_ptr<const SaveData> save);
    /// Waits for the next save set and takes it.
    engine::Task<std::shared_ptr<const SaveData>> RetreiveAsync();
    void MakeSnapshot(std::shared_ptr<const SaveData> save) { snapshot_ = std::move(save); }
    /// Sets the snapshot as the save and forgets it; throws `SaveError` when there is none.
    void RestoreSnapshot();

private:
    engine::CompletionSource<std::shared_ptr<const SaveData>> pending_;
    std::shared_ptr<const SaveData> snapshot_;
};

}  // namespace corvane::saves
