#include "game/bowhold/battleboosters/MeleeBooster.h"

#include "game/bowhold/castle/Castle.h"

namespace game::bowhold {

void MeleeBooster::Execute() {
    Castle& castle = CurrentCastle(*levelViewProvider_, "melee");
    // Sent out before it is paid for, as the obstacles are placed.
    castle.AddMeleeDefenders();
    Booster::Execute();
    OnActivate().Invoke();
    OnIsBlockedChanged().Invoke();
}

}  // namespace game::bowhold
