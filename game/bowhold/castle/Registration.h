#pragma once

#include "framework/corvane/saves/SaveRecordTypes.h"

namespace game::bowhold {

/// The castle's component types.
void RegisterCastleComponents();
/// The save records of the castle upgrades; once per table (a table keeps duplicates).
void RegisterCastleSaveRecords(
    corvane::saves::SaveRecordTypes& types = corvane::saves::SaveRecordTypes::Program());

}  // namespace game::bowhold
