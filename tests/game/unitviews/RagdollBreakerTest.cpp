/*
 * Breaks a small model into loose physics pieces and checks what comes off, where it ends up and
 * what it weighs. The fixture builds a bone hierarchy with renderers, a carried helmet and a
 * sword, then hands the breaker two slice setups and one detachment. BreakAll is expected to
 * return the slices first, in setup order, and the detachments after them; BreakDetachments leaves
 * the slices alone. The remaining tests cover refusals: a bad slice template must fail before the
 * model is touched, and a unit template with an empty slice must leave no objects behind.
 * Resources are read from a temporary folder, so the root is put back at the end.
 */
#include "game/bowhold/unitviews/RagdollBreaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../TempFolder.h"
#include "../../engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/unitviews/Registration.h"
#include "game/bowhold/unitviews/SlicedRagdollPart.h"

namespace {

using engine::Vec3;
using game::bowhold::RagdollBreaker;
using game::bowhold::RagdollBreakSetup;
using game::bowhold::SlicedRagdollPart;

// The offset of 0.3 and the scale of 2 are there to be cancelled: a finished slice must have a
// world scale of 1 and still match the look of the parts it replaces. The three refs name the
// slice's own id, so they resolve to components of this same object. The mass of 3 survives just
// where a setup lists no rigidbodies.
constexpr const char* kSlice = R"({"name": "Slice", "id": "slice", "position": [0, 0.3, 0],
    "scale": [2, 2, 2], "components": [
      {"type": "SlicedRagdollPart", "fields": {"meshRenderer": {"ref": "slice"},
        "meshCollider": {"ref": "slice"}, "rigidbody": {"ref": "slice"}}},
      {"type": "Rigidbody", "fields": {"mass": 3}},
      {"type": "MeshRenderer", "fields": {"mesh": "Box"}},
      {"type": "MeshCollider", "fields": {"convex": true}}]})";

// Compares axis by axis with a tolerance, since the positions and bounds pass through a rotation
// and several scales and pick up rounding on the way.
void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << what << ", axis " << axis;
}

/// A scaled, turned model on a floor: a pelvis and spine bone (kinematic bodies of 7 and 5 kg),
/// a torso of two renderers on the spine, a thigh on the pelvis, a helmet on the spine and a
/// sword (a loose piece with a body of its own). The breaker cuts the torso (carrying the
/// helmet, weighing both bones) and the thigh (keeping the slice's own mass).
class RagdollBreakerTest : public enginetest::ManualEngineTest {
protected:
    // Registration comes before any template is instantiated, because templates name their
    // components by type. The two files written here are the good slice and one that loads but has
    // no SlicedRagdollPart.
    RagdollBreakerTest() {
        engine::Resources::SetRoot(folder.Path().string());
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        game::bowhold::RegisterUnitViewComponents();
        Write("Units/Slice", kSlice);
        Write("Units/NotASlice", R"({"name": "Plain", "components": [{"type": "Rigidbody"}]})");

        auto* floor = world.CreateObject("floor")->AddComponent<engine::BoxCollider>();
        // A box 1 high centred at y = -0.5 has its top face at y = 0, below the whole model.
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->size = {50, 1, 50};
        floor->Refresh();

        // The offset, quarter turn and scale make local and world values differ, so code that
        // mixes them up shows. The pelvis at local height 1 stands at 1.2 in the world, the spine
        // at 1.25 * 1.2 = 1.5 and the helmet at 1.85 * 1.2 = 2.22.
        model->GetTransform().SetPosition({2, 0, 3});
        model->GetTransform().SetRotation(engine::EulerDeg({0, 90, 0}));
        model->GetTransform().SetLocalScale(Vec3(1.2f));
        pelvis = Bone("pelvis", *model, {0, 1, 0}, 7);
        spine = Bone("middleSpine", *pelvis, {0, 0.25f, 0}, 5);
        torso = Part("torso", *spine, {0, 0.2f, 0}, {0.4f, 0.5f, 0.2f});
        // The belt hangs under the torso and is named in no setup, yet the torso's slice must
        // include it. It also inherits the torso's scale: its height is 0.2 * 0.5 = 0.1 before the
        // model's own scale.
        belt = Part("belt", torso->GetGameObject(), {0, -0.5f, 0}, {1, 0.2f, 1.2f});
        thigh = Part("thigh", *pelvis, {0.12f, -0.25f, 0}, {0.12f, 0.4f, 0.12f});
        helmet = &world.CreateObject("helmet", &spine->GetTransform())->GetTransform();
        helmet->SetLocalPosition({0, 0.6f, 0});
        sword = Bone("sword", *spine, {0.3f, 0, 0.2f}, 1);

        breaker = model->AddComponent<RagdollBreaker>();
        breaker->sliceTemplate = "Units/Slice";
        RagdollBreakSetup upper;
        upper.skinnedMeshRenderer = torso;
        // The listed bodies give the slice its mass, 7 + 5 = 12 kg. The leg below lists none and
        // so keeps the 3 kg of the slice template.
        upper.rigidbodies = {pelvis->GetComponent<engine::Rigidbody>(),
                             spine->GetComponent<engine::Rigidbody>()};
        upper.transplantationParts = {helmet};
        RagdollBreakSetup leg;
        leg.skinnedMeshRenderer = thigh;
        breaker->slices = {upper, leg};
        breaker->detachmentParts = {sword->GetComponent<engine::Rigidbody>()};
        Frame();
    }
    // The resource root is shared by the whole process, so a root left on the temporary folder
    // would reach the tests that run next.
    ~RagdollBreakerTest() override { engine::Resources::SetRoot(previousRoot); }

    // Writes an asset under the temporary root. The path is given as resources name it, without
    // the extension. The stream is a temporary, so the file is closed and complete when the call
    // returns.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = folder.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    /// A kinematic body of `mass` kg with a small box, under `parent`.
    engine::GameObject* Bone(const std::string& name, engine::GameObject& parent,
                             const Vec3& position, float mass) {
        engine::GameObject* bone = world.CreateObject(name, &parent.GetTransform());
        bone->GetTransform().SetLocalPosition(position);
        auto* body = bone->AddComponent<engine::Rigidbody>();
        body->mass = mass;
        // Kinematic bodies ignore gravity, so the model holds its pose until it is broken;
        // clearing this flag is what frees a detachment.
        body->isKinematic = true;
        bone->AddComponent<engine::BoxCollider>()->size = Vec3(0.1f);
        return bone;
    }
    /// A box renderer placed and scaled under `parent`, with a material of its own name.
    engine::MeshRenderer* Part(const std::string& name, engine::GameObject& parent,
                               const Vec3& position, const Vec3& scale) {
        engine::GameObject* part = world.CreateObject(name, &parent.GetTransform());
        part->GetTransform().SetLocalPosition(position);
        part->GetTransform().SetLocalScale(scale);
        auto* renderer = part->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(engine::Mesh::Box());
        // The material's name later tells which renderers went into a slice, and in what order.
        renderer->SetMaterials({std::make_shared<engine::Material>(name)});
        return renderer;
    }
    /// The world bounds of a part's renderers together.
    static engine::Bounds PartBounds(const std::vector<engine::MeshRenderer*>& renderers) {
        // Starts from the first renderer rather than from empty bounds, so the list must not be
        // empty.
        engine::Bounds bounds = renderers.front()->WorldBounds();
        for (engine::MeshRenderer* renderer : renderers)
            bounds.Encapsulate(renderer->WorldBounds());
        return bounds;
    }

    // This initialiser runs before the constructor's body, so it reads the root before SetRoot
    // replaces it.
    std::string previousRoot = engine::Resources::Root();
    testsupport::TempFolder folder;
    engine::PhysicsWorld physics{engine};
    engine::GameObject* model = world.CreateObject("Model");
    engine::GameObject* pelvis = nullptr;
    engine::GameObject* spine = nullptr;
    engine::GameObject* sword = nullptr;
    engine::MeshRenderer* torso = nullptr;
    engine::MeshRenderer* belt = nullptr;
    engine::MeshRenderer* thigh = nullptr;
    engine::Transform* helmet = nullptr;
    RagdollBreaker* breaker = nullptr;
};

TEST_F(RagdollBreakerTest, BreakAllBakesEachSliceThenFreesTheDetachments) {
    // The look and the positions are taken before the break, as the reference for the pieces that
    // come out of it.
    const engine::Bounds upperLook = PartBounds({torso, belt});
    const engine::Bounds legLook = PartBounds({thigh});
    const Vec3 helmetAt = helmet->Position();
    const Vec3 swordAt = sword->GetTransform().Position();

    const std::vector<engine::Rigidbody*> freed = breaker->BreakAll();
    // Stops the test on a wrong count, because the checks below index the list: 0 and 1 are the
    // slices, 2 is the sword.
    ASSERT_EQ(freed.size(), 3u);
    EXPECT_EQ(freed[2], sword->GetComponent<engine::Rigidbody>());
    struct Expected {
        const char* name;
        engine::Bounds look;
        std::vector<std::string> materials;
        float mass;
    } expected[] = {{"torso", upperLook, {"torso", "belt"}, 12.0f},
                    {"thigh", legLook, {"thigh"}, 3.0f}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].name);
        auto* slice = freed[i]->GetComponent<SlicedRagdollPart>();
        ASSERT_NE(slice, nullptr);
        engine::Transform& transform = slice->GetTransform();
        EXPECT_EQ(transform.GetParent(), nullptr) << "detached to the scene root";
        // The model's 1.2 and the template's 2 must both be gone from the transform; the size
        // lives in the baked mesh instead, which the bounds below confirm.
        ExpectNear(transform.LossyScale(), Vec3(1.0f), "world scale");
        EXPECT_FLOAT_EQ(freed[i]->mass, expected[i].mass);
        const engine::Bounds look = slice->meshRenderer->WorldBounds();
        ExpectNear(look.Min(), expected[i].look.Min(), "baked in its pose, min");
        ExpectNear(look.Max(), expected[i].look.Max(), "baked in its pose, max");
        std::vector<std::string> materials;
        for (const auto& material : slice->meshRenderer->Materials())
            materials.push_back(material->GetName());
        EXPECT_EQ(materials, expected[i].materials);
        // One mesh serves both, so the slice collides with the shape it shows.
        EXPECT_EQ(slice->meshCollider->GetMesh(), slice->meshRenderer->GetMesh());
    }
    // The helmet changes parent from the spine to the torso's slice, so it travels with that
    // piece, while its world position stays at a height of 2.22.
    EXPECT_EQ(helmet->GetParent(), &freed[0]->GetTransform());
    ExpectNear(helmet->Position(), helmetAt, "the carried part keeps its place");
    EXPECT_EQ(sword->GetTransform().GetParent(), nullptr);
    ExpectNear(sword->GetTransform().Position(), swordAt, "the loose piece keeps its place");
    EXPECT_FALSE(freed[2]->isKinematic);

    model->SetActive(false);  // as a death does, so the bones do not hold the pieces
    const float upperY = freed[0]->GetTransform().Position().y;
    Frames(10);
    // The drop shows that the slice is a moving body under gravity; the margin of 0.05 keeps a
    // slight shift from passing as a fall.
    EXPECT_LT(freed[0]->GetTransform().Position().y, upperY - 0.05f) << "the slice falls";
}

TEST_F(RagdollBreakerTest, BreakDetachmentsFreesOnlyTheLooseLivePieces) {
    engine::GameObject* plank = Bone("plank", *spine, {0, 0, 0.3f}, 1);
    breaker->detachmentParts.push_back(plank->GetComponent<engine::Rigidbody>());
    engine::GameObject* lost = Bone("lost", *spine, {0, 0, -0.3f}, 1);
    // The doomed body goes to the front of the list, so a loop that stopped at a dead entry would
    // leave both the sword and the plank attached.
    breaker->detachmentParts.insert(breaker->detachmentParts.begin(),
                                    lost->GetComponent<engine::Rigidbody>());
    world.DestroyImmediate(lost);
    // Counted after the immediate destruction, so the lost bone is not part of the baseline.
    const size_t objects = world.ObjectCount();

    const std::vector<engine::Rigidbody*> freed = breaker->BreakDetachments();
    ASSERT_EQ(freed.size(), 2u);
    EXPECT_EQ(freed[0], sword->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(freed[1], plank->GetComponent<engine::Rigidbody>());
    for (engine::Rigidbody* body : freed) {
        EXPECT_EQ(body->GetTransform().GetParent(), nullptr);
        EXPECT_FALSE(body->isKinematic);
    }
    EXPECT_EQ(world.ObjectCount(), objects) << "no slice is made";
    EXPECT_EQ(torso->GetTransform().GetParent(), &spine->GetTransform());
}

// Covers a template that loads but lacks the needed component, and one that does not exist. The
// error must name the component in the first case and the path in the second. Both cases use the
// same model, so the second also relies on the first having left it whole.
TEST_F(RagdollBreakerTest, ABadSliceTemplateIsRefusedBeforeAnythingMoves) {
    struct Case {
        const char* path;
        const char* named;
    } cases[] = {{"Units/NotASlice", "SlicedRagdollPart"}, {"Units/Missing", "Units/Missing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        breaker->sliceTemplate = c.path;
        const size_t objects = world.ObjectCount();
        try {
            breaker->BreakAll();
            // Records the failure without leaving the test, so the checks on the untouched model
            // still run.
            ADD_FAILURE() << "broke with a bad slice template";
        } catch (const engine::ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        EXPECT_EQ(world.ObjectCount(), objects);
        EXPECT_EQ(helmet->GetParent(), &spine->GetTransform());
        EXPECT_EQ(sword->GetTransform().GetParent(), &spine->GetTransform());
        EXPECT_TRUE(sword->GetComponent<engine::Rigidbody>()->isKinematic);
    }
}

TEST_F(RagdollBreakerTest, TemplatesNameTheSlicesPartsAndRefuseAnEmptyOne) {
    // The depth of the braces decides the JSON: a pair of a string and a value becomes an object
    // entry, and one more level around such an object makes an array of it. So `rigidbodies` is a
    // list of one ref, while `skinnedMeshRenderer` is a single ref.
    nlohmann::json setup = {{"skinnedMeshRenderer", {{"ref", "torso"}}},
                            {"rigidbodies", {{{"ref", "spine"}}}},
                            {"transplantationParts", {{{"ref", "helmet"}}}}};
    // Refs go by id and not by name: "spine" is the id of the object called "middleSpine". The
    // breaker sits on the root, so its refs must also reach objects further down the tree.
    nlohmann::json unit = {
        {"name", "Model"},
        {"components",
         {{{"type", "RagdollBreaker"},
           {"fields",
            {{"slices", {setup}},
             {"sliceTemplate", "Units/Slice"},
             {"detachmentParts", {{{"ref", "sword"}}}}}}}}},
        {"children",
         {{{"name", "middleSpine"},
           {"id", "spine"},
           {"components", {{{"type", "Rigidbody"}, {"fields", {{"mass", 4}}}}}},
           {"children",
            {{{"name", "torso"}, {"id", "torso"}, {"components", {{{"type", "MeshRenderer"}}}}},
             {{"name", "helmet"}, {"id", "helmet"}},
             {{"name", "sword"}, {"id", "sword"}, {"components", {{{"type", "Rigidbody"}}}}}}}}}}};
    engine::GameObject* built =
        engine::Template::FromObject(unit, "Units/Breakable.json")->Instantiate(world);
    auto* read = built->GetComponent<RagdollBreaker>();
    engine::Transform* spineBone = built->GetTransform().Find("middleSpine");
    ASSERT_EQ(read->slices.size(), 1u);
    EXPECT_EQ(read->slices[0].skinnedMeshRenderer.Get(),
              spineBone->Find("torso")->GetGameObject().GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(read->slices[0].rigidbodies[0].Get(),
              spineBone->GetGameObject().GetComponent<engine::Rigidbody>());
    EXPECT_EQ(read->slices[0].transplantationParts[0].Get(), spineBone->Find("helmet"));
    EXPECT_EQ(read->detachmentParts[0].Get(),
              spineBone->Find("sword")->GetGameObject().GetComponent<engine::Rigidbody>());

    // Empties the one field a slice cannot do without. The first unit stays in the world, so the
    // count is taken again before the second attempt.
    unit["components"][0]["fields"]["slices"][0]["skinnedMeshRenderer"] = nullptr;
    const size_t objects = world.ObjectCount();
    try {
        engine::Template::FromObject(unit, "Units/Breakable.json")->Instantiate(world);
        FAIL() << "a slice of no body part was taken";
    } catch (const engine::ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("skinnedMeshRenderer"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(world.ObjectCount(), objects);
}

}  // namespace
