#pragma once

#include <memory>

#include "framework/corvane/commands/LockableCommand.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"

namespace game::bowhold {

/// Puts the next volley back on default arrows. A step of the level preparation: a special
/// arrow loaded but never shot must not carry over into the next battle. Finishes at once.
class ResetArrowTypeCommand : public corvane::commands::LockableCommand {
public:
    explicit ResetArrowTypeCommand(std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider)
        : arrowsTypeProvider_(std::move(arrowsTypeProvider)) {}

protected:
    void ExecuteSync() override { arrowsTypeProvider_->ResetArrowType(); }

private:
    std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider_;
};

}  // namespace game::bowhold
