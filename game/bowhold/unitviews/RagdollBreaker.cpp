/*
 * Splits a body into separate physics objects and hands their rigidbodies back in one list. For a
 * setup whose renderer still exists, CreateSlice places a template instance under the part at unit
 * world scale, then MakeSlice bakes the part's pose into it, sets its mass, hangs the carried
 * objects on it and moves it out of the body. Detachment parts follow the slices; they need no
 * bake and are just released and handed to physics.
 */
#include "game/bowhold/unitviews/RagdollBreaker.h"

#include "engine/animation/MeshBaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/LooseObjects.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/unitviews/SlicedRagdollPart.h"

namespace game::bowhold {

namespace {

/// Makes the world scale of `transform` 1 on every axis.
void UnscaleInWorld(engine::Transform& transform) {
    const engine::Vec3 world = transform.LossyScale();
    const engine::Vec3 local = transform.LocalScale();
    // Dividing by the world scale cancels what the parents add: a local scale of 1 under a parent
    // scaled by 2 has world scale 2 and becomes 0.5, which is 1 in the world.
    transform.SetLocalScale(local / world);
}

/// The posed part in the frame of `slice`'s renderer and collider: the renderer draws it with
/// the part's materials, the collider uses the same triangles (baked again only when the
/// collider sits on another object).
void BakeInto(const engine::GameObject& part, SlicedRagdollPart& slice) {
    engine::MeshRenderer& renderer = *slice.meshRenderer;
    engine::MeshCollider& collider = *slice.meshCollider;
    renderer.SetMesh(nullptr);  // the slice lies under the part: keep its own mesh out
    engine::BakedMesh baked = engine::BakeMesh(part, renderer.GetTransform());
    renderer.SetMesh(baked.mesh);
    renderer.SetMaterials(std::move(baked.materials));
    if (&collider.GetTransform() == &renderer.GetTransform())
        collider.SetMesh(baked.mesh);
    else
        collider.SetMesh(engine::BakeMesh(part, collider.GetTransform()).mesh);
}

// Bodies that are gone add nothing: masses 3 and 2 with a gone one between them give 5.
float MassOf(const std::vector<engine::Handle<engine::Rigidbody>>& bodies) {
    float mass = 0.0f;
    for (const auto& body : bodies) {
        if (body)
            mass += body->mass;
    }
    return mass;
}

}  // namespace

std::vector<engine::Rigidbody*> RagdollBreaker::BreakAll() {
    std::vector<engine::Rigidbody*> freed;
    for (const RagdollBreakSetup& setup : slices) {
        engine::MeshRenderer* part = setup.skinnedMeshRenderer.Get();
        // A setup without its renderer is dropped whole, carried objects included, so positions in
        // the result need not match those in `slices`.
        if (part == nullptr)
            continue;
        freed.push_back(MakeSlice(setup, CreateSlice(part->GetTransform())));
    }
    for (engine::Rigidbody* body : BreakDetachments())
        freed.push_back(body);
    return freed;
}

std::vector<engine::Rigidbody*> RagdollBreaker::BreakDetachments() {
    std::vector<engine::Rigidbody*> freed;
    for (const auto& handle : detachmentParts) {
        engine::Rigidbody* body = handle.Get();
        if (body == nullptr)
            continue;
        engine::ReleaseFromOwner(body->GetTransform());
        body->SetIsKinematic(false);
        freed.push_back(body);
    }
    return freed;
}

SlicedRagdollPart& RagdollBreaker::CreateSlice(engine::Transform& parent) const {
    engine::World& world = GetGameObject().GetWorld();
    engine::GameObject* root =
        engine::Resources::LoadTemplate(sliceTemplate)->Instantiate(world, &parent);
    auto* slice = root->GetComponent<SlicedRagdollPart>();
    if (slice == nullptr) {
        // The instance already hangs under the body part, so it is removed before the throw.
        world.DestroyImmediate(root);
        throw engine::ResourceError("The slice template '" + sliceTemplate + "' of '" +
                                    GetGameObject().GetName() +
                                    "' has no SlicedRagdollPart on its root; add one.");
    }
    // This comes before the bake, which expresses the mesh in the frame of the slice's renderer; a
    // later rescale would resize the baked piece.
    UnscaleInWorld(root->GetTransform());
    return *slice;
}

engine::Rigidbody* RagdollBreaker::MakeSlice(const RagdollBreakSetup& setup,
                                             SlicedRagdollPart& slice) const {
    BakeInto(setup.skinnedMeshRenderer->GetGameObject(), slice);
    engine::Rigidbody& body = *slice.rigidbody;
    if (!setup.rigidbodies.empty())
        body.SetMass(MassOf(setup.rigidbodies));
    engine::Transform& sliceTransform = slice.GetTransform();
    for (const auto& part : setup.transplantationParts) {
        if (part)
            part->SetParent(&sliceTransform, true);
    }
    // Released last, once the bake has read the pose and the carried objects hang under the slice,
    // so they leave the body together with it.
    engine::ReleaseFromOwner(sliceTransform);
    return &body;
}

}  // namespace game::bowhold
