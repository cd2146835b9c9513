#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_ == nullptr || !gameObject_->ActiveInHierarchy()) return;
    if (enabled) {
        gameObject_->GetWorld().Activate(*this);
    } else {
        gameObject_->GetWorld().Deactivate(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return gameObject_->GetWorld().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    gameObject_->GetWorld().StopRoutine(handle);
}

void Component::StopAllRoutines() { gameObject_->GetWorld().StopRoutinesOf(*this); }

}  // namespace engine
