/*
 * Calls a list of listeners and copes with that list changing during the call. The list lives in a
 * shared State: Invoke holds it strongly for its whole run, while the callback given to a
 * Subscription holds it weakly, so either side can go first. Removal only marks an entry, and
 * marked entries are erased when no Invoke is running, which keeps the loop's indices valid.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

/// A multicast event. Listeners run synchronously in subscription order; one added during an
/// invocation is not called in it, one removed during it is not called any more. Subscriptions
/// may outlive the event.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Listener listener) {
        uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::move(listener), false});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock())
                state->Remove(id);
        });
    }

    void Invoke(Args... args) {
        // Keeps the list alive if a listener destroys the event itself.
        std::shared_ptr<State> keep = state_;
        // With three entries here, a fourth added by a listener waits for the next Invoke.
        size_t count = keep->entries.size();
        ++keep->depth;
        struct Exit {
            State& s;
            ~Exit() {
                // Only the outermost of nested invocations compacts, and it does so even when a
                // listener throws.
                if (--s.depth == 0)
                    s.Compact();
            }
        } exit{*keep};
        for (size_t i = 0; i < count; ++i) {
            if (keep->entries[i].removed)
                continue;
            // A listener may subscribe, and the push_back can reallocate entries; the copy keeps
            // the running function from moving.
            Listener copy = keep->entries[i].listener;
            copy(args...);
        }
    }

    size_t ListenerCount() const {
        return std::count_if(state_->entries.begin(), state_->entries.end(),
                             [](const Entry& e) { return !e.removed; });
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
        bool removed;
    };
    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        int depth = 0;
        void Remove(uint64_t id) {
            for (auto& entry : entries) {
                if (entry.id == id)
                    entry.removed = true;
            }
            if (depth == 0)
                Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return e.removed; });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
