/*
 * Offers a revive by opening the window and holding the command's lock until one of the two
 * callbacks releases it.
 */
#include "game/levelbased/revive/TryReviveCommand.h"

#include "framework/corvane/ui/UiBuilder.h"
#include "game/levelbased/levels/ITimeCounter.h"
#include "game/levelbased/revive/ReviveController.h"
#include "game/levelbased/revive/ReviveWindow.h"

namespace game::levelbased {

void TryReviveCommand::ExecuteSync() {
    if (!revive_->CanRevive())
        return;
    // The window may answer after the sequence has let go of this command.
    std::weak_ptr<TryReviveCommand> weak =
        std::static_pointer_cast<TryReviveCommand>(shared_from_this());
    auto options = std::make_shared<ReviveWindowOptions>();
    options->OnReject = [weak] {
        if (auto self = weak.lock())
            self->Unlock();
    };
    options->OnSuccess = [weak] {
        if (auto self = weak.lock()) {
            self->Revive();
            // Cancelling comes before unlocking, so the sequence is already cancelled when the
            // lock is released.
            self->Cancel();
            self->Unlock();
        }
    };
    // Taken before the window exists, so no answer can come ahead of the lock it releases.
    Lock();
    builder_->CreateWindow<ReviveWindow>(corvane::ui::UiRootType::Local, std::move(options));
}

void TryReviveCommand::Revive() {
    timeCounters_->GamePlayTimeCounter().Resume();
    revive_->ApplyReviving();
}

}  // namespace game::levelbased
