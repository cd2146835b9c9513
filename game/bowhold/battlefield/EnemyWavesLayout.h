#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game::levelbased {
class ILevelProvider;
}

namespace game::bowhold {

class IUnitFactory;
class UnitPlaceholder;
class UnitsSpawner;
struct LevelWaves;

/// Sits next to `EnemiesParent` and, before the enemies spawn, lays out the placeholders of the
/// current level's groups (from the waves asset) under its own transform: the first group's
/// front line at the origin, lines across the field along z centred on it, later groups
/// further along +x, away from the castle, every unit facing the castle (-x). A level without an
/// entry keeps the area's own placeholders.
class EnemyWavesLayout : public engine::Component {
public:
    /// Resource path of the `EnemyWaves` asset. Default "Settings/EnemyWaves".
    std::string wavesAsset = "Settings/EnemyWaves";

    void Inject(std::shared_ptr<levelbased::ILevelProvider> levelProvider,
                std::shared_ptr<IUnitFactory> unitFactory);

    /// Lays out `spawner`'s placeholders for the current level. An asset that cannot be read
    /// is logged as an error and leaves the area's placeholders in place.
    void LayOut(UnitsSpawner& spawner);
    /// Replaces `spawner`'s placeholders with those of `waves`; the placeholders of an earlier
    /// layout are destroyed, the area's own ones deactivated (and given back by a later level
    /// without an entry).
    void LayOut(const LevelWaves& waves, float groupGap, UnitsSpawner& spawner);

    template <typename F>
    static void Describe(F& f) {
        f.Field("wavesAsset", &EnemyWavesLayout::wavesAsset);
    }

private:
    UnitPlaceholder* MakePlaceholder(const std::string& unitType, const engine::Vec3& position);
    void ClearPrevious(UnitsSpawner& spawner);
    void Restore(UnitsSpawner& spawner);
    void DestroyMade();
    static void SetActive(const std::vector<engine::Handle<UnitPlaceholder>>& placeholders,
                          bool active);

    std::shared_ptr<levelbased::ILevelProvider> levelProvider_;
    std::shared_ptr<IUnitFactory> unitFactory_;
    /// Placeholders of the current layout.
    std::vector<engine::Handle<UnitPlaceholder>> made_;
    /// The area's own placeholders, kept while a layout replaces them.
    std::vector<engine::Handle<UnitPlaceholder>> own_;
    bool laidOut_ = false;
};

}  // namespace game::bowhold
