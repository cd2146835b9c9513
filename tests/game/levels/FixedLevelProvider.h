#pragma once

#include <memory>

#include "game/levelbased/levels/ILevelProviders.h"

namespace gametest {

/// A level provider that only counts: `number` is the current level, no level is built.
class AtLevel : public game::levelbased::ILevelProvider {
public:
    int CurrentLevelNumber() const override { return number; }
    std::shared_ptr<game::levelbased::Level> CurrentLevel() const override { return nullptr; }
    void MoveToNext() override { ++number; }
    void MoveTo(int levelNumber) override { number = levelNumber; }
    std::shared_ptr<game::levelbased::Level> GetLevelByNumber(int) override { return nullptr; }

    int number = 1;
};

}  // namespace gametest
