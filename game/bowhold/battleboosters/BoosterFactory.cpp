/*
 * Builds battle buttons in two layers: the booster object for a kind, picked from a table of maker
 * functions, and the view that takes ownership of it. The order in Create matters, because lookups
 * and loading come first and the button is instantiated only when they have succeeded.
 */
#include "game/bowhold/battleboosters/BoosterFactory.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/core/InjectingTemplateFactory.h"
#include "game/bowhold/battleboosters/ArrowBooster.h"
#include "game/bowhold/battleboosters/BoosterView.h"
#include "game/bowhold/battleboosters/MeleeBooster.h"
#include "game/bowhold/battleboosters/ObstacleBooster.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/boosters/BoosterIconProvider.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"

namespace game::bowhold {

namespace {

// Injection happens while the concrete type is still known, since IBooster declares no Inject. One
// instantiation per class gives them all the same signature, so they fit in the table below as
// plain function pointers.
template <typename T>
std::unique_ptr<IBooster> MakeInjectedBooster(engine::Container& container) {
    auto booster = std::make_unique<T>();
    container.Inject(*booster);
    return booster;
}

}  // namespace

const std::map<configs::BoosterType, BoosterFactory::FactoryMethod>&
BoosterFactory::FactoryMethods() {
    using configs::BoosterType;
    // Built once, on the first call, and shared by all factories. A kind left out of it makes
    // CreateBooster throw.
    static const std::map<BoosterType, FactoryMethod> methods = {
        {BoosterType::Melee, &MakeInjectedBooster<MeleeBooster>},
        {BoosterType::Mine, &MakeInjectedBooster<MineBooster>},
        {BoosterType::Barricade, &MakeInjectedBooster<BarricadeBooster>},
        {BoosterType::FireworkArrows, &MakeInjectedBooster<FireworkArrowsBooster>},
        {BoosterType::IceArrows, &MakeInjectedBooster<IceArrowsBooster>},
        {BoosterType::FireArrows, &MakeInjectedBooster<FireArrowsBooster>},
    };
    return methods;
}

std::unique_ptr<IBooster> BoosterFactory::CreateBooster(configs::BoosterType type) const {
    const auto found = FactoryMethods().find(type);
    if (found == FactoryMethods().end())
        throw std::out_of_range("No booster for type " + configs::BoosterTypeText(type));
    // Initialize comes after the maker has injected the object, so an override can rely on its
    // services.
    std::unique_ptr<IBooster> booster = found->second(*container_);
    booster->Initialize();
    return booster;
}

BoosterView& BoosterFactory::Create(configs::BoosterType type, engine::Transform& parent) {
    // Everything that can fail is asked before the button exists, so a failure leaves none.
    const float cooldown = configs_->BoosterConfig.Get(type).CooldownDuration;
    // The icon is not used here; the lookup is made so that a kind without icons fails now and not
    // in Init, when the button would already exist.
    icons_->GetActive(type);
    std::unique_ptr<IBooster> booster = CreateBooster(type);
    const auto source = engine::Resources::LoadTemplate(icons_->basicBooster);
    BoosterView& view = templates_->Instantiate<BoosterView>(*source, parent);
    // Named before Init, whose exception text quotes the object's name.
    view.GetGameObject().SetName("Booster" + configs::BoosterTypeText(type));
    view.Init(std::move(booster), cooldown);
    return view;
}

}  // namespace game::bowhold
