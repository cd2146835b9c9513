/*
 * Turns a one-root template into a live game object in two halves, called by the header's `Make`.
 * `Build` creates the root detached and injects it; once the wanted component is found and the
 * parent chosen, `Attach` poses it and hands it to the world.
 */
#include "framework/corvane/core/InjectingTemplateFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Template.h"

namespace corvane::core {

std::unique_ptr<engine::GameObject> InjectingTemplateFactory::Build(
    const engine::Template& source) const {
    if (source.RootCount() != 1) {
        throw engine::ResourceError(source.File() + " has " + std::to_string(source.RootCount()) +
                                    " roots; an instantiated template has one");
    }
    // The count check above guarantees that `front` has an element to take.
    std::unique_ptr<engine::GameObject> root =
        std::move(source.Build(engine::Engine::Get().GetWorld()).front());
    // Needs an earlier `Inject` call, since `container_` starts null.
    container_->InjectGameObject(*root);
    return root;
}

void InjectingTemplateFactory::Attach(std::unique_ptr<engine::GameObject> root,
                                      engine::Transform* parent, const std::optional<Pose>& pose) {
    if (pose) {
        engine::Transform& t = root->GetTransform();
        t.SetLocalPosition(parent ? parent->InverseTransformPoint(pose->position) : pose->position);
        // World rotation is parent times local, so the parent's inverse goes on the left: with the
        // parent at 90 degrees about Y, a wanted 120 about Y gives a local 30.
        t.SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * pose->rotation
                                  : pose->rotation);
    }
    // Injected by `Build` with this factory's container: the world's hook must not run again.
    engine::Engine::Get().GetWorld().AttachInjected(std::move(root), parent);
}

void InjectingTemplateFactory::ThrowMissing(const engine::Template& source,
                                            const std::string& wanted) {
    throw engine::ResourceError("The root of " + source.File() + " has no " + wanted);
}

}  // namespace corvane::core
