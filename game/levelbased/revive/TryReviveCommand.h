#pragma once

#include <memory>

#include "framework/corvane/commands/LockableCommand.h"

namespace corvane::ui {
class UiBuilder;
}

namespace game::levelbased {

class ITimeCounterController;
class ReviveController;

/// The revive offer of the `ProcessFail` sequence. Without a revive left it finishes at once and
/// the sequence fails the level. Otherwise it holds the sequence while the revive window is
/// open: a refusal lets the failure go on; a revive resumes the play time, counts the revive and
/// cancels the rest of the sequence. Throws `corvane::ui::UiError` when the window cannot open.
class TryReviveCommand : public corvane::commands::LockableCommand {
public:
    TryReviveCommand(std::shared_ptr<corvane::ui::UiBuilder> builder,
                     std::shared_ptr<ITimeCounterController> timeCounters,
                     std::shared_ptr<ReviveController> revive)
        : builder_(std::move(builder)),
          timeCounters_(std::move(timeCounters)),
          revive_(std::move(revive)) {}

protected:
    void ExecuteSync() override;

private:
    void Revive();

    std::shared_ptr<corvane::ui::UiBuilder> builder_;
    std::shared_ptr<ITimeCounterController> timeCounters_;
    std::shared_ptr<ReviveController> revive_;
};

}  // namespace game::levelbased
