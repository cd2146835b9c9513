/*
 * Copies the current render settings into a shared storage and applies the stored copy on a later
 * command.
 */
#include "game/bowhold/environment/EnvironmentSettingsCommands.h"

#include "gameplay/talvo/environment/RenderSettingsExtensions.h"

namespace game::bowhold {

namespace RenderSettingsExtensions = talvo::environment::RenderSettingsExtensions;

void SaveEnvironmentSettingsCommand::ExecuteSync() {
    SettingsStorage->ReplaceWithNew(RenderSettingsExtensions::CopyCurrentSettings());
}

void LoadEnvironmentSettingsCommand::ExecuteSync() {
    // A null pointer means nothing is stored, and the environment in effect is left as it is.
    if (const talvo::environment::RenderSettingsSetup* settings =
            SettingsStorage->GetSavedSettings())
        RenderSettingsExtensions::UseRenderSettings(*settings, false);
}

}  // namespace game::bowhold
