/*
 * Finds a unit template by the last part of its path and loads only the one that matches.
 */
#include "game/bowhold/units/UnitProvider.h"

#include <stdexcept>

#include "engine/resources/Resources.h"

namespace game::bowhold {

std::string_view UnitTypeOf(std::string_view templatePath) {
    const size_t slash = templatePath.rfind('/');
    // "Units/Goblin" has its slash at 5, so the type starts at 6; a path without a slash is its
    // own type.
    return slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1);
}

std::shared_ptr<const engine::Template> UnitProvider::Get(std::string_view unitType) const {
    std::string known;
    for (const std::string& path : units) {
        if (UnitTypeOf(path) == unitType)
            return engine::Resources::LoadTemplate(path);
        // Collected for the error text, which therefore lists each configured type when none
        // matches.
        known.append(known.empty() ? "" : ", ").append(UnitTypeOf(path));
    }
    throw std::invalid_argument("No unit template of type \"" + std::string(unitType) +
                                "\" (known: " + (known.empty() ? "none" : known) +
                                "); add its template to the unit provider's units or fix the "
                                "unit type");
}

}  // namespace game::bowhold
