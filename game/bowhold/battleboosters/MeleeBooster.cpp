#include "game/bowhold/battleboosters/MeleeBooster.h"

#include "game/bowhold/castle/Castle.h"

namespace game::bowhold {

void MeleeBooster::Execute() {
    Castle& castle = CurrentCastle(*levelViewProvider_, "melee");
    Booster::Execute();
    OnActivate().Invoke();
    OnIsBlockedChanged().Invoke();
    castle.AddMeleeDefenders();
}

}  // namespace game::bowhold
