#pragma once

namespace engine {

/// Registers the tween components that scenes and templates may name: "ScaleTween".
void RegisterTweenComponents();

}  // namespace engine
