#include "game/bowhold/weapons/Arrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/bowhold/weapons/ArrowRotation.h"
#include "game/bowhold/weapons/BodyMode.h"

namespace game::bowhold {

void Arrow::Start() {
    if (engine::TriggerSource* tip = triggerSource.Get())
        hit_ = tip->OnEnter.Subscribe([this](engine::Collider& c) { OnHit(c); });
}

void Arrow::Shoot(const engine::Vec3& direction, float speed) {
    GetTransform().SetParent(nullptr, true);
    engine::Vec3 d = engine::SafeNormalize(direction);
    if (engine::Rigidbody* body = rb.Get()) {
        SetBodyMode(*body, true, false);
        body->AddForce(d * speed, engine::ForceMode::VelocityChange);
    }
    if (ArrowRotation* rotation = arrowRotation.Get())
        rotation->Run();
}

void Arrow::OnHit(engine::Collider& collider) {
    // The arrow's own colliders (its body, the tip itself) are not a hit.
    if (collider.GetTransform().IsChildOf(&GetTransform()))
        return;
    Stick(collider);
    // Only the first contact counts, whatever it was.
    hit_.Reset();
}

void Arrow::Stick(engine::Collider& collider) {
    GetTransform().SetParent(&collider.GetTransform(), true);
    if (engine::Rigidbody* body = rb.Get())
        SetBodyMode(*body, false, true);
    if (ArrowRotation* rotation = arrowRotation.Get())
        rotation->Stop();
    stuck_ = true;
    OnStuck.Invoke();
}

}  // namespace game::bowhold
