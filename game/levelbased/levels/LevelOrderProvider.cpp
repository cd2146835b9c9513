/*
 * Turns a level number into a level id plus the kind of order it came from. A request is answered
 * from the cache when it can be; otherwise the number is placed in the tutorial list, the main
 * list or the tail behind both, and the result is stored. The cache is what keeps a random pick
 * stable, and it also means that later config changes don't reach numbers already asked for.
 */
#include "game/levelbased/levels/LevelOrderProvider.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/levelbased/levels/LevelErrors.h"

namespace game::levelbased {

using configs::LevelOrder;
using configs::LevelOrderType;

namespace {

/// A start outside the main list would index past it (or loop over nothing).
void CheckStart(const char* field, int start, long long mainCount) {
    if (start < 1 || start > mainCount)
        throw LevelConfigError("levels_order." + std::string(field) + " is " +
                               std::to_string(start) + ", outside the main levels 1.." +
                               std::to_string(mainCount));
}

}  // namespace

LevelOrder LevelOrderProvider::GetLevelOrderByNumber(int levelNumber) {
    if (auto found = cache_.find(levelNumber); found != cache_.end())
        return found->second;
    // A throw here leaves the cache untouched, so a failed number is computed again next time.
    LevelOrder order = Compute(levelNumber);
    cache_.emplace(levelNumber, order);
    return order;
}

LevelOrder LevelOrderProvider::Compute(int levelNumber) const {
    if (levelNumber < 1)
        throw LevelConfigError("Level numbers start at 1, got " + std::to_string(levelNumber));
    const configs::LevelsOrder& order = configs_->LevelsOrder;
    const auto& tutorial = order.TutorialLevelsOrder;
    const auto& main = order.MainLevelsOrder;
    const long long i = levelNumber - 1LL;
    if (i < static_cast<long long>(tutorial.size()))
        return {tutorial[i], LevelOrderType::Tutorial};
    const long long j = i - static_cast<long long>(tutorial.size());
    const long long m = static_cast<long long>(main.size());
    if (j < m)
        return {main[j], LevelOrderType::Main};
    // Guards both `main.back()` and the modulo below against an empty list.
    if (m == 0)
        throw LevelConfigError("levels_order has no main levels, so level " +
                               std::to_string(levelNumber) + " has no level id");
    if (!order.CyclingEnabled)
        return {main.back(), LevelOrderType::Main};
    if (order.RandomEnabled) {
        CheckStart("RandomStartNumber", order.RandomStartNumber, m);
        // The end `m` has to be exclusive, or `main[r]` could read one past the list.
        const int r = engine::Engine::Get().GetRandom().Range(order.RandomStartNumber - 1,
                                                              static_cast<int>(m));
        return {main[r], LevelOrderType::Randomized};
    }
    // With the start within 1..m, `m - s` is at least 1, so the modulo never divides by zero.
    CheckStart("CyclingStartNumber", order.CyclingStartNumber, m);
    const long long s = order.CyclingStartNumber - 1LL;
    // With 2 tutorial levels, 5 main levels and a cycling start of 3, level 9 has j = 6, k = 1 and
    // s = 2, which gives main[2 + 1 % 3] = main[3], the fourth main level.
    const long long k = j - m;
    return {main[s + k % (m - s)], LevelOrderType::Looped};
}

}  // namespace game::levelbased
