/*
 * Keeps the attackable targets in one list per side and answers nearest-target queries over a mask
 * of sides. Adding files a target under the side it reports at that moment, and removal looks in
 * the list of the side it reports then, so the side must not change in between. Queries also
 * prune: dead engine objects leave a list when a matching mask visits it.
 */
#include "game/bowhold/targets/TargetsProvider.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game::bowhold {

void TargetsProvider::Initialize() {
    targets_.clear();
    for (TargetOwner owner : kTargetOwners)
        targets_[owner];
}

std::vector<TargetsProvider::Entry>& TargetsProvider::ListOf(TargetOwner owner) {
    // The lookup never creates a list, so a combined mask such as Player|Bot (3) finds no key and
    // throws.
    auto it = targets_.find(owner);
    if (it == targets_.end())
        throw std::invalid_argument("A target's owner " +
                                    std::to_string(static_cast<int32_t>(owner)) +
                                    " is not one side; give it Player, Bot or Neutral.");
    return it->second;
}

void TargetsProvider::Add(IAttackTarget& target) {
    std::vector<Entry>& list = ListOf(target.TargetOwner());
    Entry entry{&target, std::nullopt};
    // Only engine objects get a handle. Without one an entry counts as alive for good, so a plain
    // record must be removed before it is destroyed.
    if (auto* object = dynamic_cast<engine::Object*>(&target))
        entry.object = engine::Handle<engine::Object>(object);
    list.push_back(std::move(entry));
}

void TargetsProvider::Remove(IAttackTarget& target) {
    auto it = targets_.find(target.TargetOwner());
    if (it == targets_.end())
        return;
    auto& list = it->second;
    auto found =
        std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.target == &target; });
    if (found != list.end())
        list.erase(found);
}

IAttackTarget* TargetsProvider::GetClosestTarget(const engine::Vec3& position, TargetOwner mask) {
    IAttackTarget* best = nullptr;
    float bestDistance = 0.0f;
    for (auto& [owner, list] : targets_) {
        // A mask of Player|Neutral (5) visits the lists of Player, Neutral and All, but not None
        // or Bot.
        if (!Overlaps(mask, owner))
            continue;
        // Must come before the loop, which calls through raw pointers that dangle once their
        // object is destroyed.
        std::erase_if(list, [](const Entry& e) { return !e.IsAlive(); });
        for (const Entry& entry : list) {
            engine::Vec3 offset = entry.target->Position() - position;
            // Squared distance gives the same order without a root: an offset of (3, 0, 4) counts
            // as 25.
            float distance = glm::dot(offset, offset);
            // Strictly nearer only: the first list and the first entry win ties.
            if (best == nullptr || distance < bestDistance) {
                best = entry.target;
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace game::bowhold
