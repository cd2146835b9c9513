/*
 * Picks a group's tab sprite by scanning from the front; the first match ends the search even when
 * its sprite is empty.
 */
#include "game/bowhold/shop/ShopSettings.h"

namespace game::bowhold {

const std::string& ShopIconSettings::GetSpriteFor(configs::ShopGroup group) const {
    for (const TabIcon& icon : tabIcons) {
        if (icon.group == group)
            return icon.sprite.empty() ? defaultSprite : icon.sprite;
    }
    return defaultSprite;
}

}  // namespace game::bowhold
