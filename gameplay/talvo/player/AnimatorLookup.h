#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace talvo::player {

/// The animator on `object`: the component whose type is registered for templates as
/// "Animator", or null.
engine::Component* FindAnimator(const engine::GameObject& object);

}  // namespace talvo::player
