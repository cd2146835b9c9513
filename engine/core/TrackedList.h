#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// A list of objects that join and leave it themselves. Each entry remembers the list it
/// joined, so it leaves that one even when another list is current by then; a list that dies
/// first forgets its entries, so an entry that outlives it leaves nothing behind.
template <typename T>
class TrackedList {
public:
    /// The membership an object keeps as a member; it leaves its list when destroyed.
    class Entry {
    public:
        explicit Entry(T& owner) : owner_(&owner) {}
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { Leave(); }

        bool Listed() const { return list_ != nullptr; }
        /// Joins `list` unless already in a list.
        void Join(TrackedList& list) {
            if (list_)
                return;
            list_ = &list;
            list.items_.push_back(owner_);
            list.entries_.push_back(this);
        }
        void Leave() {
            if (!list_)
                return;
            list_->Erase(*this);
            list_ = nullptr;
        }

    private:
        friend TrackedList;
        T* owner_;
        TrackedList* list_ = nullptr;
    };

    TrackedList() = default;
    TrackedList(const TrackedList&) = delete;
    TrackedList& operator=(const TrackedList&) = delete;
    ~TrackedList() {
        for (Entry* entry : entries_)
            entry->list_ = nullptr;
    }

    /// The members in the order they joined.
    const std::vector<T*>& Items() const { return items_; }

private:
    void Erase(const Entry& entry) {
        const auto it = std::find(entries_.begin(), entries_.end(), &entry);
        const auto index = static_cast<std::ptrdiff_t>(it - entries_.begin());
        entries_.erase(it);
        items_.erase(items_.begin() + index);
    }

    std::vector<T*> items_;
    std::vector<Entry*> entries_;
};

}  // namespace engine
