#pragma once

namespace game::bowhold {

/// Registers the camera components (views, controller, zoom, aimers, volley switcher) for
/// templates and scenes.
void RegisterCameraComponents();

}  // namespace game::bowhold
