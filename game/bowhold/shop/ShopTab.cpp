/*
 * Converts a shop group to its enum name for the preference store and back, so renaming a group
 * makes its stored value unreadable and Load falls back to Booster.
 */
#include "game/bowhold/shop/ShopTab.h"

#include <string>

#include "engine/log/Log.h"
#include "game/bowhold/shop/EnumText.h"

namespace game::bowhold {

configs::ShopGroup ShopTabStore::Load() const {
    // The member counts only without a store.
    if (!store_ || !store_->HasKey(Key))
        return store_ ? configs::ShopGroup::Booster : inMemory_;
    std::string text = store_->GetString(Key);
    if (auto group = EnumFromName<configs::ShopGroup>(text))
        return *group;
    engine::Log::Warning("Stored shop tab '" + text + "' is no shop group; the Booster tab opens");
    return configs::ShopGroup::Booster;
}

void ShopTabStore::Save(configs::ShopGroup group) {
    inMemory_ = group;
    if (store_)
        store_->SetString(Key, std::string(NameOfEnum(group)));
}

}  // namespace game::bowhold
