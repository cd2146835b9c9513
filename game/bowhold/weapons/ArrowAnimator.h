#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game::bowhold {

/// Plays the arrow's animation when it sticks (the shaft quivering).
class ArrowAnimator : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    /// The animator state played when the arrow sticks.
    std::string stuckAnimationName;

    /// A state the animator's graph lacks is logged as an error and nothing plays: the arrow
    /// still sticks and announces it.
    void PlayStuckAnimation();

    template <typename F>
    static void Describe(F& f) {
        f.Field("animator", &ArrowAnimator::animator);
        f.Field("stuckAnimationName", &ArrowAnimator::stuckAnimationName);
    }
};

}  // namespace game::bowhold
