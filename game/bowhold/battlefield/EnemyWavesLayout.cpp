/*
 * Swaps the spawner's placeholders for ones built from the current level's enemy groups, and puts
 * the area's own back when the level has none. The public LayOut loads the asset and picks between
 * the two paths. laidOut_ tells whether own_ holds the area's placeholders, while made_ lists
 * those created here; the two must change together with the spawner's list.
 */
#include "game/bowhold/battlefield/EnemyWavesLayout.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/battlefield/EnemyWaves.h"
#include "game/bowhold/units/UnitPlaceholder.h"
#include "game/bowhold/units/UnitsSpawner.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/Level.h"

namespace game::bowhold {

namespace {

/// Turned about y so that a unit's forward (+z) points at the castle's end of the field (-x).
const engine::Vec3 kFacingCastle{0.0f, -90.0f, 0.0f};

}  // namespace

void EnemyWavesLayout::Inject(std::shared_ptr<levelbased::ILevelProvider> levelProvider,
                              std::shared_ptr<IUnitFactory> unitFactory) {
    levelProvider_ = std::move(levelProvider);
    unitFactory_ = std::move(unitFactory);
}

void EnemyWavesLayout::LayOut(UnitsSpawner& spawner) {
    std::shared_ptr<EnemyWaves> waves;
    try {
        waves = engine::Resources::LoadSettings<EnemyWaves>(wavesAsset);
    } catch (const engine::ResourceError& e) {
        engine::Log::Error(std::string("The enemy waves could not be read, so the area's own "
                                       "enemies are used: ") +
                           e.what());
        // An earlier level may have left its layout in place, so falling back means undoing it,
        // not merely returning.
        Restore(spawner);
        return;
    }
    const std::shared_ptr<levelbased::Level> level = levelProvider_->CurrentLevel();
    const LevelWaves* found = level ? waves->Find(level->Config->LevelId) : nullptr;
    if (found != nullptr)
        LayOut(*found, waves->groupGap, spawner);
    else
        Restore(spawner);
}

void EnemyWavesLayout::LayOut(const LevelWaves& waves, float groupGap, UnitsSpawner& spawner) {
    ClearPrevious(spawner);
    float front = 0.0f;
    for (const EnemyGroup& group : waves.groups) {
        for (int i = 0; i < group.count; ++i) {
            const int line = i / group.rows;
            const int row = i % group.rows;
            // Centres the lines on z = 0: 3 rows give -1, 0 and 1, while 2 rows give -0.5 and 0.5.
            const float across = static_cast<float>(row) - static_cast<float>(group.rows - 1) / 2;
            const engine::Vec3 position{front + static_cast<float>(line) * group.spacing, 0.0f,
                                        across * group.spacing};
            spawner.UnitPlaceholders.emplace_back(MakePlaceholder(group.unitType, position));
        }
        // Advances from this group's first line to its last, then adds the gap: 3 columns at 1.5
        // with a gap of 3 start the next group 6 metres further on.
        front += static_cast<float>(group.Columns() - 1) * group.spacing + groupGap;
    }
}

void EnemyWavesLayout::ClearPrevious(UnitsSpawner& spawner) {
    // Only the first layout saves the list. On a repeated layout it holds made placeholders, and
    // saving those would lose the area's own.
    if (!laidOut_) {
        own_ = spawner.UnitPlaceholders;
        SetActive(own_, false);
    }
    laidOut_ = true;
    spawner.UnitPlaceholders.clear();
    DestroyMade();
}

// Does nothing unless a layout is in place, so the area's list stays untouched on levels that
// never had one.
void EnemyWavesLayout::Restore(UnitsSpawner& spawner) {
    if (!laidOut_)
        return;
    DestroyMade();
    SetActive(own_, true);
    // Emptying own_ as it is handed back leaves it ready for the next layout to save afresh.
    spawner.UnitPlaceholders = std::exchange(own_, {});
    laidOut_ = false;
}

void EnemyWavesLayout::SetActive(const std::vector<engine::Handle<UnitPlaceholder>>& placeholders,
                                 bool active) {
    for (const engine::Handle<UnitPlaceholder>& placeholder : placeholders) {
        if (placeholder)
            placeholder->GetGameObject().SetActive(active);
    }
}

void EnemyWavesLayout::DestroyMade() {
    engine::World& world = GetGameObject().GetWorld();
    for (const engine::Handle<UnitPlaceholder>& placeholder : made_) {
        // A placeholder may already be gone, which its handle shows; the whole object is
        // destroyed, not just the component.
        if (placeholder)
            world.Destroy(&placeholder->GetGameObject());
    }
    made_.clear();
}

// Names are numbered across all groups of a layout, starting at 0 because ClearPrevious empties
// made_ first.
UnitPlaceholder* EnemyWavesLayout::MakePlaceholder(const std::string& unitType,
                                                   const engine::Vec3& position) {
    engine::GameObject* object = GetGameObject().GetWorld().CreateObject(
        unitType + " " + std::to_string(made_.size()), &GetTransform());
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalRotation(engine::EulerDeg(kFacingCastle));
    auto* placeholder = object->AddComponent<UnitPlaceholder>();
    placeholder->unitType = unitType;
    // The component is created in code, so it is given its factory here, before the spawner uses
    // it.
    placeholder->Inject(unitFactory_);
    made_.emplace_back(placeholder);
    return placeholder;
}

}  // namespace game::bowhold
