/*
 * Adds the test battle's two component types to the global registry, each under the string that
 * templates use to name it.
 */
#include "game/bowhold/testbattle/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/testbattle/TestBattleInstaller.h"
#include "game/bowhold/testbattle/UnitsTestBattle.h"

namespace game::bowhold {

void RegisterTestBattleComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<TestBattleInstaller>("TestBattleInstaller");
    registry.Register<UnitsTestBattle>("UnitsTestBattle");
}

}  // namespace game::bowhold
