/*
 * Turns an arrow to face its body's velocity, once at the start and then on each fixed step while
 * the subscription lives.
 */
#include "game/bowhold/weapons/ArrowRotation.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace game::bowhold {

void ArrowRotation::Run() {
    Align();
    rotationRoutine = engine::Engine::Get().onFixedStep.Subscribe([this](float) { Align(); });
}

void ArrowRotation::Stop() {
    rotationRoutine.Reset();
}

void ArrowRotation::Align() {
    engine::Rigidbody* body = rb.Get();
    if (body == nullptr)
        return;
    engine::Vec3 velocity = body->Velocity();
    // Below about 0.00001 m/s the velocity gives no usable heading, so the last rotation stays.
    if (glm::dot(velocity, velocity) >= 9.9999994e-11f)
        body->GetTransform().SetRotation(engine::LookRotation(velocity, engine::kUp));
}

}  // namespace game::bowhold
