#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/FieldChecks.h"
#include "engine/resources/Fields.h"
#include "gameplay/talvo/damage/AttackModifierType.h"

namespace game::bowhold {

/// A hit tag and the status it shows.
struct ModifierState {
    talvo::damage::AttackModifierType modifier = talvo::damage::AttackModifierType::Base;
    std::string effectsStateId;

    template <typename F>
    static void Describe(F& f) {
        f.Field("modifier", &ModifierState::modifier, engine::KnownEnum{"attack modifier type"});
        f.Field("effectsStateId", &ModifierState::effectsStateId, engine::NotEmpty{});
    }
};

/// Maps hit tags to status names (a settings asset).
struct StateResolver {
    std::vector<ModifierState> modifierStates;

    /// The status of the first record for `modifier`, or nothing.
    std::optional<std::string> Get(talvo::damage::AttackModifierType modifier) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("modifierStates", &StateResolver::modifierStates);
    }
};

/// Reads the resource path of a resolver asset, shared by every starter naming it.
void Read(const engine::detail::JsonView& v, std::shared_ptr<const StateResolver>& out);

}  // namespace game::bowhold
