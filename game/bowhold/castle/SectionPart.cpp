#include "game/bowhold/castle/SectionPart.h"

#include "engine/core/GameObject.h"

namespace game::bowhold {

void SectionPart::Awake() {
    if (!rb)
        rb = GetGameObject().GetComponent<engine::Rigidbody>();
    if (!boxCollider)
        boxCollider = GetGameObject().GetComponent<engine::BoxCollider>();
    SetActive(false);
}

void SectionPart::SetActive(bool value) {
    // The body turns first: a collider switched on under a kinematic body would join the
    // world once as kinematic and again as simulated.
    if (engine::Rigidbody* body = rb.Get(); body != nullptr && body->isKinematic == value)
        body->SetIsKinematic(!value);
    if (engine::BoxCollider* box = boxCollider.Get(); box != nullptr && box->IsEnabled() != value)
        box->SetEnabled(value);
}

bool SectionPart::IsStanding() const {
    const engine::Rigidbody* body = rb.Get();
    return GetGameObject().ActiveSelf() && (body == nullptr || body->isKinematic);
}

}  // namespace game::bowhold
