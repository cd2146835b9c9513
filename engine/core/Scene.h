#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// The root objects of a scene in scene order. Taking one out is O(1): it leaves a hole that
/// iteration skips, and holes are squeezed out when an object is added once they outnumber the
/// live roots (so removing during an iteration never moves the others).
class RootList {
public:
    using Slot = std::unique_ptr<GameObject>;

    class Iterator {
    public:
        Iterator(const std::vector<Slot>* slots, size_t index) : slots_(slots), index_(index) {
            Skip();
        }
        const Slot& operator*() const { return (*slots_)[index_]; }
        const Slot* operator->() const { return &(*slots_)[index_]; }
        Iterator& operator++() {
            ++index_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        void Skip() {
            while (index_ < slots_->size() && (*slots_)[index_] == nullptr)
                ++index_;
        }
        const std::vector<Slot>* slots_;
        size_t index_;
    };

    Iterator begin() const { return {&slots_, 0}; }
    Iterator end() const { return {&slots_, slots_.size()}; }
    /// Live roots.
    size_t size() const { return slots_.size() - holes_; }
    bool empty() const { return size() == 0; }
    /// The last live root; null when empty.
    GameObject* back() const;

    void Add(Slot object);
    /// Takes `object` out; throws `std::logic_error` when it is not a root here.
    Slot Take(GameObject& object);
    /// Drops every root at once (no callbacks).
    void Clear();
    /// The roots without holes, for reordering; call `Renumber` after moving any.
    std::vector<Slot>& Compacted();
    void Renumber();

private:
    std::vector<Slot> slots_;
    size_t holes_ = 0;
};

/// A named set of root objects. Owned by the `SceneManager`.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    const RootList& Roots() const { return roots_; }

private:
    friend class GameObject;
    friend class World;
    friend class SceneManager;
    friend class Transform;

    std::string name_;
    bool loaded_ = false;
    RootList roots_;
};

}  // namespace engine
