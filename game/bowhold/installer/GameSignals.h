#pragma once

namespace game::bowhold {

/// The level's preview is over and the battle is under way (a step of the level start).
struct PreviewEnded {};

}  // namespace game::bowhold
