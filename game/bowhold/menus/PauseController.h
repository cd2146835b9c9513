#pragma once

#include <memory>

#include "engine/di/Lifecycle.h"

namespace corvane::ui {
class UiBuilder;
}

namespace game::bowhold {

/// The Esc key of the menus: it closes the settings when they are open, else resumes from the
/// pause menu when it is open, else opens the pause menu over the home screen or the battle.
/// Over any other window (a level's result) it does nothing.
class PauseController : public engine::ITickable {
public:
    using Interfaces = engine::InterfaceList<engine::ITickable>;

    void Inject(std::shared_ptr<corvane::ui::UiBuilder> builder) { builder_ = std::move(builder); }

    void Tick() override;
    /// What Esc does, at once.
    void OnEscape();

private:
    bool CanPause() const;

    std::shared_ptr<corvane::ui::UiBuilder> builder_;
};

}  // namespace game::bowhold
