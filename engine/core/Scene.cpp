/*
 * Keeps scene roots in a vector of slots, where each root stores its own slot number so that it
 * can be taken out without a search. Taking leaves a null hole, and later compaction closes the
 * holes and renumbers.
 */
#include "engine/core/Scene.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* RootList::back() const {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
        if (*it != nullptr)
            return it->get();
    }
    return nullptr;
}

void RootList::Add(Slot object) {
    // With 3 live roots and 3 holes, the next add first shrinks 6 slots to 3.
    if (holes_ > 0 && holes_ >= size())
        Compacted();
    object->rootSlot_ = slots_.size();
    slots_.push_back(std::move(object));
}

RootList::Slot RootList::Take(GameObject& object) {
    const size_t slot = object.rootSlot_;
    // An object from elsewhere may hold a number that fits here, so the pointer must match too.
    if (slot >= slots_.size() || slots_[slot].get() != &object)
        throw std::logic_error("Object missing from its scene's roots: " + object.GetName());
    Slot taken = std::move(slots_[slot]);
    ++holes_;
    if (slot + 1 == slots_.size()) {
        // Holes at the end cost nothing to drop.
        while (!slots_.empty() && slots_.back() == nullptr) {
            slots_.pop_back();
            --holes_;
        }
    }
    return taken;
}

void RootList::Clear() {
    slots_.clear();
    holes_ = 0;
}

std::vector<RootList::Slot>& RootList::Compacted() {
    if (holes_ > 0) {
        std::erase(slots_, nullptr);
        holes_ = 0;
        Renumber();
    }
    return slots_;
}

void RootList::Renumber() {
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i]->rootSlot_ = i;
}

}  // namespace engine
