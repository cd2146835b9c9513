#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "../../TempFolder.h"
#include "engine/ManualEngine.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/weapons/Registration.h"

namespace weaponstest {

/// A manual engine whose resource root is a fresh folder the test writes its assets into.
class WeaponsTest : public enginetest::ManualEngineTest {
protected:
    WeaponsTest() : previousRoot_(engine::Resources::Root()) {
        engine::RegisterPhysicsComponents();
        game::bowhold::RegisterWeaponComponents();
        engine::Resources::SetRoot(folder_.Path().string());
    }
    ~WeaponsTest() override { engine::Resources::SetRoot(previousRoot_); }

    /// Writes `<root>/<path>.json`.
    void WriteAsset(const std::string& path, const std::string& json) {
        std::filesystem::path file = folder_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    /// An arrow template of `type`: a 0.8 m body along +z with gravity off, a trigger tip at its
    /// nose. `extra` adds components to the root.
    void WriteArrow(const std::string& path, const std::string& type,
                    const std::string& extra = "") {
        WriteAsset(path, R"({"name": "Arrow", "id": "root", "components": [
            {"type": "Rigidbody", "id": "rb", "fields": {"useGravity": false}},
            {"type": "BoxCollider", "fields": {"size": [0.05, 0.05, 0.8]}},
            {"type": "ArrowRotation", "id": "rotation", "fields": {"rb": {"ref": "rb"}}},
            {"type": "Arrow", "fields": {"Type": ")" +
                             type + R"(", "rb": {"ref": "rb"}, "arrowRotation": {"ref": "rotation"},
                "triggerSource": {"ref": "tip"}}})" +
                             extra + R"(],
            "children": [{"name": "Tip", "id": "tip", "position": [0, 0, 0.42], "components": [
                {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.05}},
                {"type": "TriggerSource"}]}]})");
    }

private:
    testsupport::TempFolder folder_;
    std::string previousRoot_;
};

}  // namespace weaponstest
