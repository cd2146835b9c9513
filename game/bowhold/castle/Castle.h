#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/castle/CastleSection.h"
#include "game/bowhold/castle/IBoundsChangeNotifier.h"
#include "game/bowhold/castle/MeleeDetachment.h"
#include "game/bowhold/castle/ObstaclesParent.h"
#include "game/bowhold/castle/RangeUnitsDetachment.h"
#include "game/bowhold/obstacles/ObstacleType.h"

namespace game::bowhold {

class CastleDamageView;
class Unit;

/// The player's base: a row of sections, each adding health and archer slots, with one health
/// pool (`Defence`) that enemies attack as a whole.
class Castle : public engine::Component, public IBoundsChangeNotifier {
public:
    engine::Handle<game::bowhold::RangeUnitsDetachment> RangeUnitsDetachment;
    /// Where section i is built; their count is the castle's section capacity.
    std::vector<engine::Handle<engine::Transform>> SectionsPlaceholders;
    engine::Handle<MeleeDetachment> meleeDetachment;
    engine::Handle<game::bowhold::ObstaclesParent> ObstaclesParent;
    engine::Handle<CastleDefence> Defence;
    /// Knocks the sections' stones off as health falls; default: the view on the castle's
    /// own object.
    engine::Handle<game::bowhold::CastleDamageView> CastleDamageView;

    /// In installation order (a destroyed section reads as null).
    const std::vector<engine::Handle<CastleSection>>& Sections() const { return sections_; }
    /// Free archer slots: the slots of the installed sections minus the archers in them.
    int32_t UnitsCapacity() const { return unitsCapacity_; }
    int32_t SectionsCapacity() const { return static_cast<int32_t>(SectionsPlaceholders.size()); }
    int32_t InstalledSectionsAmount() const { return static_cast<int32_t>(sections_.size()); }
    int32_t SpawnedUnitsAmount() const;
    /// Null when the castle has none.
    game::bowhold::CastleDamageView* DamageView() const;

    void Awake() override;

    engine::Event<CastleSection&>& OnSectionAdded() { return onSectionAdded_; }
    engine::Event<engine::Bounds>& OnBoundsChange() override { return onBoundsChange_; }

    /// Adds a built section after the installed ones, with its slots, and announces it (and
    /// the castle's new bounds, to listeners of bounds changes).
    void InstallSection(CastleSection& section);
    /// Spawns up to `amount` archers into free slots, sections front to back; returns the
    /// spawned units in spawn order. A request beyond the free slots spawns what fits.
    std::vector<Unit*> SpawnUnits(int32_t amount);
    /// Sets the pool's maximum to the sum of the sections' health; the current health keeps
    /// its fraction of the maximum. Throws `std::logic_error` with no section installed.
    void SetUpHealth();
    /// The melee booster: spawns the melee detachment, which the battlefield director then
    /// sends against the enemies. Returns the new defenders.
    std::vector<Unit*> AddMeleeDefenders();
    /// The barricade and mine boosters: places an obstacle of `type` on the obstacles
    /// parent's first free slot. Throws `std::logic_error` without an obstacles parent.
    void AddObstacles(ObstacleType type);

    template <typename F>
    static void Describe(F& f) {
        f.Field("RangeUnitsDetachment", &Castle::RangeUnitsDetachment, engine::Required{});
        f.Field("SectionsPlaceholders", &Castle::SectionsPlaceholders);
        f.Field("meleeDetachment", &Castle::meleeDetachment);
        f.Field("ObstaclesParent", &Castle::ObstaclesParent);
        f.Field("Defence", &Castle::Defence, engine::Required{});
        f.Field("CastleDamageView", &Castle::CastleDamageView);
    }

private:
    std::vector<engine::Handle<CastleSection>> sections_;
    int32_t unitsCapacity_ = 0;
    engine::Event<CastleSection&> onSectionAdded_;
    engine::Event<engine::Bounds> onBoundsChange_;
};

}  // namespace game::bowhold
