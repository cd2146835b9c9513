#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "../../TempFolder.h"
#include "engine/ManualEngine.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/weapons/Registration.h"

namespace weaponstest {

/// A manual engine whose resource root is a fresh folder the test writes its assets into.
class WeaponsTest : public enginetest::ManualEngineTest {
protected:
    WeaponsTest() : previousRoot_(engine::Resources::Root()) {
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

private:
    testsupport::TempFolder folder_;
    std::string previousRoot_;
};

}  // namespace weaponstest
