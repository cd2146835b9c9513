/*
 * Stores the new snapshot before notifying, so listeners already read it; passing null empties the
 * storage.
 */
#include "gameplay/talvo/environment/EnvironmentSettingsStorage.h"

namespace talvo::environment {

void EnvironmentSettingsStorage::ReplaceWithNew(std::unique_ptr<RenderSettingsSetup> settings) {
    savedSettings = std::move(settings);
    OnUpdated.Invoke(IsEmpty());
}

}  // namespace talvo::environment
