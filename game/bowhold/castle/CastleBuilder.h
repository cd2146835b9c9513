#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "game/bowhold/castle/CastleBuilderAnimator.h"
#include "game/bowhold/castle/CastleStructureSettings.h"
#include "game/bowhold/castle/CastleUpgraders.h"

namespace engine {
class Container;
}

namespace game::bowhold {

class Castle;
class CastleSection;
class Unit;

/// Builds the level's castle from the upgrade levels, and grows it at once when an upgrade is
/// bought while it stands.
class CastleBuilder : public engine::Component {
public:
    engine::Handle<engine::Transform> castleParent;
    engine::Handle<CastleBuilderAnimator> castleBuilderAnimator;
    /// The ends of the line the shooting box slides on; moved to start at the castle's front.
    engine::Handle<engine::Transform> closestShootingPoint;
    engine::Handle<engine::Transform> farthestShootingPoint;

    void Inject(engine::Container& container, std::shared_ptr<CastleStructureSettings> settings,
                std::shared_ptr<CastleUnitsUpgrader> unitsUpgrader,
                std::shared_ptr<CastleSectionsUpgrader> sectionsUpgrader);

    /// The built castle; null before `InitCastle` or once it is gone.
    Castle* CastleInstance() const { return castle_.Get(); }

    /// Builds the castle: its sections and archers for the current upgrade levels, its health,
    /// the shooting line at its front; then follows the upgraders. Throws `std::logic_error`
    /// when called twice.
    Castle& InitCastle();

    template <typename F>
    static void Describe(F& f) {
        f.Field("castleParent", &CastleBuilder::castleParent);
        f.Field("castleBuilderAnimator", &CastleBuilder::castleBuilderAnimator);
        f.Field("closestShootingPoint", &CastleBuilder::closestShootingPoint);
        f.Field("farthestShootingPoint", &CastleBuilder::farthestShootingPoint);
    }

private:
    /// Starts the shooting line at the castle's front face, keeping its direction and length.
    void MoveShootingLine(const Castle& castle);
    void OnSectionsUpgraded(const LevelsUpgradeInfo& info);
    /// Spawns the archers bought but not yet standing, as far as slots are free.
    void SpawnMissingUnits();

    engine::Container* container_ = nullptr;
    std::shared_ptr<CastleStructureSettings> settings_;
    std::shared_ptr<CastleUnitsUpgrader> unitsUpgrader_;
    std::shared_ptr<CastleSectionsUpgrader> sectionsUpgrader_;
    engine::Handle<Castle> castle_;
    engine::Subscription sectionsUpgraded_;
    engine::Subscription unitsUpgraded_;
};

}  // namespace game::bowhold
