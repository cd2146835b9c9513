#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    // Objects can go without the destroy path (the world ending, a scene dropped whole); a
    // component never registered (detached, as a cached template) may outlive the world.
    bool registered = slot_[0] >= 0 || slot_[1] >= 0 || slot_[2] >= 0;
    if (registered && gameObject_ != nullptr)
        gameObject_->GetWorld().Unregister(*this);
}

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (gameObject_ == nullptr || !gameObject_->ActiveInHierarchy())
        return;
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

void Component::StopAllRoutines() {
    gameObject_->GetWorld().StopRoutinesOf(*this);
}

}  // namespace engine
