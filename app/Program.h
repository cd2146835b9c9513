#pragma once

namespace app {

/// Registers every component type and module of the program (once per process).
void RegisterProgram();

}  // namespace app
