/*
 * Checks a ragdoll that switches a unit between an animated mode, called on, and a loose mode in
 * which physics moves the bones. The fixture builds a root body, a model and a bone hierarchy from
 * a shared skeleton table, and leaves the first frame to the test so that options can be set
 * before it. After that frame the ragdoll is on, and toggles or a push change the mode. The
 * remaining tests cover the indexed bone list and the loading of a ragdoll from a template, which
 * need no fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "../../engine/ManualEngine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Template.h"
#include "gameplay/talvo/player/Ragdoll.h"
#include "gameplay/talvo/player/RagdollBones.h"
#include "gameplay/talvo/player/Registration.h"
#include "support/UnitSkeleton.h"

namespace {

using engine::Vec3;
using talvo::player::Ragdoll;
using talvo::player::RagdollBones;

using testsupport::BoneRow;
constexpr const auto& kSkeleton = testsupport::kUnitSkeleton;
// The tests use one index for both the table and the ragdoll's bones, so a table of another size
// would pair them wrongly or be read past its end.
static_assert(kSkeleton.size() == RagdollBones::BonesAmount);

/// A unit with a root body, its model (ragdoll and animator) and eleven bones, each with a
/// body and a box collider.
class RagdollTest : public enginetest::ManualEngineTest {
protected:
    // Declared above the objects so that the physics world exists before the first body is added.
    engine::PhysicsWorld physics{engine};
    engine::GameObject* unit = world.CreateObject("Unit");
    engine::Rigidbody* root = AddBody(*unit);
    engine::GameObject* model = world.CreateObject("Model", &unit->GetTransform());
    engine::Animator* animator = model->AddComponent<engine::Animator>();
    Ragdoll* ragdoll = model->AddComponent<Ragdoll>();
    std::array<engine::GameObject*, RagdollBones::BonesAmount> bones{};

    RagdollTest() {
        unit->GetTransform().SetPosition({0, 0, 5});
        // Parents come before children in the index order except the arms and head under
        // the spine (index 9), so the spine is made first.
        for (int i : {0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 10}) {
            const BoneRow& row = kSkeleton[static_cast<size_t>(i)];
            // A negative parent means the bone hangs directly on the model. Any other parent must
            // already be in `bones`, whose entries start as null, because the next line
            // dereferences it.
            engine::GameObject* parent = row.parent < 0 ? model : bones[row.parent];
            engine::GameObject* bone = world.CreateObject(row.name, &parent->GetTransform());
            bone->GetTransform().SetLocalPosition(row.position);
            AddBody(*bone);
            bones[static_cast<size_t>(i)] = bone;
            ragdoll->ragdollBones[i] = &bone->GetTransform();
        }
    }
    static engine::Rigidbody* AddBody(engine::GameObject& object) {
        auto* body = object.AddComponent<engine::Rigidbody>();
        object.AddComponent<engine::BoxCollider>()->size = Vec3(0.1f);
        return body;
    }
    engine::Rigidbody& Body(int bone) { return *bones[bone]->GetComponent<engine::Rigidbody>(); }
    engine::Collider& Collider(int bone) { return *bones[bone]->GetComponent<engine::Collider>(); }
};

/// Which parts a ragdoll controls; the root body and the animator always follow the mode.
struct ControlCase {
    bool controlRigidbodies;
    bool controlColliders;
};

class RagdollModes : public RagdollTest, public ::testing::WithParamInterface<ControlCase> {
protected:
    // A controlled bone body is kinematic only while on, and a controlled collider is enabled only
    // while off. Parts that are not controlled keep their starting state in both modes. With
    // {true, false} and on, for example, the bodies are kinematic and the colliders stay enabled.
    void ExpectMode(bool on) {
        const ControlCase& c = GetParam();
        EXPECT_EQ(ragdoll->IsOn(), on);
        for (int i = 0; i < RagdollBones::BonesAmount; ++i) {
            SCOPED_TRACE(kSkeleton[static_cast<size_t>(i)].name);
            EXPECT_EQ(Body(i).isKinematic, c.controlRigidbodies && on);
            EXPECT_EQ(Collider(i).IsEnabled(), !c.controlColliders || !on);
        }
        // The root works the opposite way to the bones: it is dynamic while the animation runs and
        // frozen while the bones are loose.
        EXPECT_EQ(root->isKinematic, !on);
        EXPECT_EQ(animator->IsEnabled(), on);
    }
};

TEST_P(RagdollModes, ToggleSwitchesBodiesCollidersRootAndAnimator) {
    // Both flags are set before the first frame, and after it the ragdoll is expected to be on
    // without any call to ToggleOn.
    ragdoll->controlRigidbodies = GetParam().controlRigidbodies;
    ragdoll->controlColliders = GetParam().controlColliders;
    Frame();
    ExpectMode(true);

    // Gives the root a velocity to lose; otherwise the zero check after ToggleOff would pass
    // without proving anything.
    root->SetVelocity({5, 0, 0});
    ragdoll->ToggleOff();
    ExpectMode(false);
    EXPECT_EQ(root->Velocity(), Vec3(0.0f)) << "the frozen root keeps no velocity";
    // A second ToggleOff in a row must leave the mode as it is and not flip it back.
    ragdoll->ToggleOff();
    ExpectMode(false);

    // The bodies may pick up velocity during these frames, and ToggleOn has to clear it for the
    // bodies it controls. Bodies it does not control stay dynamic, so nothing is expected of their
    // velocity.
    Frames(5);
    ragdoll->ToggleOn();
    ExpectMode(true);
    if (GetParam().controlRigidbodies) {
        for (int i = 0; i < RagdollBones::BonesAmount; ++i)
            EXPECT_EQ(Body(i).Velocity(), Vec3(0.0f)) << kSkeleton[static_cast<size_t>(i)].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, RagdollModes,
                         ::testing::Values(ControlCase{true, true}, ControlCase{true, false},
                                           ControlCase{false, true}, ControlCase{false, false}));

/// A push of 5 (velocity change) at the spine along a direction: the spine's velocity.
struct PushCase {
    const char* name;
    Vec3 direction;
    Vec3 velocity;
};

class RagdollPush : public RagdollTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(RagdollPush, PushesTheSpineAlongTheDirectionNeverDownwards) {
    Frame();
    engine::Rigidbody& spine = Body(9);
    // The push is aimed at the spine's own position. VelocityChange ignores mass, so a strength of
    // 5 can be read directly as a speed of 5, and the velocity is read before another frame can
    // alter it.
    ragdoll->Push(bones[9]->GetTransform().Position(), GetParam().direction, 5.0f,
                  engine::ForceMode::VelocityChange);
    EXPECT_FALSE(ragdoll->IsOn()) << "a push switches to ragdoll mode";
    const Vec3 velocity = spine.Velocity();
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(velocity[axis], GetParam().velocity[axis], 1e-4f) << "axis " << axis;
}

// The expected values fit a direction whose y is first limited to the range 0 to 1 and which is
// normalised afterwards. {3, -4, 0} becomes {3, 0, 0} and keeps the full speed of 5. {0, 3, 4}
// becomes {0, 1, 4} with length 4.1231, giving 0.2425 and 0.9701. A direction with nothing left
// after the limit gives no velocity instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Directions, RagdollPush,
    ::testing::Values(PushCase{"Downward", {3, -4, 0}, {5, 0, 0}},
                      PushCase{"StraightDown", {0, -2, 0}, {0, 0, 0}},
                      PushCase{"Upward", {0, 3, 4}, {0, 5 * 0.2425356f, 5 * 0.9701425f}},
                      PushCase{"Zero", {0, 0, 0}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RagdollTest, PushAtAPointAboveTheSpineAlsoTurnsIt) {
    Frame();
    const Vec3 above = bones[9]->GetTransform().Position() + Vec3(0, 0.5f, 0);
    ragdoll->Push(above, {1, 0, 0}, 5.0f, engine::ForceMode::VelocityChange);
    // The lever {0, 0.5, 0} crossed with a push along +x points along -z, so the spin has to be
    // negative in z and zero on the other two axes.
    const Vec3 spin = Body(9).AngularVelocity();
    EXPECT_LT(spin.z, -0.1f) << "a push above the centre tips the spine over";
    EXPECT_NEAR(spin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(spin.y, 0.0f, 1e-4f);
    EXPECT_EQ(Body(0).AngularVelocity(), Vec3(0.0f)) << "only the spine is pushed";
}

TEST(RagdollBonesTest, IndexesFollowTheBoneOrderAndRefuseOthers) {
    engine::Engine engine(enginetest::ManualOptions());
    RagdollBones bones;
    std::array<engine::GameObject*, RagdollBones::BonesAmount> objects{};
    for (int i = 0; i < RagdollBones::BonesAmount; ++i) {
        objects[static_cast<size_t>(i)] =
            engine.GetWorld().CreateObject(kSkeleton[static_cast<size_t>(i)].name);
        bones[i] = &objects[static_cast<size_t>(i)]->GetTransform();
    }
    EXPECT_EQ(bones.pelvis.Get(), &objects[0]->GetTransform());
    EXPECT_EQ(bones.middleSpine.Get(), &objects[9]->GetTransform());
    EXPECT_EQ(bones.head.Get(), &objects[10]->GetTransform());
    const auto all = bones.Bones();
    for (int i = 0; i < RagdollBones::BonesAmount; ++i)
        EXPECT_EQ(all[static_cast<size_t>(i)]->GetGameObject().GetName(),
                  kSkeleton[static_cast<size_t>(i)].name);
    // The valid indexes are 0 to 10, so -1 and 11 are the nearest values outside. The const
    // reference checks that reading through a const list refuses them too.
    for (int bad : {-1, 11, 1000}) {
        EXPECT_THROW(bones[bad], std::out_of_range) << bad;
        const RagdollBones& constant = bones;
        EXPECT_THROW(constant[bad], std::out_of_range) << bad;
    }
}

TEST(RagdollTemplateTest, EveryBoneIsRequired) {
    engine::Engine engine(enginetest::ManualOptions());
    engine::ScopedLogCapture log;
    talvo::player::RegisterPlayerComponents();
    nlohmann::json bones = nlohmann::json::object();
    nlohmann::json children = nlohmann::json::array();
    for (const BoneRow& row : kSkeleton) {
        // The bone's name serves as the field key, the id and the object name at once, so each
        // reference resolves to the child created for that bone.
        bones[row.name] = {{"ref", row.name}};
        children.push_back({{"name", row.name}, {"id", row.name}});
    }
    nlohmann::json model = {
        {"name", "Model"},
        {"components", {{{"type", "Ragdoll"}, {"fields", {{"ragdollBones", bones}}}}}},
        {"children", children}};
    // The complete model has to load first. This shows that the later failure comes from the
    // erased head and not from another mistake in the JSON.
    engine::Template::FromObject(model, "Units/Test.json")->Instantiate(engine.GetWorld());

    model["components"][0]["fields"]["ragdollBones"].erase("head");
    // Counted after the successful load, so the objects of that first model are part of the
    // expected number.
    const size_t before = engine.GetWorld().ObjectCount();
    try {
        engine::Template::FromObject(model, "Units/Test.json")->Instantiate(engine.GetWorld());
        FAIL() << "a ragdoll without a head was built";
    } catch (const engine::ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("head"), std::string::npos) << error.what();
    }
    EXPECT_EQ(engine.GetWorld().ObjectCount(), before);
}

}  // namespace
