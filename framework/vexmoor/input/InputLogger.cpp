#include "framework/vexmoor/input/InputLogger.h"

#include <string>

#include "engine/log/Log.h"
#include "framework/vexmoor/input/Drag.h"
#include "framework/vexmoor/input/IInputProvider.h"
#include "framework/vexmoor/input/Swipe.h"

namespace vexmoor::input {

namespace {

constexpr const char* kPrefix = "<color=green>Input:</color> ";

}  // namespace

void InputLogger::Start() {
    if (!inputProvider_)
        return;
    IInputProvider& p = *inputProvider_;
    auto position = [this](const bool* on1, const bool* on2, const char* what) {
        return [on1, on2, what](engine::Vec2 at) {
            if (*on1 && *on2)
                engine::Log::Info(std::string(kPrefix) + what + Vec2Text(at));
        };
    };
    auto drag = [](const bool* on1, const bool* on2, const char* what) {
        return [on1, on2, what](const Drag& d) {
            if (*on1 && *on2)
                engine::Log::Info(std::string(kPrefix) + what + d.ToString());
        };
    };
    static constexpr bool kAlways = true;
    subscriptions_.push_back(p.OnTap.Subscribe(position(&logTap, &kAlways, "Tap at position: ")));
    subscriptions_.push_back(
        p.OnPointerDown.Subscribe(position(&logPointer, &kAlways, "Pointer down at position: ")));
    subscriptions_.push_back(p.OnPointerMove.Subscribe(
        position(&logPointer, &logPointerMove, "Pointer move at position: ")));
    subscriptions_.push_back(
        p.OnPointerUp.Subscribe(position(&logPointer, &kAlways, "Pointer up at position: ")));
    subscriptions_.push_back(
        p.OnDragStart.Subscribe(drag(&logDrag, &kAlways, "Drag start event, info: ")));
    subscriptions_.push_back(
        p.OnDrag.Subscribe(drag(&logDrag, &logDragMove, "Drag event, info: ")));
    subscriptions_.push_back(
        p.OnDragEnd.Subscribe(drag(&logDrag, &kAlways, "Drag end event, info: ")));
    subscriptions_.push_back(p.OnSwipe.Subscribe([this](const Swipe& s) {
        if (logSwipe)
            engine::Log::Info(std::string(kPrefix) + "Swipe event, direction: " + s.ToString());
    }));
}

}  // namespace vexmoor::input
