#pragma once

namespace engine {
class Preferences;
}

namespace corvane::saves {

class ISaveContext;
struct SaveFiles;

/// The "Enable saves" debug switch: off blocks saving with `Debug`; on lifts that block only
/// when it is there, so turning on a switch that was never off logs nothing.
void ApplySaveSwitch(ISaveContext& context, bool enabled);

/// Debug actions. `quit` asks the application to quit afterwards.
/// Deletes every preference key and the save file.
void ResetAllSaves(engine::Preferences& preferences, const SaveFiles& files, bool quit = false);
void ClearPreferences(engine::Preferences& preferences, bool quit = false);
/// Deletes the save file with its temporary and backup copies (a read would fall back to the
/// backup), not the preferences; the kept and corrupt copies stay for inspection.
void ClearSaveFile(const SaveFiles& files, bool quit = false);
void QuitApplication();

}  // namespace corvane::saves
