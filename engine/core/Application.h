#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

/// Process-level settings and notices.
struct Application {
    /// Frames per second the real-clock loop aims at; -1 runs unthrottled. Default -1.
    int targetFrameRate = -1;
    /// Keep running frames while the window is in the background. Default false.
    bool runInBackground = false;
    /// The build's version string ("0.1.0").
    std::string version;
    /// The persistent data folder (saves, preferences, caches, the log file).
    std::string persistentDataPath;
    bool isFocused = true;

    /// true when the application goes to the background, false when it comes back.
    Event<bool> onPause;
    /// Once, before the engine shuts down.
    Event<> onQuit;

    void RequestQuit() { quitRequested = true; }
    bool quitRequested = false;
};

}  // namespace engine
