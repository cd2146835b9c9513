#include "game/bowhold/battleboosters/ObstacleBooster.h"

#include "game/bowhold/castle/Castle.h"

namespace game::bowhold {

void ObstacleBooster::Execute() {
    Castle& castle = CurrentCastle(*levelViewProvider_,
                                   ObstacleType() == ObstacleType::Mine ? "mine" : "barricade");
    // Placed before it is paid for: a castle that cannot take the obstacle costs nothing.
    castle.AddObstacles(ObstacleType());
    Booster::Execute();
    OnActivate().Invoke();
    OnIsBlockedChanged().Invoke();
}

}  // namespace game::bowhold
