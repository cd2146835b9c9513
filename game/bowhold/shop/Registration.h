#pragma once

namespace game::bowhold {

/// Registers the shop's views under their class names.
void RegisterShopComponents();

}  // namespace game::bowhold
