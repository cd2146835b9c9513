#pragma once

namespace talvo::player {

/// Registers the player view components for templates.
void RegisterPlayerComponents();

}  // namespace talvo::player
