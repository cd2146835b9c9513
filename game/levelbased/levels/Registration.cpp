/*
 * Enters the level components in the global component registry and the two level save records in
 * the program-wide record list. Both are shared by the whole process, so this has to run before
 * templates, scenes or saves that need these types are loaded.
 */
#include "game/levelbased/levels/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/saves/SaveRecordFields.h"
#include "game/levelbased/levels/Area.h"
#include "game/levelbased/levels/AttemptProvider.h"
#include "game/levelbased/levels/LevelProvider.h"
#include "game/levelbased/levels/SceneLevelParent.h"
#include "game/levelbased/levels/TemplateLevelParent.h"

namespace game::levelbased {

void RegisterLevelComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The string is the key, not the class name: changing it breaks templates and scenes that use
    // it.
    registry.Register<Area>("Area");
    registry.Register<TemplateLevelParent>("TemplateLevelParent");
    registry.Register<SceneLevelParent>("SceneLevelParent");
    // The game's record order: attempts first, then the level. Idempotent, as the component
    // registrations are.
    auto& records = corvane::saves::SaveRecordTypes::Program();
    // Looked up by type, so a second call adds no duplicate record.
    if (records.FindByType(typeid(LastAttemptSave)) == nullptr)
        corvane::saves::RegisterSaveRecord<LastAttemptSave>(records);
    if (records.FindByType(typeid(LevelSave)) == nullptr)
        corvane::saves::RegisterSaveRecord<LevelSave>(records);
}

}  // namespace game::levelbased
