#pragma once

#include "framework/vexmoor/input/Drag.h"
#include "framework/vexmoor/input/IInputProvider.h"

namespace inputtest {

/// A provider whose drags the test fires itself.
class FakeInputProvider : public vexmoor::input::IInputProvider {
public:
    engine::Vec2 PointerPosition() const override { return {0, 0}; }
    void Enable() override { enabled = true; }
    void Disable() override { enabled = false; }
    bool IsEnabled() const override { return enabled; }
    bool enabled = true;

    /// A drag: its start, its moves and its end where it last moved.
    void Start(const engine::Vec2& start) {
        drag_ = vexmoor::input::Drag(start, start, start);
        OnDragStart.Invoke(drag_);
    }
    void Move(const engine::Vec2& to) {
        drag_ = vexmoor::input::Drag::UpdateDrag(drag_, to);
        OnDrag.Invoke(drag_);
    }
    void End() { OnDragEnd.Invoke(drag_); }

private:
    vexmoor::input::Drag drag_{{0, 0}, {0, 0}, {0, 0}};
};

}  // namespace inputtest
