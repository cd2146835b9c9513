/*
 * Turns the listed showcase entries into castles when the component starts, passing the injected
 * container, one shared settings object and each entry's site and sizes to `BuildCastle`.
 */
#include "game/bowhold/castle/CastleShowcase.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/castle/CastleAssembly.h"
#include "game/bowhold/castle/CastleStructureSettings.h"

namespace game::bowhold {

void CastleShowcase::Start() {
    // `Inject` has to run before `Start`; the check comes before any loading, so a failure leaves
    // nothing half built.
    if (container_ == nullptr)
        throw std::logic_error("The castle showcase '" + GetGameObject().GetName() +
                               "' needs a scene context to build its castles");
    auto settings = engine::Resources::LoadSettings<CastleStructureSettings>(structureSettings);
    for (const ShowcasedCastle& shown : castles)
        castleassembly::BuildCastle(*container_, *settings, shown.site.Get(), shown.sections,
                                    shown.units);
}

}  // namespace game::bowhold
