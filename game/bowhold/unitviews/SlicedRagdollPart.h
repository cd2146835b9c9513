#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// The root of a slice template: the parts a cut body piece is made of. The renderer holds the
/// baked mesh (our renderers keep their own mesh), the collider the same triangles, the body
/// the piece's mass.
class SlicedRagdollPart : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> meshRenderer;
    engine::Handle<engine::MeshCollider> meshCollider;
    engine::Handle<engine::Rigidbody> rigidbody;

    template <typename F>
    static void Describe(F& f) {
        f.Field("meshRenderer", &SlicedRagdollPart::meshRenderer, engine::Required{});
        f.Field("meshCollider", &SlicedRagdollPart::meshCollider, engine::Required{});
        f.Field("rigidbody", &SlicedRagdollPart::rigidbody, engine::Required{});
    }
};

}  // namespace game::bowhold
