/*
 * Gives the camera tests a world with a main camera whose brain blends over 1 s, so that blend
 * positions are easy to work out. Tests add virtual cameras and target points, step frames and
 * read where the main camera ended up.
 */
#pragma once

#include <string>

#include "engine/ManualEngine.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace enginetest {

/// A main camera with a brain (1 s ease-in-out blends) and helpers to place virtual cameras.
class CameraRigTest : public ManualEngineTest {
protected:
    CameraRigTest() {
        engine::GameObject* main = world.CreateObject("Main Camera");
        camera = main->AddComponent<engine::Camera>();
        brain = main->AddComponent<engine::CameraBrain>();
        brain->defaultBlend.time = 1.0f;
    }

    // The world owns the object, so the returned pointer is valid only until that object is
    // destroyed.
    engine::VirtualCamera* AddVirtual(const std::string& name, engine::Vec3 position,
                                      int priority) {
        engine::GameObject* object = world.CreateObject(name);
        object->GetTransform().SetPosition(position);
        auto* vcam = object->AddComponent<engine::VirtualCamera>();
        vcam->priority = priority;
        return vcam;
    }
    engine::Transform& AddPoint(const std::string& name, engine::Vec3 position) {
        engine::Transform& t = world.CreateObject(name)->GetTransform();
        t.SetPosition(position);
        return t;
    }
    // The brain shares its object with the camera, so this is the rendered position. It shows
    // changes to virtual cameras only after a frame has run.
    engine::Vec3 Output() const { return brain->GetTransform().Position(); }

    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
};

}  // namespace enginetest
