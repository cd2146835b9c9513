/*
 * Loads the progress bar's templates, with one resource path field behind each getter. No result
 * is kept here, so each call asks Resources again.
 */
#include "game/bowhold/hud/LevelPointProvider.h"

#include "engine/resources/Resources.h"

namespace game::bowhold {

std::shared_ptr<const engine::Template> LevelPointProvider::GetMiddlePoint() const {
    return engine::Resources::LoadTemplate(middlePoint);
}

std::shared_ptr<const engine::Template> LevelPointProvider::GetFirstPoint() const {
    return engine::Resources::LoadTemplate(startPoint);
}

std::shared_ptr<const engine::Template> LevelPointProvider::GetLastPoint() const {
    return engine::Resources::LoadTemplate(endPoint);
}

std::shared_ptr<const engine::Template> LevelPointProvider::GetBar() const {
    return engine::Resources::LoadTemplate(progressBar);
}

}  // namespace game::bowhold
