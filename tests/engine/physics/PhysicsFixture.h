#pragma once

#include <string>

#include <gtest/gtest.h>

#include "../ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace physicstest {

/// An engine with a physics world; counts the physics steps that ran.
class PhysicsTest : public enginetest::ManualEngineTest {
protected:
    int steps = 0;
    engine::Subscription counter = engine.onFixedStep.Subscribe([this](float) { ++steps; });
    engine::PhysicsWorld physics{engine};

    /// Runs frames until `count` more physics steps ran.
    void Steps(int count) {
        int until = steps + count;
        while (steps < until)
            Frame();
    }

    template <typename C>
    C* Shape(const std::string& name, const engine::Vec3& position, int layer = 0) {
        engine::GameObject* object = world.CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<C>();
    }

    engine::SphereCollider* Ball(const std::string& name, const engine::Vec3& position,
                                 float radius = 0.5f, int layer = 0) {
        engine::GameObject* object = world.CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->mass = 2.0f;
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->radius = radius;
        // The fields are read when the body joins; rejoin with the radius set.
        sphere->SetEnabled(false);
        sphere->SetEnabled(true);
        return sphere;
    }

    /// A collider of type C on a new object under `parent` at local `position`.
    template <typename C>
    C* ChildShape(engine::GameObject& parent, const std::string& name,
                  const engine::Vec3& position) {
        engine::GameObject* object = world.CreateObject(name, &parent.GetTransform());
        object->GetTransform().SetLocalPosition(position);
        return object->AddComponent<C>();
    }

    /// A wide static floor whose top is at y = 0.
    engine::BoxCollider* Floor() {
        auto* floor = Shape<engine::BoxCollider>("floor", {0, -0.5f, 0});
        floor->size = {50, 1, 50};
        floor->Refresh();
        return floor;
    }

    static engine::Rigidbody& BodyOf(engine::Collider* c) {
        return *c->GetComponent<engine::Rigidbody>();
    }
};

}  // namespace physicstest
