#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"

namespace vexmoor::input {

class Drag;
class IInputProvider;

/// A virtual stick following the provider's drags: it starts where a drag starts and its knob
/// (`Position`) follows the pointer within `Size` of the start. Enabled from initialisation;
/// `Enable` and `Disable` may be called any number of times, each state is entered once.
class Joystick : public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<>;

    void Inject(std::shared_ptr<IInputProvider> inputProvider);
    /// Follows the provider's drags.
    void Initialize() override;

    /// A drag began.
    engine::Event<> OnStart;
    /// The drag ended, was cut off by `Disable` or ended by `EndDrag`.
    engine::Event<> OnEnd;
    /// Each drag move: `Direction() * Distance() / Size`, length 0 to 1, zero in the dead zone.
    engine::Event<engine::Vec2> OnDrag;

    /// Radius the knob moves within, pixels; set by the joystick view. Default 100.
    float Size = 100.0f;
    /// Dead-zone radius, pixels; below `Size`. Default 10.
    float Threshold = 10.0f;
    /// Where the current drag started, and the knob; screen pixels.
    engine::Vec2 StartPosition{0.0f};
    engine::Vec2 Position{0.0f};

    /// |`Position` - `StartPosition`|, pixels.
    float Distance() const;
    /// Unit vector from the start to the knob; zero within `Threshold`.
    engine::Vec2 Direction() const;
    bool IsDragging() const { return isDragging_; }
    bool IsStarted() const { return isStarted_; }
    bool IsEnabled() const { return enabled_; }

    /// Follows drags again; nothing when enabled.
    void Enable();
    /// Stops following drags, ending a drag in progress for the listeners (`OnEnd`); nothing
    /// when disabled. The drag stays started, so its later moves are still taken after `Enable`.
    void Disable();
    /// Ends the drag for the listeners; it stays started.
    void EndDrag();

private:
    void HandleStart(const Drag& drag);
    void HandleDrag(const Drag& drag);
    void HandleEnd();

    std::shared_ptr<IInputProvider> inputProvider_;
    engine::Subscription start_;
    engine::Subscription drag_;
    engine::Subscription end_;
    bool enabled_ = false;
    bool isDragging_ = false;
    bool isStarted_ = false;
};

}  // namespace vexmoor::input
