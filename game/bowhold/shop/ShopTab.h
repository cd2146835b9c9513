#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/prefs/Preferences.h"
#include "game/configs/ShopsConfigs.h"

namespace game::bowhold {

/// The shop's last open tab, kept by name in the preference store under "shop_tab" so it
/// survives restarts. Without a store it lives in memory only.
class ShopTabStore {
public:
    static constexpr const char* Key = "shop_tab";

    ShopTabStore() = default;
    explicit ShopTabStore(std::shared_ptr<engine::Preferences> store) : store_(std::move(store)) {}
    void Inject(engine::Optional<engine::Preferences> store) { store_ = std::move(store.value); }

    /// The stored tab; `Booster` when none is stored or the stored text names no group.
    configs::ShopGroup Load() const;
    void Save(configs::ShopGroup group);

private:
    std::shared_ptr<engine::Preferences> store_;
    configs::ShopGroup inMemory_ = configs::ShopGroup::Booster;
};

}  // namespace game::bowhold
