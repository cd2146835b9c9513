#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/installer/Registration.h"

namespace contenttest {

/// The shipped assets with every component type their templates name registered; templates
/// are built detached (no lifecycle, nothing injected) and kept until the test ends.
class ShippedTemplatesTest : public enginetest::ManualEngineTest {
protected:
    ShippedTemplatesTest() : previousRoot_(engine::Resources::Root()) {
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        game::bowhold::RegisterBattleComponents();
    }
    ~ShippedTemplatesTest() override { engine::Resources::SetRoot(previousRoot_); }

    /// The first root of the template at resource `path`.
    engine::GameObject& Build(const std::string& path) {
        return Keep(engine::Resources::LoadTemplate(path)->Build(world));
    }
    /// Keeps the first of `roots` alive for the test and returns it.
    engine::GameObject& Keep(std::vector<std::unique_ptr<engine::GameObject>> roots) {
        built_.push_back(std::move(roots.at(0)));
        return *built_.back();
    }

    std::vector<std::unique_ptr<engine::GameObject>> built_;

private:
    std::string previousRoot_;
};

}  // namespace contenttest
