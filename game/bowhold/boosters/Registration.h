#pragma once

#include "framework/corvane/saves/SaveRecordTypes.h"

namespace game::bowhold {

/// The "Boosters" save record; idempotent.
void RegisterBoosterSaveRecords(
    corvane::saves::SaveRecordTypes& types = corvane::saves::SaveRecordTypes::Program());

}  // namespace game::bowhold
