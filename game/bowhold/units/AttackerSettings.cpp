/*
 * Draws attacks at random and reads attacker settings, either inline from an object or by path
 * from a settings asset.
 */
#include "game/bowhold/units/AttackerSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

namespace game::bowhold {

const UnitAttack& AttackerSettings::GetNewAttackSet(engine::Random& random) const {
    if (AttackSets.empty())
        throw EmptySequenceError();
    // Relies on the integer Range leaving out its upper bound: three sets must give index 0, 1 or
    // 2.
    return AttackSets[static_cast<size_t>(random.Range(0, static_cast<int>(AttackSets.size())))];
}

void Read(const engine::detail::JsonView& v, std::shared_ptr<const AttackerSettings>& out) {
    if (!v.Json().is_string()) {
        // Filled before it is assigned, so a throw while compiling leaves the caller's pointer
        // unchanged.
        auto settings = std::make_shared<AttackerSettings>();
        engine::detail::Compile<AttackerSettings>(v)(*settings, {});
        out = std::move(settings);
        return;
    }
    const auto& path = v.Json().get_ref<const std::string&>();
    try {
        out = engine::Resources::LoadSettings<AttackerSettings>(path);
    } catch (const engine::ResourceError& e) {
        v.Fail(std::string("attacker settings asset: ") + e.what());
    }
}

}  // namespace game::bowhold
