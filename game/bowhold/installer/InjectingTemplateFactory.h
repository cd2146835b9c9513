#pragma once

#include "framework/corvane/core/InjectingTemplateFactory.h"

namespace game::bowhold {

/// The framework's factory; the game's modules and the UI builder share it.
using corvane::core::InjectingTemplateFactory;

}  // namespace game::bowhold
