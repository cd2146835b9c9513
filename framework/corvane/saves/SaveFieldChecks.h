#pragma once

#include "engine/resources/FieldChecks.h"

namespace corvane::saves {

// Save records take the engine's field checks (FieldChecks.h) in their `Describe`; these two
// are the ones the game's records use. A stored value that fails one is replaced by the
// field's default.
using engine::AtLeast;
using engine::NonNegative;

}  // namespace corvane::saves
