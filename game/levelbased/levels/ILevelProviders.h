#pragma once

#include <memory>
#include <string>

#include "game/configs/LevelBasedConfigs.h"

namespace game::levelbased {

struct Level;

/// Maps a level number to the id of the level played under it.
class ILevelOrderProvider {
public:
    virtual ~ILevelOrderProvider() = default;
    /// `levelNumber` is 1-based; the answer for a number never changes during a run.
    virtual configs::LevelOrder GetLevelOrderByNumber(int levelNumber) = 0;
};

class ILevelConfigProvider {
public:
    virtual ~ILevelConfigProvider() = default;
    /// The first config with this id; throws `LevelConfigError` when there is none.
    virtual std::shared_ptr<configs::LevelConfig> GetConfigFor(const std::string& levelId) = 0;
};

class ILevelBuilder {
public:
    virtual ~ILevelBuilder() = default;
    /// A new level with fresh completion data; writes the order into the shared config.
    virtual std::shared_ptr<Level> BuildLevel(int levelNumber) = 0;
};

/// The current level, kept across runs.
class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;
    virtual int CurrentLevelNumber() const = 0;
    /// Null before the saved state was applied.
    virtual std::shared_ptr<Level> CurrentLevel() const = 0;
    virtual void MoveToNext() = 0;
    /// Builds level `levelNumber`, makes it current and asks for a save.
    virtual void MoveTo(int levelNumber) = 0;
    /// A newly built level; the current one does not change.
    virtual std::shared_ptr<Level> GetLevelByNumber(int levelNumber) = 0;
};

}  // namespace game::levelbased
