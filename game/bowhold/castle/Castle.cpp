/*
 * Keeps the castle's sections, the count of free archer slots they bring and the health pool they
 * add up to. Sections have to be installed first, since SpawnUnits fills their slots and
 * SetUpHealth sums their health.
 */
#include "game/bowhold/castle/Castle.h"

#include <algorithm>
#include <stdexcept>

#include "game/bowhold/castle/CastleDamageView.h"
#include "game/bowhold/units/AllyRangeUnit.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace game::bowhold {

void Castle::Awake() {
    // The member has the same name as its type, so the type needs its namespace here.
    if (!CastleDamageView)
        CastleDamageView = GetGameObject().GetComponent<game::bowhold::CastleDamageView>();
}

game::bowhold::CastleDamageView* Castle::DamageView() const {
    return CastleDamageView.Get();
}

int32_t Castle::SpawnedUnitsAmount() const {
    const game::bowhold::RangeUnitsDetachment* detachment = RangeUnitsDetachment.Get();
    return detachment == nullptr ? 0 : static_cast<int32_t>(detachment->Units.size());
}

void Castle::InstallSection(CastleSection& section) {
    // The list and the slot count are updated before the event, so listeners already see the new
    // section in both.
    sections_.emplace_back(&section);
    unitsCapacity_ += section.UnitsCapacity();
    onSectionAdded_.Invoke(section);
    // The bounds are worked out only when somebody listens and there is a Defence to ask.
    if (onBoundsChange_.ListenerCount() > 0 && Defence)
        onBoundsChange_.Invoke(Defence->CurrentBounds());
}

std::vector<Unit*> Castle::SpawnUnits(int32_t amount) {
    std::vector<Unit*> spawned;
    for (const auto& handle : sections_) {
        CastleSection* section = handle.Get();
        if (amount <= 0)
            break;
        if (section == nullptr)
            continue;
        // Each section takes what it has room for and the rest moves on to the next. For 4 archers
        // and two sections with 3 free slots each, the first takes 3 and the second 1, and the
        // free slots drop from 6 to 2.
        const int32_t n = std::min(amount, section->AvailableUnitsAmount());
        if (n <= 0)
            continue;
        std::vector<Unit*> units = section->AddUnits(n);
        spawned.insert(spawned.end(), units.begin(), units.end());
        unitsCapacity_ -= n;
        amount -= n;
    }
    // Only units of type AllyRangeUnit join the detachment, whose list SpawnedUnitsAmount counts;
    // the returned list holds the others too.
    std::vector<AllyRangeUnit*> archers;
    for (Unit* unit : spawned) {
        if (auto* archer = dynamic_cast<AllyRangeUnit*>(unit))
            archers.push_back(archer);
    }
    RangeUnitsDetachment->AddUnits(archers);
    return spawned;
}

void Castle::SetUpHealth() {
    int32_t total = 0;
    for (const auto& section : sections_) {
        if (section)
            total += section->MaxHealth;
    }
    // A sum below 1 also arises when the installed sections are all destroyed or have no health,
    // not just when the list is empty.
    if (total < 1)
        throw std::logic_error("The castle '" + GetGameObject().GetName() +
                               "' has no section to take its health from; install one first");
    Defence->damageHandler->SetMaxHealth(total, true);
}

std::vector<Unit*> Castle::AddMeleeDefenders() {
    MeleeDetachment* detachment = meleeDetachment.Get();
    // A castle without a melee detachment is valid and yields an empty list, whereas AddObstacles
    // throws without its parent.
    return detachment == nullptr ? std::vector<Unit*>{} : detachment->SpawnUnits();
}

void Castle::AddObstacles(ObstacleType type) {
    game::bowhold::ObstaclesParent* parent = ObstaclesParent.Get();
    if (parent == nullptr)
        throw std::logic_error("The castle '" + GetGameObject().GetName() +
                               "' has no obstacles parent to place an obstacle on");
    parent->AddObstacles(type);
}

}  // namespace game::bowhold
