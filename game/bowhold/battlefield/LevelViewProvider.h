#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/levelbased/levels/ILevelParent.h"

namespace game::bowhold {

/// Finds the level view on the area of the level parent the holder knows.
class LevelViewProvider : public ILevelViewProvider {
public:
    using Interfaces = engine::InterfaceList<ILevelViewProvider>;

    explicit LevelViewProvider(std::shared_ptr<levelbased::LevelParentProvider> levelParentProvider)
        : levelParentProvider_(std::move(levelParentProvider)) {}

    LevelView* Level() const override { return level_.Get(); }
    void FindLevelView() override;

private:
    std::shared_ptr<levelbased::LevelParentProvider> levelParentProvider_;
    engine::Handle<LevelView> level_;
};

}  // namespace game::bowhold
