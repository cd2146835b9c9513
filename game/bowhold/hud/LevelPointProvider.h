#pragma once

#include <memory>
#include <string>

#include "framework/corvane/ui/StagedProgressBar.h"

namespace game::bowhold {

/// The templates of the level progress bar (asset "Settings/LevelPointProvider"): resource
/// paths of the first, middle and last point (each with a `LevelPoint` on its root) and of
/// the bar between two points (a `ProgressBar`).
struct LevelPointProvider : corvane::ui::IStageProgressPointsProvider {
    std::string startPoint;
    std::string middlePoint;
    std::string endPoint;
    std::string progressBar;

    /// Each throws `engine::ResourceError` when its template cannot be loaded.
    std::shared_ptr<const engine::Template> GetMiddlePoint() const override;
    std::shared_ptr<const engine::Template> GetFirstPoint() const override;
    std::shared_ptr<const engine::Template> GetLastPoint() const override;
    std::shared_ptr<const engine::Template> GetBar() const override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("startPoint", &LevelPointProvider::startPoint);
        f.Field("middlePoint", &LevelPointProvider::middlePoint);
        f.Field("endPoint", &LevelPointProvider::endPoint);
        f.Field("progressBar", &LevelPointProvider::progressBar);
    }
};

}  // namespace game::bowhold
