/*
 * Runs the drag state machine on input action callbacks. "Hold" performed records the press point,
 * "PointerMove" then starts or advances the drag, and "Hold" canceled ends it. `drag_` has a value
 * exactly while `isDragStarted_` is true, which is why the code may dereference it after testing
 * the flag alone.
 */
#include "framework/vexmoor/input/DragProcessor.h"

#include "engine/input/InputActionAsset.h"
#include "framework/vexmoor/input/CustomInputSettings.h"
#include "framework/vexmoor/input/InputActions.h"

namespace vexmoor::input {

// Keeps a reference to `settings`, which must outlive this object. The callbacks capture `this`,
// so the object must stay at its address while subscribed.
DragProcessor::DragProcessor(const CustomInputSettings& settings, engine::InputActionAsset& actions)
    : settings_(settings) {
    engine::InputActionMap& map = *actions.FindActionMap("Gameplay", true);
    engine::InputAction& hold = *map.FindAction("Hold", true);
    press_ = hold.performed.Subscribe([this](const engine::InputCallbackContext&) {
        ProcessPointDown(CurrentPointerPosition());
    });
    release_ = hold.canceled.Subscribe(
        [this](const engine::InputCallbackContext&) { ProcessEndDrag(CurrentPointerPosition()); });
    move_ = map.FindAction("PointerMove", true)
                ->performed.Subscribe([this](const engine::InputCallbackContext& context) {
                    ProcessMove(context.ReadValue());
                });
}

void DragProcessor::ProcessPointDown(const engine::Vec2& position) {
    isHolding_ = true;
    startPosition_ = position;
}

void DragProcessor::ProcessMove(const engine::Vec2& position) {
    if (!isHolding_)
        return;
    if (!isDragStarted_) {
        const engine::Vec2 offset = position - startPosition_;
        // Compares squares to avoid a square root. With the default threshold of 10, an offset of
        // (6, 8) gives 100, which is not below 100, so the drag starts.
        if (glm::dot(offset, offset) < settings_.dragThreshold * settings_.dragThreshold)
            return;
        isDragStarted_ = true;
        drag_ = Drag::CreateInitialDrag(startPosition_, position);
        OnDragStart.Invoke(*drag_);
        // The move that crosses the threshold fires `OnDragStart` only; `OnDrag` begins with the
        // next move.
        return;
    }
    drag_ = Drag::UpdateDrag(*drag_, position);
    OnDrag.Invoke(*drag_);
}

void DragProcessor::ProcessEndDrag(const engine::Vec2& position) {
    if (isDragStarted_) {
        // The state is cleared before the event, so listeners already see the processor idle. The
        // local copy keeps their reference valid after `drag_` is reset.
        const Drag last = Drag::UpdateDrag(*drag_, position);
        drag_.reset();
        isHolding_ = false;
        isDragStarted_ = false;
        OnDragEnd.Invoke(last);
        return;
    }
    isHolding_ = false;
}

void DragProcessor::Reset() {
    drag_.reset();
    isHolding_ = false;
    isDragStarted_ = false;
}

}  // namespace vexmoor::input
