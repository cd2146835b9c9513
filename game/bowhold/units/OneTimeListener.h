#pragma once

#include <memory>
#include <utility>

#include "engine/core/Subscription.h"
#include "gameplay/talvo/player/EventWrapper.h"

namespace game::bowhold {

/// Adds `callback` as a one-time listener of `wrapper`; it is not called once the returned
/// subscription has ended (an event wrapper keeps its listeners until its next invoke).
template <typename... Args, typename F>
engine::Subscription ListenOnce(talvo::player::BasicEventWrapper<Args...>& wrapper, F callback) {
    auto live = std::make_shared<bool>(true);
    wrapper.AddOneTimeListener(
        [weak = std::weak_ptr<bool>(live), callback = std::move(callback)](Args... args) {
            if (auto alive = weak.lock(); alive && *alive)
                callback(args...);
        });
    return engine::Subscription([live] { *live = false; });
}

}  // namespace game::bowhold
