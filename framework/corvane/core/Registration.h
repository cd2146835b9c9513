#pragma once

namespace corvane::core {

/// Makes the core's component types known to templates and scenes, and injectable.
void RegisterCoreComponents();

}  // namespace corvane::core
