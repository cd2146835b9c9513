#pragma once

#include <string>
#include <vector>

#include "engine/resources/FieldChecks.h"
#include "game/configs/ShopsConfigs.h"

namespace game::bowhold {

/// The shop's view templates (asset "Settings/Shop/ShopTemplateSettings"), as template resource
/// paths.
struct ShopTemplateSettings {
    /// A `GroupView`: one group's grid of items.
    std::string group;
    /// A `GroupTab`.
    std::string tab;
    /// Fills the tab row up to the window's `minimumTabs`.
    std::string dummyTab;
    /// A `ShopItemView`.
    std::string item;
    /// Fills a group up to its `itemsAmount`.
    std::string dummyItem;

    template <typename F>
    static void Describe(F& f) {
        f.Field("group", &ShopTemplateSettings::group, engine::NotEmpty{});
        f.Field("tab", &ShopTemplateSettings::tab, engine::NotEmpty{});
        f.Field("dummyTab", &ShopTemplateSettings::dummyTab, engine::NotEmpty{});
        f.Field("item", &ShopTemplateSettings::item, engine::NotEmpty{});
        f.Field("dummyItem", &ShopTemplateSettings::dummyItem, engine::NotEmpty{});
    }
};

struct TabIcon {
    configs::ShopGroup group = configs::ShopGroup::Booster;
    /// Sprite resource path; empty falls back to the default sprite.
    std::string sprite;

    template <typename F>
    static void Describe(F& f) {
        f.Field("group", &TabIcon::group, engine::KnownEnum{"shop group"});
        f.Field("sprite", &TabIcon::sprite);
    }
};

/// The tab icons of the shop groups (asset "Settings/Shop/ShopIconSettings").
struct ShopIconSettings {
    std::vector<TabIcon> tabIcons;
    /// Sprite resource path for a group without an icon of its own.
    std::string defaultSprite;

    /// The sprite of the first icon of `group`; `defaultSprite` when there is none or it is
    /// empty.
    const std::string& GetSpriteFor(configs::ShopGroup group) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("tabIcons", &ShopIconSettings::tabIcons);
        f.Field("defaultSprite", &ShopIconSettings::defaultSprite);
    }
};

}  // namespace game::bowhold
