#pragma once

#include <cstdint>

namespace game::bowhold {

/// A battle button's phase: ready, pressed and waiting for its effect, cooling down.
enum class BoosterState : int32_t { Default = 0, Selected = 1, OnCooldown = 2 };

}  // namespace game::bowhold
