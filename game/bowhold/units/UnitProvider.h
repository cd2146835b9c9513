#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/FieldChecks.h"

namespace engine {
class Template;
}

namespace game::bowhold {

/// The unit templates of the game (asset "Settings/UnitProvider"). A template's unit type is
/// the last part of its resource path ("Units/Goblin" is "Goblin").
struct UnitProvider {
    /// Resource paths of unit templates, in order; each root carries a `Unit`.
    std::vector<std::string> units;

    /// The first template whose unit type is exactly `unitType`. Throws `std::invalid_argument`
    /// when none is; a template that cannot be read throws `engine::ResourceError`.
    std::shared_ptr<const engine::Template> Get(std::string_view unitType) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("units", &UnitProvider::units);
    }
};

/// The unit type of a template path: what follows its last '/'.
std::string_view UnitTypeOf(std::string_view templatePath);

}  // namespace game::bowhold
