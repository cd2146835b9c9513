#pragma once

namespace game::bowhold {

/// Registers every component type that the battle's templates and scenes name (engine,
/// gameplay and game), once: the program, the benchmarks and the content tests share it.
void RegisterBattleComponents();

}  // namespace game::bowhold
