#pragma once

#include <cstdint>
#include <functional>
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

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void AddOneTimeListener(Listener listener) { oneTimeListeners_.push_back(std::move(listener)); }
    /// Persistent listeners only; an unknown id does nothing.
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() {
        listeners_.clear();
        oneTimeListeners_.clear();
    }

    /// Persistent listeners first, then the one-time listeners, each in the order added. A
    /// one-time listener added during the call, by either kind, waits for the next call.
    void Invoke(Args... args) {
        const std::vector<Listener> once = std::exchange(oneTimeListeners_, {});
        const std::vector<Entry> persistent = listeners_;
        for (const Entry& entry : persistent) {
            if (entry.listener)
                entry.listener(args...);
        }
        for (const Listener& listener : once) {
            if (listener)
                listener(args...);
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
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    std::vector<Listener> oneTimeListeners_;
    ListenerId lastId_ = 0;
};

using EventWrapper = BasicEventWrapper<>;
template <typename T>
using EventWrapper1 = BasicEventWrapper<T>;

}  // namespace talvo::player
