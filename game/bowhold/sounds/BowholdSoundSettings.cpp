/*
 * Maps an event to its clip through a table of member pointers indexed by the enum's value, so
 * ArrowStuck, value 3, reads the fourth entry.
 */
#include "game/bowhold/sounds/BowholdSoundSettings.h"

#include <iterator>

namespace game::bowhold {

const GameSoundClip& BowholdSoundSettings::Of(GameSound sound) const {
    // In the order of `GameSound`.
    static constexpr GameSoundClip BowholdSoundSettings::*kClips[] = {
        &BowholdSoundSettings::bowDraw,   &BowholdSoundSettings::bowRelease,
        &BowholdSoundSettings::arrowHit,  &BowholdSoundSettings::arrowStuck,
        &BowholdSoundSettings::explosion, &BowholdSoundSettings::enemyDeath,
        &BowholdSoundSettings::castleHit, &BowholdSoundSettings::win,
        &BowholdSoundSettings::lose,
    };
    // This compares counts only; swapped entries would still compile.
    static_assert(std::size(kClips) == kGameSoundCount);
    return this->*kClips[static_cast<size_t>(sound)];
}

}  // namespace game::bowhold
