#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace app {

class GameHost;

/// Development aid for pictures (`--open-window`): the window classes it can open over the
/// home screen.
const std::vector<std::string>& DevelopmentWindowNames();

/// Opens the window class `name` at the local root once the home window has been open for
/// `settleFrames` frames, once. Throws `std::invalid_argument` for a name not in
/// `DevelopmentWindowNames()`.
engine::Subscription OpenOverHome(GameHost& host, const std::string& name, int settleFrames = 20);

}  // namespace app
