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

/// Development aid for the revive offer and the rewarded ad behind it (`--dev-fail`): fires
/// `ProcessFail` once, as soon as a battle's play time has run `playedSeconds` (counted after
/// the preview, paused time not counted). A non-tutorial level then offers the revive; a
/// tutorial level fails. Throws `std::invalid_argument` for a negative `playedSeconds`.
engine::Subscription FailBattleOnce(GameHost& host, float playedSeconds = 1.0f);

/// Development aid for the ad banner (`--dev-banner`): asks the advertiser to show the banner
/// once the home window has been open for `settleFrames` frames, once.
engine::Subscription ShowBannerOverHome(GameHost& host, int settleFrames = 20);

}  // namespace app
