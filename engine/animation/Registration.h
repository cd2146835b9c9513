#pragma once

namespace engine {

/// Makes the animation components known to templates.
void RegisterAnimationComponents();

}  // namespace engine
