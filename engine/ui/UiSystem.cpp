/*
 * Flattens the canvases into a list of placed nodes and routes pointer events to them. Collect
 * walks each root canvas depth first, passing placement and group state down; the renderer draws
 * that list forwards and Raycast searches it backwards. A hit is then resolved to the nearest
 * handler on the object or its ancestors, separately for hover and press states and for clicks.
 * Handlers can destroy objects while an event is being delivered, so components that must outlast
 * a handler call are kept in handles and read again afterwards.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

UiSystem* current = nullptr;

struct GroupState {
    float alpha = 1.0f;
    bool blocks = true;
};

// Folds the object's enabled groups into the state from above. Under an inherited alpha of 0.5, a
// group with 0.8 gives 0.4, or 0.8 if it ignores parents. That reset also drops earlier groups on
// the same object.
GroupState ApplyGroups(const GameObject& object, GroupState inherited) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsEnabled())
            continue;
        if (group->ignoreParentGroups)
            inherited = {};
        inherited.alpha *= group->alpha;
        inherited.blocks = inherited.blocks && group->blocksRaycasts;
    }
    return inherited;
}

Graphic* EnabledGraphic(const GameObject& object) {
    Graphic* graphic = object.GetComponent<Graphic>();
    return graphic && graphic->IsEnabled() ? graphic : nullptr;
}

void CollectTree(GameObject& object, const UiPlacement& placement, GroupState groups,
                 const Canvas& canvas, float scale, std::vector<UiNode>& out) {
    // Returning here skips the whole subtree.
    if (!object.ActiveInHierarchy())
        return;
    groups = ApplyGroups(object, groups);
    Graphic* graphic = EnabledGraphic(object);
    // Objects without an enabled graphic are listed too, with a null graphic, so users of the list
    // must check for it.
    out.push_back({&object, graphic, &canvas, placement, groups.alpha, groups.blocks, scale});
    for (const auto& child : object.Children())
        CollectTree(*child, PlaceChild(placement, *child), groups, canvas, scale, out);
}

/// The first active, enabled component implementing `Handler` on `hit` or its parents.
template <typename Handler>
Component* HandlerOf(GameObject* hit) {
    for (GameObject* o = hit; o != nullptr; o = o->GetParent()) {
        for (const auto& c : o->Components()) {
            // Searching upwards lets a hit on a child, such as a label, reach the control that
            // contains it.
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled())
                return c.get();
        }
    }
    return nullptr;
}

IPointerStateHandler* StateOf(Component* c) {
    return dynamic_cast<IPointerStateHandler*>(c);
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
    current = this;
}

UiSystem::~UiSystem() {
    // A later instance may have taken the slot; it must not be cleared then.
    if (current == this)
        current = nullptr;
}

UiSystem* UiSystem::TryGet() {
    return current;
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    struct Entry {
        int sortingOrder;
        std::vector<size_t> hierarchy;
        Canvas* canvas;
    };
    std::vector<Entry> entries;
    for (Canvas* c : Canvas::Enabled()) {
        if (&c->GetGameObject().GetWorld() == &world_ && c->IsRootCanvas())
            entries.push_back({c->sortingOrder, c->GetGameObject().HierarchyOrder(), c});
    }
    // The hierarchy key already gives scene order; stable keeps two canvases of one object in
    // the order they were enabled.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Sorting order decides first: order 1 comes after order 0 wherever the two sit in the
        // hierarchy.
        return std::tie(a.sortingOrder, a.hierarchy) < std::tie(b.sortingOrder, b.hierarchy);
    });
    std::vector<Canvas*> out;
    for (const Entry& e : entries)
        out.push_back(e.canvas);
    return out;
}

std::vector<UiNode> UiSystem::Collect(const Vec2& screen) const {
    std::vector<UiNode> nodes;
    for (Canvas* canvas : RootCanvases()) {
        const UiPlacement root = PlaceCanvas(*canvas, screen);
        const float scale = canvas->ScaleFactorFor(screen);
        GameObject& object = canvas->GetGameObject();
        // The canvas object is handled apart from CollectTree because its placement comes from the
        // screen, not from a parent.
        GroupState groups = ApplyGroups(object, {});
        nodes.push_back(
            {&object, EnabledGraphic(object), canvas, root, groups.alpha, groups.blocks, scale});
        for (const auto& child : object.Children())
            CollectTree(*child, PlaceChild(root, *child), groups, *canvas, scale, nodes);
    }
    return nodes;
}

GameObject* UiSystem::Raycast(const Vec2& screen) const {
    // The parameter is the pointer position; the layout uses the screen size, so hits match what
    // was drawn at that size.
    const std::vector<UiNode> nodes = Collect(Screen::Size());
    // Later nodes are drawn on top, so the reverse walk finds the topmost hit first. The test uses
    // the whole rect, even for a partly filled image.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->graphic || !it->graphic->raycastTarget || !it->blocksRaycasts)
            continue;
        Vec2 local;
        if (it->placement.ScreenToLocal(screen, local) && it->placement.rect.Contains(local))
            return it->object;
    }
    return nullptr;
}

void UiSystem::Hover(GameObject* hit) {
    Component* now = HandlerOf<IPointerStateHandler>(hit);
    Component* before = hovered_.Get();
    // Moving between children of one control finds the same handler, so no exit and enter are
    // sent.
    if (now == before)
        return;
    hovered_ = now;
    if (before != nullptr)
        StateOf(before)->OnPointerExit();
    // Handlers may destroy controls at once; the handle tells whether `now` is still there.
    if (Component* entered = hovered_.Get())
        StateOf(entered)->OnPointerEnter();
}

void UiSystem::PointerMove(const Vec2& screen) {
    Hover(Raycast(screen));
}

void UiSystem::PointerDown(const Vec2& screen) {
    GameObject* hit = Raycast(screen);
    // Found before any handler runs: one may destroy `hit`.
    Handle<Component> clickable(HandlerOf<IPointerClickHandler>(hit));
    Hover(hit);
    pressed_ = clickable.Get();
    pressPosition_ = screen;
    // Remembered apart from hovered_, so the release reaches the control that was pressed even if
    // the pointer has left it by then.
    pressedState_ = hovered_;
    if (Component* state = pressedState_.Get())
        StateOf(state)->OnPointerDown();
}

void UiSystem::PointerUp(const Vec2& screen) {
    GameObject* hit = Raycast(screen);
    Handle<Component> released(HandlerOf<IPointerClickHandler>(hit));
    Hover(hit);
    if (Component* state = pressedState_.Get())
        StateOf(state)->OnPointerUp();
    pressedState_.Reset();
    Component* pressed = pressed_.Get();
    // Cleared before the click runs, so each press leads to one click at most.
    pressed_.Reset();
    // A press dragged off its control and released elsewhere does not click, nor does one whose
    // handler has been destroyed since.
    if (pressed == nullptr || released.Get() != pressed)
        return;
    dynamic_cast<IPointerClickHandler*>(pressed)->OnPointerClick({screen, pressPosition_});
}

void UiSystem::Connect(InputSystem& input) {
    down_ = input.onPointerDown.Subscribe([this](Vec2 p) { PointerDown(p); });
    up_ = input.onPointerUp.Subscribe([this](Vec2 p) { PointerUp(p); });
    move_ = input.onPointerMove.Subscribe([this](Vec2 p) { PointerMove(p); });
}

}  // namespace engine
