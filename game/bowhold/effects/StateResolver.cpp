/*
 * Finds the status name for a hit tag, and lets a field hold a resolver by naming its asset path.
 */
#include "game/bowhold/effects/StateResolver.h"

#include "engine/resources/Resources.h"

namespace game::bowhold {

std::optional<std::string> StateResolver::Get(talvo::damage::AttackModifierType modifier) const {
    // List order matters: with two records for one modifier, the second is never reached.
    for (const ModifierState& record : modifierStates) {
        if (record.modifier == modifier)
            return record.effectsStateId;
    }
    return std::nullopt;
}

void Read(const engine::detail::JsonView& v, std::shared_ptr<const StateResolver>& out) {
    std::string path;
    engine::detail::Read(v, path);
    try {
        out = engine::Resources::LoadSettings<StateResolver>(path);
    } catch (const engine::ResourceError& e) {
        // Turns the resource error into a failure of the JSON value that held the path.
        v.Fail(std::string("state resolver asset: ") + e.what());
    }
}

}  // namespace game::bowhold
