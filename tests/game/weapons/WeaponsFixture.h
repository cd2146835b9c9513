#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../TempFolder.h"
#include "engine/ManualEngine.h"
#include "engine/animation/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/Registration.h"
#include "gameplay/talvo/damage/Registration.h"

namespace weaponstest {

/// A manual engine whose resource root is a fresh folder the test writes its assets into.
class WeaponsTest : public enginetest::ManualEngineTest {
protected:
    WeaponsTest() : previousRoot_(engine::Resources::Root()) {
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        engine::RegisterAnimationComponents();
        talvo::damage::RegisterDamageComponents();
        game::bowhold::RegisterWeaponComponents();
        engine::Resources::SetRoot(folder_.Path().string());
    }
    /// Puts back the root found at construction, whatever a test set since.
    ~WeaponsTest() override { engine::Resources::SetRoot(previousRoot_); }

    /// Writes `<root>/<path>.json`.
    void WriteAsset(const std::string& path, const std::string& json) {
        std::filesystem::path file = folder_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    /// An arrow template of `type` on the arrows' layer: a 0.8 m body along +z with gravity off,
    /// a trigger tip at its nose. `extra` adds components to the root, `extraChildren` objects.
    void WriteArrow(const std::string& path, const std::string& type, const std::string& extra = "",
                    const std::string& extraChildren = "") {
        WriteAsset(path, R"({"name": "Arrow", "id": "root", "layer": 9, "components": [
            {"type": "Rigidbody", "id": "rb", "fields": {"useGravity": false}},
            {"type": "BoxCollider", "fields": {"size": [0.05, 0.05, 0.8]}},
            {"type": "ArrowRotation", "id": "rotation", "fields": {"rb": {"ref": "rb"}}},
            {"type": "Arrow", "fields": {"Type": ")" +
                             type + R"(", "rb": {"ref": "rb"}, "arrowRotation": {"ref": "rotation"},
                "triggerSource": {"ref": "tip"}}})" +
                             extra + R"(],
            "children": [{"name": "Tip", "id": "tip", "layer": 9, "position": [0, 0, 0.42], "components": [
                {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.05}},
                {"type": "TriggerSource"}]})" +
                             extraChildren + "]}");
    }

private:
    testsupport::TempFolder folder_;
    std::string previousRoot_;
};

/// Arrows in a real physics world, shot from a bow at (0, 5, 0); counts the arrows stuck.
class ArrowWorldTest : public WeaponsTest {
protected:
    ArrowWorldTest() { bow->GetTransform().SetPosition({0, 5, 0}); }

    game::bowhold::Arrow& MakeArrow(const std::string& path) {
        auto arrow = engine::Resources::LoadTemplate(path);
        engine::GameObject* root = arrow->Instantiate(world, &bow->GetTransform());
        auto* made = root->GetComponent<game::bowhold::Arrow>();
        stuckSubscriptions.push_back(made->OnStuck.Subscribe([this] { ++stuck; }));
        return *made;
    }

    /// A solid box, without a body.
    engine::BoxCollider* Wall(const engine::Vec3& position, const engine::Vec3& size,
                              const std::string& name = "Wall") {
        engine::GameObject* wall = world.CreateObject(name);
        wall->GetTransform().SetPosition(position);
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->size = size;
        // The size is read when the collider joins the world.
        box->SetEnabled(false);
        box->SetEnabled(true);
        return box;
    }

    static engine::Rigidbody& Body(game::bowhold::Arrow& arrow) { return *arrow.rb; }

    engine::PhysicsWorld physics{engine};
    engine::GameObject* bow = world.CreateObject("Bow");
    std::vector<engine::Subscription> stuckSubscriptions;
    int stuck = 0;
};

}  // namespace weaponstest
