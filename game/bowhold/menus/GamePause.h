#pragma once

#include <memory>

namespace vexmoor::input {
class IInputProvider;
}

namespace game::bowhold {

/// Holds the game still while a menu is over it: game time stops (the engine's time scale 0)
/// and the pointer no longer reaches the game's aim. Resuming gives back the time scale and
/// the input exactly as they were, so a pause during the preview (input still off) resumes
/// into the preview.
class GamePause {
public:
    void Inject(std::shared_ptr<vexmoor::input::IInputProvider> input) {
        input_ = std::move(input);
    }

    /// Does nothing while already paused.
    void Pause();
    /// Does nothing unless paused.
    void Resume();
    bool IsPaused() const { return paused_; }

private:
    std::shared_ptr<vexmoor::input::IInputProvider> input_;
    bool paused_ = false;
    float timeScale_ = 1.0f;
    bool inputWasEnabled_ = false;
};

}  // namespace game::bowhold
