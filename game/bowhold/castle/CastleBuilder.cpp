/*
 * Turns upgrade levels into a standing castle and keeps the two in step. InitCastle builds
 * everything in one go without animation, then subscribes to both upgraders. From then on a
 * section upgrade adds the sections still lacking, and either upgrade ends in SpawnMissingUnits,
 * which compares the archers bought with those standing. The shooting line is moved after each new
 * section.
 */
#include "game/bowhold/castle/CastleBuilder.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleAssembly.h"
#include "game/bowhold/castle/IShootingBoundsReceiver.h"

namespace game::bowhold {

void CastleBuilder::Inject(engine::Container& container,
                           std::shared_ptr<CastleStructureSettings> settings,
                           std::shared_ptr<CastleUnitsUpgrader> unitsUpgrader,
                           std::shared_ptr<CastleSectionsUpgrader> sectionsUpgrader) {
    // Kept as a plain pointer and used again at each section upgrade, so the container must
    // outlive this component's work.
    container_ = &container;
    settings_ = std::move(settings);
    unitsUpgrader_ = std::move(unitsUpgrader);
    sectionsUpgrader_ = std::move(sectionsUpgrader);
}

Castle& CastleBuilder::InitCastle() {
    // Only a living castle blocks the call; once it is gone, another can be built.
    if (castle_.IsAlive())
        throw std::logic_error("The castle builder '" + GetGameObject().GetName() +
                               "' has built its castle already");
    if (container_ == nullptr)
        throw std::logic_error("The castle builder '" + GetGameObject().GetName() +
                               "' was asked to build before it was injected");
    // The callback runs while castle_ is still unset, which is why MoveShootingLine gets the
    // castle as an argument.
    Castle& castle = castleassembly::BuildCastle(
        *container_, *settings_, castleParent.Get(),
        sectionsUpgrader_->GetSectionsAmountForLevel(sectionsUpgrader_->CurrentLevel()),
        unitsUpgrader_->GetUnitsAmountForLevel(unitsUpgrader_->CurrentLevel()),
        [this](Castle& built, CastleSection&) { MoveShootingLine(built); });
    castle_ = &castle;
    // The bow keeps these very points, so the shooting line's moves with new sections reach it.
    if (auto* bow = castle.GetComponent<IShootingBoundsReceiver>())
        bow->SetShootingBounds(closestShootingPoint.Get(), farthestShootingPoint.Get());
    // Subscribing comes after the build, so an upgrade cannot reach a castle that is only partly
    // built.
    sectionsUpgraded_ = sectionsUpgrader_->OnUpgraded().Subscribe(
        [this](const LevelsUpgradeInfo& info) { OnSectionsUpgraded(info); });
    unitsUpgraded_ = unitsUpgrader_->OnUpgraded().Subscribe([this](const LevelsUpgradeInfo&) {
        if (castle_.IsAlive())
            SpawnMissingUnits();
    });
    return castle;
}

void CastleBuilder::MoveShootingLine(const Castle& castle) {
    engine::Transform* closest = closestShootingPoint.Get();
    engine::Transform* farthest = farthestShootingPoint.Get();
    if (closest == nullptr || farthest == nullptr || !castle.Defence)
        return;
    // Both ends are read before either is moved, because f - c must be the old offset. Along one
    // axis, with the ends at 0 and 10 and the castle reaching from -3 to 2, the bounds' point
    // closest to 10 is 2, so the line becomes 2 to 12 and keeps its length of 10.
    const engine::Vec3 f = farthest->Position();
    const engine::Vec3 c = closest->Position();
    const engine::Vec3 v = castle.Defence->CurrentBounds().ClosestPoint(f);
    closest->SetPosition(v);
    farthest->SetPosition(f - c + v);
}

void CastleBuilder::OnSectionsUpgraded(const LevelsUpgradeInfo& info) {
    Castle* castle = castle_.Get();
    if (castle == nullptr)
        return;
    // The target is a total, so the installed sections are subtracted: 4 wanted with 3 standing
    // adds 1, and a difference of zero or less adds none.
    const int32_t target = sectionsUpgrader_->GetSectionsAmountForLevel(info.ToLevel);
    castleassembly::AddSections(
        *container_, *settings_, *castle, target - castle->InstalledSectionsAmount(),
        [this](Castle& built, CastleSection& section) {
            // The line is moved first, while the section still has its built scale; the animator
            // then grows it from 0.
            MoveShootingLine(built);
            if (CastleBuilderAnimator* animator = castleBuilderAnimator.Get())
                animator->AnimateSection(section);
        });
    // New sections bring free slots, so archers bought earlier without room can appear now.
    SpawnMissingUnits();
}

void CastleBuilder::SpawnMissingUnits() {
    // Callers have to make sure the castle is alive, as the handle is dereferenced unchecked.
    Castle& castle = *castle_;
    // With 8 archers bought and 6 standing, 2 are missing. If just one slot is free, one spawns
    // and the other is counted as missing again at the next upgrade.
    const int32_t missing = unitsUpgrader_->GetUnitsAmountForLevel(unitsUpgrader_->CurrentLevel()) -
                            castle.SpawnedUnitsAmount();
    if (missing <= 0)
        return;
    std::vector<Unit*> units = castle.SpawnUnits(missing);
    // Only the archers that really spawned are animated, which may be fewer than were missing.
    if (CastleBuilderAnimator* animator = castleBuilderAnimator.Get())
        animator->AnimateUnits(units);
}

}  // namespace game::bowhold
