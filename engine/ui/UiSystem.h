#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class InputSystem;
class World;

/// One element of a canvas in draw order.
struct UiNode {
    GameObject* object = nullptr;
    /// Null for an element that draws nothing.
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    UiPlacement placement;
    /// Product of the canvas groups above (and on) the element.
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    /// Pixels per canvas unit of its canvas.
    float scale = 1.0f;
};

/// Lays out the canvases of a world and delivers pointer clicks to their elements. Pure logic:
/// it runs headless; `UiRenderer` draws what `Collect` returns. One exists at a time. Canvases
/// list themselves when enabled, so a frame or a press costs what the UI holds, not the world.
class UiSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* TryGet();

    /// Every active element under the root canvases, in draw order: canvases by sorting order
    /// (ties in scene order), elements in hierarchy order (parents before children, later
    /// siblings after earlier ones).
    std::vector<UiNode> Collect(const Vec2& screen) const;
    /// The topmost active, enabled graphic under `screen` that is a raycast target and not
    /// below a group that lets the pointer through; null when none.
    GameObject* Raycast(const Vec2& screen) const;

    /// Pointer press, release and movement, screen pixels. A release over the handler that took
    /// the press clicks it; each moves the hover to what is under the pointer.
    void PointerDown(const Vec2& screen);
    void PointerUp(const Vec2& screen);
    void PointerMove(const Vec2& screen);
    /// Takes the pointer presses, releases and moves of `input` from now on.
    void Connect(InputSystem& input);

private:
    /// The enabled root canvases of the world in draw order.
    std::vector<Canvas*> RootCanvases() const;

    /// Tells the state handler under `hit` (or none) that the pointer is now over it.
    void Hover(GameObject* hit);

    World& world_;
    Handle<Component> pressed_;
    Handle<Component> hovered_;
    Handle<Component> pressedState_;
    Vec2 pressPosition_{0.0f};
    Subscription down_;
    Subscription up_;
    Subscription move_;
};

}  // namespace engine
