/*
 * Debug actions that block or unblock saving and wipe stored data. The clearing functions can each
 * end with a quit request, made after their own deletion has been attempted.
 */
#include "framework/corvane/saves/SaveDebug.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/saves/LocalSaveWorker.h"
#include "framework/corvane/saves/SaveContext.h"
#include "framework/corvane/saves/SaveFiles.h"

namespace corvane::saves {

void ApplySaveSwitch(ISaveContext& context, bool enabled) {
    if (!enabled) {
        context.ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Debug);
        return;
    }
    // SaveContext returns a reference to its live list, which ApplyBehaviour changes, so the
    // search has to finish before the call.
    const auto& blockers = context.SaveBlockers();
    if (std::find(blockers.begin(), blockers.end(), SaveBlockingContext::Debug) != blockers.end())
        context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Debug);
}

void ResetAllSaves(engine::Preferences& preferences, const SaveFiles& files, bool quit) {
    // Called without the quit flag, so that the single quit request comes after the save file has
    // been handled too.
    ClearPreferences(preferences);
    ClearSaveFile(files, quit);
}

void ClearPreferences(engine::Preferences& preferences, bool quit) {
    preferences.DeleteAll();
    if (quit)
        QuitApplication();
}

void ClearSaveFile(const SaveFiles& files, bool quit) {
    // The backup goes too: a read falls back to it when "save.dat" is missing, which would
    // bring the cleared save back at the next start.
    if (!files.folder.empty()) {
        try {
            LocalSaveWorker::DeleteSave(files.folder);
        } catch (const engine::FileError& error) {
            // A failed deletion is only logged, so the quit below is still requested.
            engine::Log::Warning(error.what());
        }
    }
    if (quit)
        QuitApplication();
}

void QuitApplication() {
    // Without a running engine there is nothing to ask, and the call does nothing.
    if (engine::Engine* engine = engine::Engine::TryGet())
        engine->App().RequestQuit();
}

}  // namespace corvane::saves
