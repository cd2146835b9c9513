#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// A resource path that names an existing file.
struct ExistingAssetCheck {
    std::optional<std::string> operator()(const std::string& path) const;
};

/// What the castle is built from (asset "Settings/Castle/CastleStructureSettings").
struct CastleStructureSettings {
    static constexpr const char* Path = "Settings/Castle/CastleStructureSettings";

    /// Resource path of the castle template; its root carries a `Castle`.
    std::string castleTemplate;
    /// Resource paths of the section templates: section i is built into placeholder i.
    std::vector<std::string> orderedCastleSections;

    template <typename F>
    static void Describe(F& f) {
        f.Field("castleTemplate", &CastleStructureSettings::castleTemplate, engine::NotEmpty{},
                ExistingAssetCheck{});
        f.Field("orderedCastleSections", &CastleStructureSettings::orderedCastleSections,
                engine::NotEmpty{}, ExistingAssetCheck{});
    }
};

}  // namespace game::bowhold
