/*
 * Joins the pointer action set, the drag processor and the swipe processor behind one set of
 * events. `Initialize` creates them in order of dependency, `BindEvents` forwards their events to
 * the provider's own, and only then are the actions enabled. `Inject` must come before
 * `Initialize`, which dereferences the settings.
 */
#include "framework/vexmoor/input/InputProvider.h"

#include "engine/input/InputActionAsset.h"
#include "framework/vexmoor/input/CustomInputSettings.h"
#include "framework/vexmoor/input/DragProcessor.h"
#include "framework/vexmoor/input/InputActions.h"
#include "framework/vexmoor/input/SwipeProcessor.h"

namespace vexmoor::input {

InputProvider::InputProvider() = default;

// Subscriptions end before the processors and the action set they point into.
InputProvider::~InputProvider() {
    subscriptions_.clear();
    swipeProcessor_.reset();
    dragProcessor_.reset();
}

void InputProvider::Inject(std::shared_ptr<CustomInputSettings> settings) {
    // The drag processor holds a reference to this object, not a copy, so the pointer must be kept
    // for as long as the processor lives.
    settings_ = std::move(settings);
}

void InputProvider::Initialize() {
    actions_ = CreateInputActions();
    engine::InputActionMap& map = *actions_->FindActionMap("Gameplay", true);
    for (const char* name : {"PointerMove", "Tap", "Hold"})
        map.FindAction(name, true);
    // Created before `BindEvents`, so the drag processor subscribes to "Hold" and "PointerMove"
    // ahead of the provider. The event order promised by `IInputProvider` builds on this: drag
    // events come before `OnPointerMove` and `OnPointerUp`.
    dragProcessor_ = std::make_unique<DragProcessor>(*settings_, *actions_);
    swipeProcessor_ = std::make_unique<SwipeProcessor>(*settings_, *dragProcessor_);
    BindEvents();
    // Enabled last because "PointerMove" reports its position once on enabling, and the listeners
    // must be in place by then.
    actions_->Enable();
    enabled_ = true;
}

void InputProvider::BindEvents() {
    engine::InputActionMap& map = *actions_->FindActionMap("Gameplay", true);
    // `member` is a pointer to one of the action's events, so the same helper serves both
    // `performed` and `canceled`.
    auto on = [&](const char* action, auto member, auto handler) {
        engine::InputAction& a = *map.FindAction(action, true);
        subscriptions_.push_back((a.*member).Subscribe(handler));
    };
    using engine::InputAction;
    using Context = const engine::InputCallbackContext&;
    on("Tap", &InputAction::performed, [this](Context) { OnTap.Invoke(PointerPosition()); });
    on("Hold", &InputAction::performed,
       [this](Context) { OnPointerDown.Invoke(PointerPosition()); });
    on("Hold", &InputAction::canceled, [this](Context) { OnPointerUp.Invoke(PointerPosition()); });
    // Uses the position carried by the event, unlike the button actions above, which have to ask
    // for the pointer's position.
    on("PointerMove", &InputAction::performed,
       [this](Context c) { OnPointerMove.Invoke(c.ReadValue()); });
    DragProcessor& drags = *dragProcessor_;
    subscriptions_.push_back(
        drags.OnDragStart.Subscribe([this](const Drag& d) { OnDragStart.Invoke(d); }));
    subscriptions_.push_back(drags.OnDrag.Subscribe([this](const Drag& d) { OnDrag.Invoke(d); }));
    subscriptions_.push_back(
        drags.OnDragEnd.Subscribe([this](const Drag& d) { OnDragEnd.Invoke(d); }));
    subscriptions_.push_back(
        swipeProcessor_->OnSwipe.Subscribe([this](const Swipe& s) { OnSwipe.Invoke(s); }));
}

engine::Vec2 InputProvider::PointerPosition() const {
    return CurrentPointerPosition();
}

void InputProvider::Enable() {
    // Before `Initialize` there is nothing to switch, so the call has no effect and is not
    // remembered.
    if (!actions_)
        return;
    actions_->Enable();
    enabled_ = true;
}

void InputProvider::Disable() {
    if (!actions_)
        return;
    actions_->Disable();
    enabled_ = false;
    // A release made while the actions are off is not reported, so without this an old press could
    // carry over into the next moves after `Enable`.
    dragProcessor_->Reset();
}

}  // namespace vexmoor::input
