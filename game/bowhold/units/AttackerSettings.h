#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/FieldChecks.h"
#include "engine/resources/Fields.h"
#include "game/bowhold/units/UnitAttack.h"

namespace engine {
class Random;
}

namespace game::bowhold {

/// Drawing from an empty list of choices.
class EmptySequenceError : public std::runtime_error {
public:
    EmptySequenceError() : std::runtime_error("The source sequence is empty.") {}
};

/// The attacks of a kind of attacker (a settings asset).
struct AttackerSettings {
    /// Seconds between two attacks. Default 1.
    float cooldownDuration = 1.0f;
    /// Drawn from after every attack. Default none.
    std::vector<UnitAttack> AttackSets;

    /// One of `AttackSets`, uniformly at random. Throws `EmptySequenceError` when empty.
    const UnitAttack& GetNewAttackSet(engine::Random& random) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("cooldownDuration", &AttackerSettings::cooldownDuration, engine::AtLeast{0});
        f.Field("AttackSets", &AttackerSettings::AttackSets);
    }
};

/// Reads an attacker's settings: the resource path of a settings asset (shared by every
/// attacker naming it), or the settings themselves as an object.
void Read(const engine::detail::JsonView& v, std::shared_ptr<const AttackerSettings>& out);

}  // namespace game::bowhold
