/*
 * Turns input events into log lines for debugging. `Start` subscribes to every provider event
 * once, and each subscription carries its own switch test, label and text function. The switches
 * are read whenever an event fires, so changing one takes effect at once without subscribing
 * again.
 */
#include "framework/vexmoor/input/InputLogger.h"

#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "framework/vexmoor/input/Drag.h"
#include "framework/vexmoor/input/IInputProvider.h"
#include "framework/vexmoor/input/Swipe.h"

namespace vexmoor::input {

namespace {

/// Logs "<prefix><what><text of the value>" for each firing of `event` that `allowed` lets by.
template <typename Arg, typename Text>
engine::Subscription Follow(engine::Event<Arg>& event, std::function<bool()> allowed,
                            const char* what, Text text) {
    // `what` is kept as a bare pointer, so it must outlive the subscription; the string literals
    // passed in `Start` do. The text is built only after the switch allows it.
    return event.Subscribe([allowed = std::move(allowed), what, text](Arg value) {
        if (allowed())
            engine::Log::Info(std::string("<color=green>Input:</color> ") + what + text(value));
    });
}

// Wraps the member function as a plain one, so that `Follow` can call it the same way as
// `Vec2Text`.
std::string DragText(const Drag& drag) {
    return drag.ToString();
}

std::string SwipeText(const Swipe& swipe) {
    return swipe.ToString();
}

}  // namespace

void InputLogger::Start() {
    // Without a provider the logger stays silent.
    if (!inputProvider_)
        return;
    IInputProvider& p = *inputProvider_;
    // The callbacks capture `this`, so the subscriptions are held in a member and end with the
    // component. A second `Start` would add a second set and double each line.
    auto& s = subscriptions_;
    s.push_back(Follow(
        p.OnTap, [this] { return logTap; }, "Tap at position: ", Vec2Text));
    s.push_back(Follow(
        p.OnPointerDown, [this] { return logPointer; }, "Pointer down at position: ", Vec2Text));
    s.push_back(Follow(
        p.OnPointerMove, [this] { return logPointer && logPointerMove; },
        "Pointer move at position: ", Vec2Text));
    s.push_back(Follow(
        p.OnPointerUp, [this] { return logPointer; }, "Pointer up at position: ", Vec2Text));
    s.push_back(Follow(
        p.OnDragStart, [this] { return logDrag; }, "Drag start event, info: ", DragText));
    s.push_back(Follow(
        p.OnDrag, [this] { return logDrag && logDragMove; }, "Drag event, info: ", DragText));
    s.push_back(Follow(
        p.OnDragEnd, [this] { return logDrag; }, "Drag end event, info: ", DragText));
    s.push_back(Follow(
        p.OnSwipe, [this] { return logSwipe; }, "Swipe event, direction: ", SwipeText));
}

}  // namespace vexmoor::input
