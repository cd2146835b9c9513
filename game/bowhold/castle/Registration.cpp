/*
 * Makes the castle's components and its upgrade save records known by type to the registries that
 * hold them. The two functions work on separate tables and neither uses a result of the other:
 * components go into the engine's global registry, save records into whichever table the caller
 * passes.
 */
#include "game/bowhold/castle/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/saves/SaveRecordFields.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleBuilder.h"
#include "game/bowhold/castle/CastleBuilderAnimator.h"
#include "game/bowhold/castle/CastleDamageView.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/castle/CastleDestroyer.h"
#include "game/bowhold/castle/CastleDistancesMaintainer.h"
#include "game/bowhold/castle/CastleHealthbar.h"
#include "game/bowhold/castle/CastlePart.h"
#include "game/bowhold/castle/CastleSection.h"
#include "game/bowhold/castle/CastleSectionDamageView.h"
#include "game/bowhold/castle/CastleShowcase.h"
#include "game/bowhold/castle/CastleUpgradesSaveData.h"
#include "game/bowhold/castle/MeleeDetachment.h"
#include "game/bowhold/castle/ObstaclesParent.h"
#include "game/bowhold/castle/RangeUnitsDetachment.h"
#include "game/bowhold/castle/SectionPart.h"
#include "game/bowhold/castle/WorldAnchoredPanel.h"

namespace game::bowhold {

void RegisterCastleComponents() {
    // This is the one shared registry, so the names below have to be distinct from each other and
    // have effect beyond the castle code. Unlike the save records, the components cannot be
    // directed into another table by the caller.
    auto& registry = engine::ComponentRegistry::Global();
    // The name is a string given apart from the C++ type, so renaming a class leaves its
    // registered name as it was, while editing the string changes it. The list is written out by
    // hand: a component added to it needs its header included above as well.
    registry.Register<Castle>("Castle");
    registry.Register<CastleSection>("CastleSection");
    registry.Register<CastleDefence>("CastleDefence");
    registry.Register<RangeUnitsDetachment>("RangeUnitsDetachment");
    registry.Register<MeleeDetachment>("MeleeDetachment");
    registry.Register<ObstaclesParent>("ObstaclesParent");
    registry.Register<CastleBuilder>("CastleBuilder");
    registry.Register<CastleBuilderAnimator>("CastleBuilderAnimator");
    registry.Register<CastleShowcase>("CastleShowcase");
    registry.Register<CastleDistancesMaintainer>("CastleDistancesMaintainer");
    registry.Register<SectionPart>("SectionPart");
    registry.Register<CastleSectionDamageView>("CastleSectionDamageView");
    registry.Register<CastleDamageView>("CastleDamageView");
    registry.Register<CastlePart>("CastlePart");
    registry.Register<CastleDestroyer>("CastleDestroyer");
    registry.Register<CastleHealthbar>("CastleHealthbar");
    registry.Register<WorldAnchoredPanel>("WorldAnchoredPanel");
}

void RegisterCastleSaveRecords(corvane::saves::SaveRecordTypes& types) {
    // No name is passed here; the record type alone is the template argument.
    corvane::saves::RegisterSaveRecord<CastleSectionsUpgradesSaveData>(types);
    corvane::saves::RegisterSaveRecord<CastleUnitsUpgradesSaveData>(types);
}

}  // namespace game::bowhold
