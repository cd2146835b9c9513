/*
 * Two commands that save the current render environment to the storage and apply it back.
 */
#include "gameplay/talvo/environment/EnvironmentSettingsCommands.h"

#include "gameplay/talvo/environment/RenderSettingsExtensions.h"

namespace talvo::environment {

void SaveEnvironmentSettingsCommand::ExecuteSync() {
    SettingsStorage->ReplaceWithNew(RenderSettingsExtensions::CopyCurrentSettings());
}

void LoadEnvironmentSettingsCommand::ExecuteSync() {
    // With nothing saved this does nothing; false means the snapshot's sun is written too.
    if (const RenderSettingsSetup* settings = SettingsStorage->GetSavedSettings())
        RenderSettingsExtensions::UseRenderSettings(*settings, false);
}

}  // namespace talvo::environment
