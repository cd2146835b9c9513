#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game::bowhold {

/// A unit part known by its interface, implemented by a component that may be destroyed
/// first: null from then on.
template <typename I>
class PartRef {
public:
    PartRef() = default;
    explicit PartRef(I* part) : part_(part), component_(dynamic_cast<engine::Component*>(part)) {}

    I* Get() const { return component_ ? part_ : nullptr; }
    /// The component implementing the part, for subscriptions and handles.
    engine::Component* GetComponent() const { return component_.Get(); }

private:
    I* part_ = nullptr;
    engine::Handle<engine::Component> component_;
};

}  // namespace game::bowhold
