#pragma once

#include <cstdint>

namespace game::bowhold {

/// The coins the current level has earned so far (kept in the backpack until the level ends).
class ILevelCoinsProvider {
public:
    virtual ~ILevelCoinsProvider() = default;
    /// The backpack's coins, truncated to whole coins.
    virtual int32_t GetLevelCoins() = 0;
};

}  // namespace game::bowhold
