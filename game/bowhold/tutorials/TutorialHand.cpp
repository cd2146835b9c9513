/*
 * Keeps a hand on a chosen control. The object itself follows the target's pivot and is mirrored
 * by its scale, while the child graphic bobs around its rest position, so the two movements never
 * overwrite each other. Both are refreshed in LateUpdate, after the frame's updates have moved the
 * controls.
 */
#include "game/bowhold/tutorials/TutorialHand.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"

namespace game::bowhold {

void TutorialHand::Awake() {
    transform_ = GetComponent<engine::RectTransform>();
    // Saved before the first bob, since Bob overwrites this position and computes each offset from
    // the rest value, which prevents drift.
    if (engine::RectTransform* drawn = graphic.Get())
        graphicRest_ = drawn->anchoredPosition;
    if (provider_)
        provider_->Registry(*this);
}

void TutorialHand::Start() {
    // A tutorial that pointed it already, earlier in this frame, keeps it.
    if (target_.Get() == nullptr)
        Disable();
}

void TutorialHand::LateUpdate() {
    FollowTarget();
    Bob();
}

void TutorialHand::Enable() {
    GetGameObject().SetActive(true);
    // Placed at once, so the hand does not appear where it was last hidden.
    FollowTarget();
}

void TutorialHand::Disable() {
    GetGameObject().SetActive(false);
}

bool TutorialHand::IsShown() const {
    return GetGameObject().ActiveInHierarchy();
}

void TutorialHand::PointAt(engine::RectTransform& target) {
    target_ = engine::Handle<engine::RectTransform>(&target);
    FollowTarget();
}

void TutorialHand::FollowTarget() {
    engine::RectTransform* target = target_.Get();
    if (target == nullptr || transform_ == nullptr)
        return;
    const engine::Vec2 point = target->Placement().LocalToScreen(engine::Vec2(0.0f));
    transform_->MovePivotToScreenPoint(point);
    // Mirrored about the fingertip on the right half, so the hand stays on the screen.
    const float side = point.x > 0.5f * static_cast<float>(engine::Screen::Width()) ? -1.0f : 1.0f;
    engine::Transform& own = GetTransform();
    const engine::Vec3 scale = own.LocalScale();
    // Flips only when the sign is wrong. On a 1000 wide screen, x = 700 gives side -1: a scale of
    // 1 becomes -1, and the next frame leaves it alone.
    if (scale.x * side < 0.0f)
        own.SetLocalScale({-scale.x, scale.y, scale.z});
}

void TutorialHand::Bob() {
    engine::RectTransform* drawn = graphic.Get();
    if (drawn == nullptr || bobPeriod <= 0.0f)
        return;
    // With a period of 0.9, time 0.45 gives phase 0.5 and a reach of 1, the far end of the bob.
    const double phase = engine::Engine::Get().GetTime().time / bobPeriod;
    // 0 at rest, 1 at the fingertip's nearest point; smooth at both ends.
    const float reach = 0.5f - 0.5f * static_cast<float>(std::cos(2.0 * std::numbers::pi * phase));
    const float length = glm::length(bobDirection);
    const engine::Vec2 direction = length > 0.0f ? bobDirection / length : engine::Vec2(0.0f);
    drawn->anchoredPosition = graphicRest_ + direction * (bobDistance * reach);
}

}  // namespace game::bowhold
