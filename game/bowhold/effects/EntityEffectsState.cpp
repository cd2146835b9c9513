/*
 * Checks and loads the optional material paths of status states; an empty path passes the check
 * and loads as null.
 */
#include "game/bowhold/effects/EntityEffectsState.h"

#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

namespace game::bowhold {

std::optional<std::string> AssetPathCheck::operator()(const std::string& path) const {
    // An empty result means the path is accepted; a string is the error text.
    if (path.empty() || engine::Resources::Exists(path))
        return std::nullopt;
    return "names no asset file: '" + path + "'";
}

std::shared_ptr<engine::Material> LoadMaterial(const std::string& path) {
    if (path.empty())
        return nullptr;
    return engine::Material::FromDesc(*engine::Resources::LoadSettings<engine::MaterialDesc>(path));
}

}  // namespace game::bowhold
