/*
 * Holds the chosen arrow type and notifies listeners of each set, storing the value first so a
 * listener reads the new one.
 */
#include "game/bowhold/weapons/ArrowsTypeProvider.h"

namespace game::bowhold {

void ArrowsTypeProvider::Initialize() {
    // Assigned directly, so no listener is called.
    currentArrowType_ = ArrowType::Default;
}

engine::Subscription ArrowsTypeProvider::OnTypeChanged(std::function<void()> listener) {
    return onTypeChanged_.Subscribe(std::move(listener));
}

void ArrowsTypeProvider::SetArrowType(ArrowType type) {
    currentArrowType_ = type;
    onTypeChanged_.Invoke();
}

void ArrowsTypeProvider::ResetArrowType() {
    SetArrowType(ArrowType::Default);
}

}  // namespace game::bowhold
