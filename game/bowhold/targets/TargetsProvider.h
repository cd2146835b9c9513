#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/bowhold/targets/IAttackTarget.h"

namespace game::bowhold {

/// Everything that can be attacked in the current level, one ordered list per side. A target
/// that is a scene component is dropped on its own once destroyed; plain records are removed by
/// their owner.
class TargetsProvider {
public:
    /// A registered target; `object` is set for targets that are engine objects.
    struct Entry {
        IAttackTarget* target = nullptr;
        std::optional<engine::Handle<engine::Object>> object;
        bool IsAlive() const { return !object || object->IsAlive(); }
    };
    using TargetLists = std::map<TargetOwner, std::vector<Entry>>;

    TargetsProvider() { Initialize(); }

    /// Drops every target: one new empty list per `TargetOwner` member.
    void Initialize();
    /// Appends to the list of the target's owner. Throws `std::invalid_argument` when the
    /// owner is not one `TargetOwner` member.
    void Add(IAttackTarget& target);
    /// Removes the first occurrence; an unknown target is ignored.
    void Remove(IAttackTarget& target);
    /// The live target of a side in `mask` nearest to `position` (first added, then first side,
    /// on ties), or null when none matches: the caller then has nothing to act on this frame.
    IAttackTarget* GetClosestTarget(const engine::Vec3& position, TargetOwner mask);

    const TargetLists& Targets() const { return targets_; }

private:
    std::vector<Entry>& ListOf(TargetOwner owner);

    TargetLists targets_;
};

}  // namespace game::bowhold
