#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../../TempFolder.h"
#include "../ManualEngine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace animtest {

/// A manual engine whose resources root is a fresh folder that tests write assets into, and a
/// small rig: Model / pelvis / arm.
class AnimationTest : public enginetest::ManualEngineTest {
protected:
    AnimationTest() {
        engine::Resources::SetRoot(folder.Path().string());
        model = world.CreateObject("Model");
        pelvis = &world.CreateObject("pelvis", &model->GetTransform())->GetTransform();
        arm = &world.CreateObject("arm", pelvis)->GetTransform();
    }
    ~AnimationTest() override { engine::Resources::SetRoot(previousRoot); }

    /// Writes `text` to "<root>/<path>.json".
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = folder / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    /// A clip moving the arm's x position from 0 to `to` over `length` seconds.
    void Slide(const std::string& path, float to, float length = 1.0f, bool loop = true,
               const std::string& events = "[]") {
        Write(path, "{\"length\": " + std::to_string(length) +
                        ", \"loop\": " + (loop ? "true" : "false") +
                        ", \"curves\": [{\"path\": \"pelvis/arm\", \"property\": \"position\", "
                        "\"keys\": [[0, 0, 0, 0], [" +
                        std::to_string(length) + ", " + std::to_string(to) +
                        ", 0, 0]]}], \"events\": " + events + "}");
    }
    /// An animator on the model playing the graph at `path`.
    engine::Animator* Animate(const std::string& path) {
        auto* animator = model->AddComponent<engine::Animator>();
        animator->SetGraph(engine::AnimatorGraph::Load(path));
        return animator;
    }
    float ArmX() const { return arm->LocalPosition().x; }

    std::string previousRoot = engine::Resources::Root();
    testsupport::TempFolder folder;
    engine::GameObject* model = nullptr;
    engine::Transform* pelvis = nullptr;
    engine::Transform* arm = nullptr;
};

}  // namespace animtest
