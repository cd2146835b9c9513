#include "game/levelbased/levels/TemplateAreaFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/resources/Template.h"
#include "game/levelbased/levels/Area.h"
#include "game/levelbased/levels/LevelErrors.h"

namespace game::levelbased {

levelbased::Area& TemplateAreaFactory::Create(const engine::Template& areaTemplate,
                                              engine::Transform& parent) {
    engine::World& world = parent.GetGameObject().GetWorld();
    std::vector<std::unique_ptr<engine::GameObject>> roots = areaTemplate.Build(world);
    levelbased::Area* area = roots.front()->GetComponent<levelbased::Area>();
    if (area == nullptr)
        throw AreaError("The area template " + areaTemplate.File() +
                        " has no Area component on its root object '" + roots.front()->GetName() +
                        "'; add one with the area's id");
    // Injected before it goes live, so every component has its services by its Awake; the
    // world's instantiate hook is passed over so that nothing is injected twice.
    container_->InjectGameObject(*roots.front());
    world.AttachInjected(std::move(roots.front()), &parent);
    return *area;
}

}  // namespace game::levelbased
