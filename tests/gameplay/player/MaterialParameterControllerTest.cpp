/*
 * Checks a controller that writes one float parameter into chosen material slots of a renderer and
 * reports each write as a fraction between two bounds. Values are set at once or by a change that
 * runs over several frames and returns a task. Two renderers share one material, so each write can
 * be checked for leaking to the other. The later tests follow what ends a running change: another
 * change, an instant one, or the controller's destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/talvo/player/MaterialParameterController.h"

namespace {

using engine::MeshRenderer;
using talvo::player::MaterialParameterController;

/// A renderer whose two slots share a material with another renderer; the controller drives
/// "_Glow" of both slots between 2 and 4.
class MaterialParameterTest : public enginetest::ManualEngineTest {
protected:
    // Members are initialised in the order of declaration, and this order is needed: `AddRenderer`
    // puts `shared` into the slots, the controller is added to the object of `renderer`, and
    // `listening` needs both the controller and `normalized`.
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Skin");
    MeshRenderer* renderer = AddRenderer("Unit");
    MeshRenderer* other = AddRenderer("Other");
    MaterialParameterController* controller =
        renderer->GetGameObject().AddComponent<MaterialParameterController>();
    std::vector<float> normalized;
    engine::Subscription listening =
        controller->NormalizedValueChanged.Subscribe([this](float v) { normalized.push_back(v); });

    // The fields are set only after the component was added, and some tests change them again, so
    // the controller has to read them at the time of use.
    MaterialParameterTest() {
        shared->SetFloat("_Glow", 3.0f);
        controller->targetRenderer = renderer;
        controller->targetMaterialIndexes = {0, 1};
        controller->parameterName = "_Glow";
        controller->minimumValue = 2.0f;
        controller->maximumValue = 4.0f;
    }
    MeshRenderer* AddRenderer(const char* name) {
        auto* r = world.CreateObject(name)->AddComponent<MeshRenderer>();
        // Both slots hold the same material as those of the other renderer, so a write to the
        // shared one would be seen there too.
        r->SetMaterials({shared, shared});
        return r;
    }
    float Glow(MeshRenderer* r, size_t slot) const {
        return r->GetMaterial(slot)->GetFloat("_Glow");
    }
};

TEST_F(MaterialParameterTest, SettingTheValueChangesOnlyThisRenderersSlots) {
    controller->SetCurrentValue(3.5f);
    EXPECT_FLOAT_EQ(Glow(renderer, 0), 3.5f);
    EXPECT_FLOAT_EQ(Glow(renderer, 1), 3.5f);
    EXPECT_FLOAT_EQ(Glow(other, 0), 3.0f) << "a shared material is not changed for others";
    // (3.5 - 2) / (4 - 2) = 0.75, reported for slot 0 and again for slot 1.
    EXPECT_EQ(normalized, (std::vector<float>{0.75f, 0.75f})) << "once per target slot";
}

struct NormalizeCase {
    float minimum, maximum, value, expected;
};

class Normalization : public MaterialParameterTest,
                      public ::testing::WithParamInterface<NormalizeCase> {};

TEST_P(Normalization, MapsTheValueBetweenTheBoundsToZeroToOne) {
    controller->minimumValue = GetParam().minimum;
    controller->maximumValue = GetParam().maximum;
    // With a single slot there is a single report to compare.
    controller->targetMaterialIndexes = {0};
    controller->SetCurrentValue(GetParam().value);
    ASSERT_EQ(normalized.size(), 1u);
    EXPECT_FLOAT_EQ(normalized[0], GetParam().expected);
}

// 3 lies halfway between 2 and 4; 5 and 1 lie outside and are held to 1 and 0. Equal bounds would
// mean 0 / 0, for which the expected answer is 0.
INSTANTIATE_TEST_SUITE_P(Bounds, Normalization,
                         ::testing::Values(NormalizeCase{2, 4, 3, 0.5f}, NormalizeCase{2, 4, 5, 1},
                                           NormalizeCase{2, 4, 1, 0}, NormalizeCase{2, 2, 2, 0}));

TEST_F(MaterialParameterTest, ChangeTweensFromTheMaterialsValueAndALaterChangeStopsIt) {
    // Moves the slots from the 3 of the shared material to the lower bound, so the change has the
    // full 2 units to cover.
    controller->SetCurrentValue(2.0f);
    engine::Task<> rising = controller->ChangeToMax();
    Frames(10);
    EXPECT_FALSE(rising.IsDone()) << "2 units at 1 s per unit take 2 s";
    const float midway = controller->CurrentValue();
    EXPECT_GT(midway, 2.0f);
    EXPECT_LT(midway, 4.0f);

    engine::Task<> falling = controller->ChangeToMin();
    // Checked before any frame runs: starting the new change has to complete the old task at once,
    // or its waiting caller would hang.
    EXPECT_TRUE(rising.IsDone()) << "a new change stops the running one";
    Frames(200);
    EXPECT_TRUE(falling.IsDone());
    EXPECT_FLOAT_EQ(controller->CurrentValue(), 2.0f);
    EXPECT_FLOAT_EQ(Glow(renderer, 1), 2.0f);

    engine::Task<> again = controller->ChangeToMax();
    // The pending change is stopped in the same frame in which it began. The frames after it would
    // reveal one that still wrote its own values.
    controller->InstantChangeToMin();
    Frames(5);
    EXPECT_TRUE(again.IsDone());
    EXPECT_FLOAT_EQ(controller->CurrentValue(), 2.0f) << "an instant change is not overwritten";
}

TEST_F(MaterialParameterTest, DestroyedMidChangeEndsTheChangeAndWritesNoMore) {
    controller->SetCurrentValue(2.0f);
    engine::Task<> rising = controller->ChangeToMax();
    Frames(10);
    world.Destroy(controller);
    Frame();
    EXPECT_TRUE(rising.IsDone()) << "a waiting caller is released";
    // Read from the renderer, as the controller is gone. The exact value does not matter, only
    // that it stays the same over the next 100 frames.
    const float left = Glow(renderer, 0);
    Frames(100);
    EXPECT_FLOAT_EQ(Glow(renderer, 0), left);
    EXPECT_FLOAT_EQ(Glow(other, 0), 3.0f);
}

}  // namespace
