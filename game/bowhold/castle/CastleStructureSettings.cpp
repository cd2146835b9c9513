/*
 * Lets settings validation reject a path that names no existing resource.
 */
#include "game/bowhold/castle/CastleStructureSettings.h"

#include "engine/resources/Resources.h"

namespace game::bowhold {

std::optional<std::string> ExistingAssetCheck::operator()(const std::string& path) const {
    // An empty path passes here, since the fields pair this check with `NotEmpty`.
    if (path.empty() || engine::Resources::Exists(path))
        return std::nullopt;
    return "names no file under the assets folder: '" + path + "'";
}

}  // namespace game::bowhold
