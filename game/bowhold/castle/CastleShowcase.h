#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/FieldChecks.h"

namespace engine {
class Container;
}

namespace game::bowhold {

/// One castle of the showcase: where it stands and how far it is built.
struct ShowcasedCastle {
    engine::Handle<engine::Transform> site;
    int32_t sections = 2;
    int32_t units = 4;

    template <typename F>
    static void Describe(F& f) {
        f.Field("site", &ShowcasedCastle::site, engine::Required{});
        f.Field("sections", &ShowcasedCastle::sections, engine::NonNegative{});
        f.Field("units", &ShowcasedCastle::units, engine::NonNegative{});
    }
};

/// Builds castles side by side at chosen sizes, for looking at the castle content without a
/// level or saved upgrades.
class CastleShowcase : public engine::Component {
public:
    /// Resource path of the castle structure. Default "Settings/Castle/CastleStructureSettings".
    std::string structureSettings = "Settings/Castle/CastleStructureSettings";
    std::vector<ShowcasedCastle> castles;

    void Inject(engine::Container& container) { container_ = &container; }
    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("structureSettings", &CastleShowcase::structureSettings, engine::NotEmpty{});
        f.Field("castles", &CastleShowcase::castles);
    }

private:
    engine::Container* container_ = nullptr;
};

}  // namespace game::bowhold
