/*
 * Shared base for the render tests: a hand-stepped engine with a helper that puts a drawable box
 * into the world. Cleaning up the global environment happens in the destructor, so derived
 * fixtures get it without any call of their own.
 */
#pragma once

#include <memory>
#include <string>

#include "../ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"

namespace rendertest {

/// A manual engine whose tests leave the global render environment as they found it.
class RenderTest : public enginetest::ManualEngineTest {
protected:
    // Runs before the base fixture's destructor, while its engine and world still exist.
    ~RenderTest() override { engine::RenderEnvironment::Reset(); }

    // Without a material, the box gets a new one of its own. Tests that expect boxes to share a
    // batch pass the same material to each call.
    engine::MeshRenderer* AddBox(const std::string& name, engine::Vec3 position,
                                 engine::Transform* parent = nullptr,
                                 std::shared_ptr<engine::Material> material = nullptr) {
        engine::GameObject* object = world.CreateObject(name, parent);
        object->GetTransform().SetPosition(position);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(engine::Mesh::Primitive("Box"));
        renderer->SetMaterial(0, material ? material : std::make_shared<engine::Material>("m"));
        return renderer;
    }
};

}  // namespace rendertest
