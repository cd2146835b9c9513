#pragma once

#include <string>
#include <vector>

#include "engine/resources/FieldChecks.h"
#include "game/configs/BoosterConfigs.h"

namespace game::bowhold {

/// The three images of one booster kind, as sprite resource paths.
struct BoosterIcon {
    configs::BoosterType boosterType = configs::BoosterType::Melee;
    /// Shown for an empty stack.
    std::string absent;
    /// Shown for an owned booster.
    std::string active;
    /// Shown for a locked or unaffordable booster.
    std::string disabled;

    template <typename F>
    static void Describe(F& f) {
        f.Field("boosterType", &BoosterIcon::boosterType, engine::KnownEnum{"booster type"});
        f.Field("absent", &BoosterIcon::absent);
        f.Field("active", &BoosterIcon::active);
        f.Field("disabled", &BoosterIcon::disabled);
    }
};

/// Booster images (asset "Settings/BoosterIconProvider"): the battle-button template and the
/// icons of each kind.
struct BoosterIconProvider {
    /// Resource path of the battle-button template.
    std::string basicBooster;
    std::vector<BoosterIcon> boosterIcons;

    /// The images of the first record of `type`; each throws `std::out_of_range` naming the
    /// type when there is none.
    const std::string& GetActive(configs::BoosterType type) const;
    const std::string& GetAbsent(configs::BoosterType type) const;
    const std::string& GetDisabled(configs::BoosterType type) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("basicBooster", &BoosterIconProvider::basicBooster);
        f.Field("boosterIcons", &BoosterIconProvider::boosterIcons);
    }

private:
    const BoosterIcon& IconOf(configs::BoosterType type) const;
};

}  // namespace game::bowhold
