/*
 * Registers the booster save record in the given type table, looking it up by type first so
 * repeated calls add nothing.
 */
#include "game/bowhold/boosters/Registration.h"

#include "framework/corvane/saves/SaveRecordFields.h"
#include "game/bowhold/boosters/BoostersSaveData.h"

namespace game::bowhold {

void RegisterBoosterSaveRecords(corvane::saves::SaveRecordTypes& types) {
    if (types.FindByType(typeid(BoostersSaveData)) == nullptr)
        corvane::saves::RegisterSaveRecord<BoostersSaveData>(types);
}

}  // namespace game::bowhold
