#pragma once

#include <memory>
#include <string>

#include "game/bowhold/shop/ShopSettings.h"

namespace corvane::core {
class InjectingTemplateFactory;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::bowhold {

class GroupTab;
class GroupView;
class ShopItemView;

/// Makes the views of one template of `ShopTemplateSettings` (and its filler, when the view
/// has one) under a parent, every component injected.
class ShopViewTemplates {
public:
    void Inject(std::shared_ptr<corvane::core::InjectingTemplateFactory> factory,
                std::shared_ptr<ShopTemplateSettings> settings) {
        factory_ = std::move(factory);
        settings_ = std::move(settings);
    }

protected:
    using Path = std::string ShopTemplateSettings::*;

    /// The root's T; throws `engine::ResourceError` when the template is missing or its root
    /// has no T.
    template <typename T>
    T& Make(Path path, engine::Transform& parent) const;
    engine::GameObject& MakePlain(Path path, engine::Transform& parent) const;

private:
    std::shared_ptr<corvane::core::InjectingTemplateFactory> factory_;
    std::shared_ptr<ShopTemplateSettings> settings_;
};

class ShopGroupFactory : public ShopViewTemplates {
public:
    GroupView& Create(engine::Transform& parent) const;
};

class ShopTabFactory : public ShopViewTemplates {
public:
    GroupTab& Create(engine::Transform& parent) const;
    engine::GameObject& CreateDummy(engine::Transform& parent) const;
};

class ShopItemFactory : public ShopViewTemplates {
public:
    ShopItemView& Create(engine::Transform& parent) const;
    engine::GameObject& CreateDummy(engine::Transform& parent) const;
};

}  // namespace game::bowhold
