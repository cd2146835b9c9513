#include "game/bowhold/weapons/ArrowFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/resources/Template.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowProvider.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"

namespace game::bowhold {

void ArrowFactory::Inject(engine::Container& container,
                          std::shared_ptr<ArrowProvider> arrowProvider,
                          std::shared_ptr<IArrowsTypeProvider> arrowsTypeProvider) {
    container_ = &container;
    arrowProvider_ = std::move(arrowProvider);
    arrowsTypeProvider_ = std::move(arrowsTypeProvider);
}

Arrow& ArrowFactory::Create(engine::Transform& parent) {
    engine::World& world = parent.GetGameObject().GetWorld();
    auto arrow = arrowProvider_->Get(arrowsTypeProvider_->CurrentArrowType(), world);
    std::vector<std::unique_ptr<engine::GameObject>> built = arrow->Build(world);
    // Injected here, before it goes live, so its Awake sees this container's services; the
    // world's instantiate hook is passed over so that nothing is injected twice.
    container_->InjectGameObject(*built.front());
    engine::GameObject* root = world.AttachInjected(std::move(built.front()), &parent);
    return *root->GetComponent<Arrow>();
}

}  // namespace game::bowhold
