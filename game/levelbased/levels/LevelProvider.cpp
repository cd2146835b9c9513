/*
 * Switches levels and converts the current one to and from its save record; the level object
 * itself is rebuilt from its number by the builder.
 */
#include "game/levelbased/levels/LevelProvider.h"

#include "game/levelbased/levels/Level.h"

namespace game::levelbased {

void LevelProvider::MoveToNext() {
    MoveTo(currentLevelNumber_ + 1);
}

void LevelProvider::MoveTo(int levelNumber) {
    // Built first: if the builder throws, the old level and number stay and no save is scheduled.
    currentLevel_ = builder_->BuildLevel(levelNumber);
    currentLevelNumber_ = levelNumber;
    ScheduleSave();
}

std::shared_ptr<Level> LevelProvider::GetLevelByNumber(int levelNumber) {
    return builder_->BuildLevel(levelNumber);
}

std::shared_ptr<const LevelSave> LevelProvider::Serialize() {
    auto save = std::make_shared<LevelSave>();
    save->Level = currentLevelNumber_;
    return save;
}

void LevelProvider::Deserialize(const LevelSave& save, corvane::saves::DateTime) {
    // Sets the fields without `MoveTo`, so loading a save doesn't schedule another one.
    currentLevel_ = builder_->BuildLevel(save.Level);
    currentLevelNumber_ = save.Level;
}

}  // namespace game::levelbased
