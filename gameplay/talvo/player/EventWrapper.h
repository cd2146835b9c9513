#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace talvo::player {

/// Listeners that are called in order by `Invoke`: persistent ones every time, one-time ones at
/// the next `Invoke` only. `EventWrapper` has no argument; `EventWrapper1<T>` passes one.
template <typename... Args>
class BasicEventWrapper {
public:
    using Listener = std::function<void(Args...)>;
    /// Names a persistent listener for `RemoveListener`.
    using ListenerId = uint64_t;

    BasicEventWrapper() = default;
    BasicEventWrapper(const BasicEventWrapper&) = delete;
    BasicEventWrapper& operator=(const BasicEventWrapper&) = delete;

    ListenerId AddListener(Listener listener) {
        state_->listeners.push_back(state_->Make(std::move(listener)));
        return state_->lastId;
    }
    void AddOneTimeListener(Listener listener) {
        state_->oneTimeListeners.push_back(state_->Make(std::move(listener)));
    }
    /// Persistent listeners only; an unknown id does nothing.
    void RemoveListener(ListenerId id) {
        std::erase_if(state_->listeners, [id](const SlotPtr& slot) {
            if (slot->id != id)
                return false;
            slot->removed = true;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (const SlotPtr& slot : state_->listeners)
            slot->removed = true;
        state_->listeners.clear();
        state_->oneTimeListeners.clear();
        ++state_->clears;
    }

    /// Persistent listeners first, then the one-time listeners, each in the order added. A
    /// one-time listener added during the call, by either kind, waits for the next call; a
    /// listener removed during it is not called any more. When a listener throws, the one-time
    /// listeners not yet called wait for the next call.
    void Invoke(Args... args) {
        // A listener may destroy the wrapper: the call runs on state it keeps alive.
        const std::shared_ptr<State> keep = state_;
        std::vector<SlotPtr> once = std::exchange(keep->oneTimeListeners, {});
        const std::vector<SlotPtr> persistent = keep->listeners;
        const uint64_t clears = keep->clears;
        auto call = [&](const Slot& slot) {
            if (!slot.removed && slot.listener)
                slot.listener(args...);
        };
        size_t next = 0;
        try {
            for (const SlotPtr& slot : persistent)
                call(*slot);
            while (next < once.size() && keep->clears == clears)
                call(*once[next++]);
        } catch (...) {
            if (keep->clears == clears) {
                auto& waiting = keep->oneTimeListeners;
                waiting.insert(waiting.begin(), once.begin() + static_cast<ptrdiff_t>(next),
                               once.end());
            }
            throw;
        }
    }

    /// Completes at the next `Invoke` (with its argument, for the one-argument variant).
    auto Await() {
        if constexpr (sizeof...(Args) == 0) {
            engine::CompletionSource<> source;
            AddOneTimeListener([source]() mutable { source.TrySetResult(); });
            return source.GetTask();
        } else {
            engine::CompletionSource<Args...> source;
            AddOneTimeListener([source](Args... args) mutable { source.TrySetResult(args...); });
            return source.GetTask();
        }
    }

private:
    struct Slot {
        ListenerId id;
        Listener listener;
        bool removed = false;
    };
    using SlotPtr = std::shared_ptr<Slot>;
    struct State {
        std::vector<SlotPtr> listeners;
        std::vector<SlotPtr> oneTimeListeners;
        ListenerId lastId = 0;
        /// Counts `RemoveAllListeners` calls, so a running `Invoke` drops the one-time
        /// listeners it took.
        uint64_t clears = 0;
        SlotPtr Make(Listener listener) {
            return std::make_shared<Slot>(Slot{++lastId, std::move(listener)});
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

using EventWrapper = BasicEventWrapper<>;
template <typename T>
using EventWrapper1 = BasicEventWrapper<T>;

}  // namespace talvo::player
