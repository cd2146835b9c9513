/*
 * Finds the sprite paths of a booster kind by scanning the configured records in order; the three
 * public getters share that lookup and differ only in the field they return.
 */
#include "game/bowhold/boosters/BoosterIconProvider.h"

#include <stdexcept>

namespace game::bowhold {

const BoosterIcon& BoosterIconProvider::IconOf(configs::BoosterType type) const {
    for (const BoosterIcon& icon : boosterIcons) {
        if (icon.boosterType == type)
            return icon;
    }
    throw std::out_of_range("No booster icon for type " + configs::BoosterTypeText(type));
}

// The reference points into boosterIcons, so it must not outlive a change to that list.
const std::string& BoosterIconProvider::GetActive(configs::BoosterType type) const {
    return IconOf(type).active;
}

const std::string& BoosterIconProvider::GetAbsent(configs::BoosterType type) const {
    return IconOf(type).absent;
}

const std::string& BoosterIconProvider::GetDisabled(configs::BoosterType type) const {
    return IconOf(type).disabled;
}

}  // namespace game::bowhold
