/*
 * Pairs each view type with the settings field that holds its template path. The public Create
 * methods only choose a field and a component type; Make reads the path, loads the template and
 * instantiates it. Inject must run first, since Make uses both pointers unchecked.
 */
#include "game/bowhold/shop/ShopViewFactories.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/corvane/core/InjectingTemplateFactory.h"
#include "game/bowhold/shop/GroupTab.h"
#include "game/bowhold/shop/GroupView.h"
#include "game/bowhold/shop/ShopItemView.h"

namespace game::bowhold {

// The path is a pointer to a member, read from the settings on each call. The template body is
// visible only here, so callers in other sources go through the Create methods.
template <typename T>
T& ShopViewTemplates::Make(Path path, engine::Transform& parent) const {
    auto source = engine::Resources::LoadTemplate((*settings_).*path);
    return factory_->Instantiate<T>(*source, parent);
}

engine::GameObject& ShopViewTemplates::MakePlain(Path path, engine::Transform& parent) const {
    return Make<engine::Transform>(path, parent).GetGameObject();
}

GroupView& ShopGroupFactory::Create(engine::Transform& parent) const {
    return Make<GroupView>(&ShopTemplateSettings::group, parent);
}

GroupTab& ShopTabFactory::Create(engine::Transform& parent) const {
    return Make<GroupTab>(&ShopTemplateSettings::tab, parent);
}

engine::GameObject& ShopTabFactory::CreateDummy(engine::Transform& parent) const {
    return MakePlain(&ShopTemplateSettings::dummyTab, parent);
}

ShopItemView& ShopItemFactory::Create(engine::Transform& parent) const {
    return Make<ShopItemView>(&ShopTemplateSettings::item, parent);
}

engine::GameObject& ShopItemFactory::CreateDummy(engine::Transform& parent) const {
    return MakePlain(&ShopTemplateSettings::dummyItem, parent);
}

}  // namespace game::bowhold
