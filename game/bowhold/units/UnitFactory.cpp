#include "game/bowhold/units/UnitFactory.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/resources/Template.h"
#include "game/bowhold/units/Unit.h"

namespace game::bowhold {

void UnitFactory::Inject(engine::Container& container, std::shared_ptr<UnitProvider> unitProvider) {
    container_ = &container;
    unitProvider_ = std::move(unitProvider);
}

Unit* UnitFactory::Create(std::string_view unitType, engine::Transform* parent) {
    std::shared_ptr<const engine::Template> unitTemplate = unitProvider_->Get(unitType);
    engine::World& world = engine::Engine::Get().GetWorld();
    std::vector<std::unique_ptr<engine::GameObject>> roots = unitTemplate->Build(world);
    engine::GameObject& root = *roots.front();
    if (root.GetComponent<Unit>() == nullptr)
        throw std::invalid_argument("The unit template " + unitTemplate->File() +
                                    " has no unit component on its root object '" + root.GetName() +
                                    "'; add one (MeleeUnit, RangeUnit)");
    // Injected before it goes live, so every component has its services by its Awake; the
    // world's instantiate hook is passed over so that nothing is injected twice.
    container_->InjectGameObject(root);
    return world.AttachInjected(std::move(roots.front()), parent)->GetComponent<Unit>();
}

}  // namespace game::bowhold
