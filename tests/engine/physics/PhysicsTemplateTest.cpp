/*
 * Writes JSON templates to a temporary resource root, instantiates them into the world and checks
 * the physics objects that result. One test simulates a valid dummy whose torso and arm are linked
 * by a joint. The other spoils one field at a time in the same text and expects a ResourceError
 * that names the component and field, with nothing left behind in the world or the physics scene.
 * The root is shared by the whole process, so the fixture points it at its own directory and sets
 * it back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "PhysicsFixture.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace {

using engine::CharacterJoint;
using engine::GameObject;
using engine::Resources;
using engine::Vec3;

/// A torso body made of a convex box mesh and a scaled child sphere, with an arm body below it
/// held by a joint at the torso's bottom.
const std::string kDummy = R"({
  "name": "Dummy", "position": [0, 3, 0],
  "components": [
    {"type": "Rigidbody", "id": "torsoBody", "fields": {"mass": 5}},
    {"type": "MeshCollider", "fields": {"mesh": "Box", "convex": true}}
  ],
  "children": [
    {"name": "pad", "position": [0.6, 0.4, 0], "scale": [0.5, 0.5, 0.5],
     "components": [{"type": "SphereCollider", "fields": {"radius": 0.4}}]},
    {"name": "arm", "position": [0, -1.1, 0],
     "components": [
       {"type": "Rigidbody", "fields": {"mass": 1, "constraints": 0}},
       {"type": "CapsuleCollider", "fields": {"radius": 0.15, "height": 1}},
       {"type": "CharacterJoint", "fields": {"connectedBody": {"ref": "torsoBody"},
        "anchor": [0, 0.6, 0], "axis": [0, 1, 0], "swing1Limit": 30}}
     ]}
  ]
})";

/// Templates written into a fresh resource root, with the physics components registered.
class PhysicsTemplateTest : public physicstest::PhysicsTest {
protected:
    PhysicsTemplateTest() {
        // Templates name components by type, so the physics types must be registered before one is
        // loaded.
        engine::RegisterPhysicsComponents();
        // A directory left by an earlier process with the same id would otherwise mix its files
        // with these.
        std::filesystem::remove_all(root_);
        Resources::SetRoot(root_.string());
    }
    ~PhysicsTemplateTest() override {
        std::filesystem::remove_all(root_);
        Resources::SetRoot(BOWHOLD_ASSETS);
    }

    GameObject* Instantiate(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(root_ / "Templates");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before LoadTemplate reads it.
        std::ofstream(root_ / "Templates" / (name + ".json"), std::ios::binary) << text;
        return Resources::LoadTemplate("Templates/" + name)->Instantiate(world);
    }

    // The process id keeps test processes that run at the same time out of each other's directory.
    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("bowhold-physics-" + std::to_string(::getpid()));
};

TEST_F(PhysicsTemplateTest, BodyWithChildShapesMeshAndJointInstantiatesAndSimulates) {
    Floor();
    GameObject* dummy = Instantiate("Dummy", kDummy);
    // Children come in the order of the template's list: the pad first, then the arm.
    GameObject& pad = *dummy->Children()[0];
    GameObject& arm = *dummy->Children()[1];
    auto* joint = arm.GetComponent<CharacterJoint>();
    ASSERT_TRUE(joint->IsLinked());

    // The pad's sphere is scaled to a 0.2 m radius and belongs to the torso's body.
    auto hit = physics.Raycast({0.6f, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, pad.GetComponent<engine::SphereCollider>());
    // No step has run yet, so the torso is still at y = 3 and the pad's centre at 3 + 0.4 = 3.4.
    EXPECT_NEAR(hit->point.y, 3.4f + 0.2f, 1e-3f);

    Steps(150);
    EXPECT_LT(dummy->GetTransform().Position().y, 2.0f);
    EXPECT_GT(dummy->GetTransform().Position().y, 0.0f);
    // Both points mark the joint: the arm starts 1.1 below the torso and its anchor is 0.6 up, so
    // they meet at -0.5, the bottom of the box. After the fall they must still coincide.
    Vec3 held = arm.GetTransform().TransformPoint({0, 0.6f, 0});
    Vec3 bottom = dummy->GetTransform().TransformPoint({0, -0.5f, 0});
    EXPECT_LT(glm::length(held - bottom), 0.05f);
}

TEST_F(PhysicsTemplateTest, BadFieldValuesFailWithTheFieldAndCreateNothing) {
    struct Case {
        std::string from;
        std::string to;
        std::string message;
    };
    const Case cases[] = {
        {R"("mass": 5)", R"("mass": -1)",
         "component 'Rigidbody', field 'mass': must be at least 0, got -1"},
        {R"("mesh": "Box")", R"("mesh": "Teapot")",
         "component 'MeshCollider', field 'mesh': 'Teapot' is not a primitive mesh"},
        {R"("constraints": 0)", R"("constraints": 1)",
         "component 'Rigidbody', field 'constraints': constraints 1 hold unknown flags"},
        {R"("swing1Limit": 30)", R"("swing1Limit": 200)",
         "component 'CharacterJoint', field 'swing1Limit': must be within 0..180, got 200"},
        {R"("radius": 0.4)", R"("radius": -0.4)",
         "component 'SphereCollider', field 'radius': must be at least 0, got -0.4"},
    };
    Floor();
    int index = 0;
    for (const Case& c : cases) {
        std::string text = kDummy;
        size_t at = text.find(c.from);
        // Stops the test if the template no longer holds the text to replace; otherwise the case
        // would load a valid dummy.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        std::string message;
        try {
            // A new name per case gives each text its own file and template path.
            Instantiate("Bad" + std::to_string(index++), text);
        } catch (const engine::ResourceError& e) {
            message = e.what();
        }
        // If nothing was thrown, the message has no text and the search fails, so a value wrongly
        // accepted is caught too.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.to << ": " << message;
        // The one object left is the floor.
        EXPECT_EQ(world.ObjectCount(), 1u) << c.to;
        // The sphere spans y = -2 to 8, which takes in the floor and the place where the dummy
        // would stand, so a leftover collider would raise the count above 1.
        EXPECT_EQ(physics.OverlapSphere({0, 3, 0}, 5).size(), 1u) << c.to;
    }
}

}  // namespace
