#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/levelbased/levels/ILevelParent.h"

namespace game::levelbased {

/// Loads the scene named after the level's area additively and makes it active; the previous
/// area scene is unloaded first, also for the same area id.
class SceneLevelParent : public engine::Component, public ILevelParent {
public:
    void Inject(std::shared_ptr<LevelParentProvider> levelParents) {
        levelParents_ = std::move(levelParents);
    }
    void Start() override;

    levelbased::Area* Area() const override { return area_.Get(); }
    engine::Task<void> PreloadLevel(std::shared_ptr<Level> level) override;
    /// Fails with the scene loader's error when the scene cannot be loaded.
    engine::Task<void> SetLevel(std::shared_ptr<Level> level) override;
    engine::Task<void> TryCleanUp() override;

    template <typename F>
    static void Describe(F&) {}

private:
    static engine::Task<void> Load(SceneLevelParent* self, engine::Handle<SceneLevelParent> alive,
                                   std::string areaId);

    std::shared_ptr<LevelParentProvider> levelParents_;
    engine::Handle<levelbased::Area> area_;
    std::string initialActiveScene;
    std::string sceneInstance;
};

}  // namespace game::levelbased
