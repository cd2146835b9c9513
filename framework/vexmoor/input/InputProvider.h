#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "framework/vexmoor/input/IInputProvider.h"

namespace engine {
class InputActionAsset;
}

namespace vexmoor::input {

class DragProcessor;
class SwipeProcessor;
struct CustomInputSettings;

/// The pointer actions turned into the provider's events. The drag and swipe processors
/// follow the actions before the provider does, which fixes the events' order.
class InputProvider : public IInputProvider, public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<IInputProvider>;

    InputProvider();
    ~InputProvider() override;

    void Inject(std::shared_ptr<CustomInputSettings> settings);
    /// Builds and enables the action set; throws `engine::InputError` when a map or action is
    /// missing from it.
    void Initialize() override;

    engine::Vec2 PointerPosition() const override;
    void Enable() override;
    void Disable() override;
    bool IsEnabled() const override { return enabled_; }

    /// Null before `Initialize`.
    engine::InputActionAsset* Actions() const { return actions_.get(); }

private:
    void BindEvents();

    std::shared_ptr<CustomInputSettings> settings_;
    std::unique_ptr<engine::InputActionAsset> actions_;
    std::unique_ptr<DragProcessor> dragProcessor_;
    std::unique_ptr<SwipeProcessor> swipeProcessor_;
    std::vector<engine::Subscription> subscriptions_;
    bool enabled_ = false;
};

}  // namespace vexmoor::input
