#include "game/bowhold/battleboosters/ObstacleBooster.h"

#include "game/bowhold/castle/Castle.h"

namespace game::bowhold {

void ObstacleBooster::Execute() {
    Castle& castle = CurrentCastle(*levelViewProvider_,
                                   ObstacleType() == ObstacleType::Mine ? "mine" : "barricade");
    Booster::Execute();
    OnActivate().Invoke();
    OnIsBlockedChanged().Invoke();
    castle.AddObstacles(ObstacleType());
}

}  // namespace game::bowhold
