/*
 * Checks how a ModelMaterialsController swaps one material slot on two renderers and later brings
 * the earlier look back. The fixture gives both renderers the same two materials, hands them to
 * the controller and runs one frame before a test acts. Tests then read the result from the
 * renderers themselves, as a flat list of material names with the torso first. Two counters fed by
 * the controller's events show how often a change was announced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/talvo/player/ModelMaterialsController.h"

namespace {

using engine::Material;
using engine::MeshRenderer;
using talvo::player::ModelMaterialsController;

/// Two renderers with a body slot 0 and a trim slot 1; the controller swaps slot 0.
class ModelMaterialsTest : public enginetest::ManualEngineTest {
protected:
    // Members are initialised in declaration order, and AddPart reads body, trim and unit while
    // torso and head are being initialised, so those three have to stay above them.
    std::shared_ptr<Material> body = std::make_shared<Material>("Body");
    std::shared_ptr<Material> trim = std::make_shared<Material>("Trim");
    std::shared_ptr<Material> frozen = std::make_shared<Material>("Frozen");
    std::shared_ptr<Material> death = std::make_shared<Material>("Death");
    engine::GameObject* unit = world.CreateObject("Unit");
    MeshRenderer* torso = AddPart("Torso");
    MeshRenderer* head = AddPart("Head");
    ModelMaterialsController* controller = unit->AddComponent<ModelMaterialsController>();
    int initialSets = 0;
    int customSets = 0;
    engine::Subscription onInitial =
        controller->OnInitialMaterialsSet.Subscribe([this] { ++initialSets; });
    engine::Subscription onCustom =
        controller->OnCustomMaterialsSet.Subscribe([this] { ++customSets; });

    ModelMaterialsTest() {
        controller->targetRenderers = {torso, head};
        Frame();
    }
    MeshRenderer* AddPart(const std::string& name) {
        auto* renderer =
            world.CreateObject(name, &unit->GetTransform())->AddComponent<MeshRenderer>();
        renderer->SetMaterials({body, trim});
        return renderer;
    }
    std::vector<std::string> Looks() const {
        std::vector<std::string> names;
        for (MeshRenderer* r : {torso, head}) {
            for (const auto& m : r->Materials())
                names.push_back(m->GetName());
        }
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(ModelMaterialsTest, MainMaterialsChangeAndReturn) {
    controller->ChangeMainMaterialsTo(frozen);
    EXPECT_EQ(Looks(), (Names{"Frozen", "Trim", "Frozen", "Trim"}));
    EXPECT_EQ(customSets, 3) << "once per renderer and slot, and once more at the end";
    controller->ReturnInitialMainMaterials();
    EXPECT_EQ(Looks(), (Names{"Body", "Trim", "Body", "Trim"}));
    EXPECT_EQ(initialSets, 1);
}

// The return gives Death instead of Body, so SetDeath also replaces the look that slot 0 returns
// to, not just what is shown now.
TEST_F(ModelMaterialsTest, SetDeathThenReturnInitialMainMaterialsKeepsTheDeathLook) {
    controller->ChangeMainMaterialsTo(frozen);
    controller->SetDeath(death);
    controller->ReturnInitialMainMaterials();
    EXPECT_EQ(Looks(), (Names{"Death", "Trim", "Death", "Trim"}));
}

TEST_F(ModelMaterialsTest, ReturningASlotTheLookLacksFailsAndChangesNothing) {
    // A two-slot look has no slot 5, but slot 0 is valid and comes first. The torso is made Frozen
    // beforehand, so a return that restored slot 0 before meeting the bad index would show up as
    // Body.
    controller->mainMaterialsIndexes = {0, 5};
    controller->ChangeMaterialTo(*torso, frozen, 0);
    EXPECT_THROW(controller->ReturnInitialMainMaterials(), std::out_of_range);
    EXPECT_THROW(controller->ReturnInitialMaterial(-1), std::out_of_range);
    EXPECT_EQ(Looks(), (Names{"Frozen", "Trim", "Body", "Trim"}));
    EXPECT_EQ(initialSets, 0);
    controller->ReturnInitialMaterial(0);
    EXPECT_EQ(Looks(), (Names{"Body", "Trim", "Body", "Trim"}));
}

}  // namespace
