/*
 * Reads the shipped model, arrow and effect templates back as object trees and checks how they are
 * set up: skeleton, bodies and colliders, layers, particle settings and material names. The tests
 * build a template, find a part with At or visit the whole tree with Walk, and compare it with the
 * tables kBones, kUnits and kArrows. A unit added to kUnits is picked up by the tests that loop
 * over it, and the gallery scene must then show one model more.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedTemplates.h"
#include "engine/animation/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/bowhold/weapons/Trajectory.h"

namespace {

using engine::GameObject;

/// The shipped unit, arrow and effect templates, built detached (no lifecycle) and read back.
using ModelTemplatesTest = contenttest::ShippedTemplatesTest;

/// The direct descendant at a '/'-separated path of child names, or null.
GameObject* At(GameObject& root, const std::string& path) {
    // One child name is consumed per round, and the search stops as soon as a name has no match.
    // Among siblings with the same name the first one wins, and an empty path gives back the root
    // itself.
    GameObject* at = &root;
    std::istringstream parts(path);
    for (std::string name; at != nullptr && std::getline(parts, name, '/');) {
        GameObject* next = nullptr;
        for (const auto& child : at->Children()) {
            if (child->GetName() == name) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return at;
}

// Visits the object itself before its descendants, depth first. A callback that is about parts
// alone has to skip the root.
void Walk(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    for (const auto& child : object.Children())
        Walk(*child, visit);
}

enum class Shape { Box, Sphere, Capsule };

// One row of the skeleton table. The path starts below the model's root, but local is the offset
// from the parent bone: leftKnee at y -0.45 lies 0.45 under leftHips, not under the root.
struct Bone {
    const char* path;
    engine::Vec3 local;
    Shape shape;
};

/// The skeleton every unit model shares: animation clips address bones by these paths.
const std::vector<Bone> kBones = {
    {"pelvis", {0, 1.0f, 0}, Shape::Box},
    {"pelvis/leftHips", {-0.12f, -0.05f, 0}, Shape::Capsule},
    {"pelvis/leftHips/leftKnee", {0, -0.45f, 0}, Shape::Capsule},
    {"pelvis/rightHips", {0.12f, -0.05f, 0}, Shape::Capsule},
    {"pelvis/rightHips/rightKnee", {0, -0.45f, 0}, Shape::Capsule},
    {"pelvis/middleSpine/leftArm", {-0.22f, 0.35f, 0}, Shape::Capsule},
    {"pelvis/middleSpine/leftArm/leftElbow", {0, -0.30f, 0}, Shape::Capsule},
    {"pelvis/middleSpine/rightArm", {0.22f, 0.35f, 0}, Shape::Capsule},
    {"pelvis/middleSpine/rightArm/rightElbow", {0, -0.30f, 0}, Shape::Capsule},
    {"pelvis/middleSpine", {0, 0.25f, 0}, Shape::Box},
    {"pelvis/middleSpine/head", {0, 0.45f, 0}, Shape::Sphere},
};

bool HasShape(GameObject& object, Shape shape) {
    switch (shape) {
        case Shape::Box:
            return object.GetComponent<engine::BoxCollider>() != nullptr;
        case Shape::Sphere:
            return object.GetComponent<engine::SphereCollider>() != nullptr;
        case Shape::Capsule:
            return object.GetComponent<engine::CapsuleCollider>() != nullptr;
    }
    return false;
}

struct UnitCase {
    const char* name;
    /// Loose pieces (paths below `Model`) that the breaker throws off at death.
    std::vector<std::string> detachments;
};

// The prefixes end in a slash so that a piece's name can be appended. They must stay above kUnits,
// which joins them while it is initialised: objects in one file are constructed in the order they
// are defined.
const std::string kRightHand = "pelvis/middleSpine/rightArm/rightElbow/";
const std::string kLeftHand = "pelvis/middleSpine/leftArm/leftElbow/";
const std::string kHead = "pelvis/middleSpine/head/";

const std::vector<UnitCase> kUnits = {
    {"EnemyMelee", {kRightHand + "sword"}},
    {"EnemyArcher", {kLeftHand + "bow"}},
    {"EnemyShield", {kRightHand + "sword", kLeftHand + "shield/shieldBoss"}},
    {"EnemyHeavy", {kRightHand + "axe", kHead + "helmet"}},
    {"AllyMelee", {kRightHand + "sword", kLeftHand + "shield", kHead + "helmet"}},
    {"AllyArcher", {kLeftHand + "bow"}},
};

// At rest the bone bodies are kinematic with their colliders off, while the capsule on the model's
// root is on. Rest offsets are compared exactly, so a single bone moved in one template fails
// under that unit's and bone's trace.
TEST_F(ModelTemplatesTest, EveryUnitModelHasTheSharedSkeletonWithBodiesAtRest) {
    for (const UnitCase& unit : kUnits) {
        SCOPED_TRACE(unit.name);
        GameObject& model = Build(std::string("Units/Models/") + unit.name);
        EXPECT_EQ(model.GetName(), "Model");
        auto* body = model.GetComponent<engine::Rigidbody>();
        auto* capsule = model.GetComponent<engine::CapsuleCollider>();
        ASSERT_TRUE(body != nullptr && capsule != nullptr);
        EXPECT_TRUE(capsule->IsEnabled());
        for (const Bone& bone : kBones) {
            SCOPED_TRACE(bone.path);
            GameObject* object = At(model, bone.path);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->GetTransform().LocalPosition(), bone.local);
            auto* boneBody = object->GetComponent<engine::Rigidbody>();
            ASSERT_NE(boneBody, nullptr);
            EXPECT_TRUE(boneBody->isKinematic);
            auto colliders = object->GetComponents<engine::Collider>();
            // With exactly one collider, the enabled check and the shape check below are about the
            // same component.
            ASSERT_EQ(colliders.size(), 1u);
            EXPECT_FALSE(colliders[0]->IsEnabled()) << "the ragdoll enables bone colliders";
            EXPECT_TRUE(HasShape(*object, bone.shape));
        }
    }
}

TEST_F(ModelTemplatesTest, LoosePiecesAreKinematicBodiesOnAnotherLayerThanTheUnitsBody) {
    for (const UnitCase& unit : kUnits) {
        SCOPED_TRACE(unit.name);
        GameObject& model = Build(std::string("Units/Models/") + unit.name);
        for (const std::string& path : unit.detachments) {
            SCOPED_TRACE(path);
            GameObject* piece = At(model, path);
            ASSERT_NE(piece, nullptr);
            auto* body = piece->GetComponent<engine::Rigidbody>();
            auto* collider = piece->GetComponent<engine::Collider>();
            ASSERT_TRUE(body != nullptr && collider != nullptr);
            EXPECT_TRUE(body->isKinematic);
            EXPECT_TRUE(collider->IsEnabled()) << "a thrown-off piece must land on the ground";
        }
        // Parts overlap the unit's capsule: on one layer they would push it, or tear a
        // ragdoll apart against its frozen body.
        Walk(model, [&](GameObject& object) {
            // The model's root is left out because it would be compared with its own layer.
            // Objects without a collider can't touch the capsule, so their layer is free.
            if (&object != &model && object.GetComponent<engine::Collider>() != nullptr) {
                EXPECT_NE(object.GetLayer(), model.GetLayer()) << object.GetName();
            }
        });
    }
}

// The heights follow from the bone offsets: with bones neither rotated nor scaled, the knee sits
// at 1.0 - 0.05 - 0.45 = 0.50 and the head at 1.0 + 0.25 + 0.45 = 1.70. The top of the face is
// expected a little above that, at 1.85 give or take 0.07.
TEST_F(ModelTemplatesTest, ModelsStandOnTheGroundAtAPersonsHeight) {
    for (const UnitCase& unit : kUnits) {
        SCOPED_TRACE(unit.name);
        GameObject& model = Build(std::string("Units/Models/") + unit.name);
        float scale = model.GetTransform().LocalScale().y;
        const std::string leg = "pelvis/leftHips/leftKnee/foot";
        engine::Transform& foot = At(model, leg)->GetTransform();
        engine::Transform& face = At(model, kHead + "face")->GetTransform();
        // Half the world scale is half the height for a mesh one unit tall, so this is the height
        // of the sole. It needs no division by the model's scale, as 0 stays 0 when scaled; the
        // top of the face is divided, so that larger units meet the same range of 1.78 to 1.92.
        EXPECT_NEAR(foot.Position().y - foot.LossyScale().y / 2, 0.0f, 0.01f);
        EXPECT_NEAR((face.Position().y + face.LossyScale().y / 2) / scale, 1.85f, 0.07f);
    }
}

TEST_F(ModelTemplatesTest, TheShieldIsSeveralPiecesAndTheCastleArcherShowsAnArrow) {
    GameObject& shielded = Build("Units/Models/EnemyShield");
    GameObject* shield = At(shielded, kLeftHand + "shield");
    ASSERT_NE(shield, nullptr);
    EXPECT_GE(shield->Children().size(), 3u);
    EXPECT_LE(shield->Children().size(), 5u);
    for (const auto& piece : shield->Children()) {
        SCOPED_TRACE(piece->GetName());
        auto* body = piece->GetComponent<engine::Rigidbody>();
        auto* box = piece->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(body != nullptr && box != nullptr);
        EXPECT_TRUE(body->isKinematic);
        EXPECT_TRUE(box->IsEnabled() && !box->isTrigger) << "arrows must hit the pieces";
    }
    GameObject& archer = Build("Units/Models/AllyArcher");
    EXPECT_NE(At(archer, kLeftHand + "bow/arrow"), nullptr);
}

const std::vector<std::string> kArrows = {"Default", "Ice", "Fire", "Firework"};

TEST_F(ModelTemplatesTest, ArrowsWaitWithoutGravityAndTheirTipTriggerMissesTheirOwnBody) {
    for (const std::string& kind : kArrows) {
        SCOPED_TRACE(kind);
        GameObject& arrow = Build("Arrows/" + kind);
        auto* body = arrow.GetComponent<engine::Rigidbody>();
        auto* shape = arrow.GetComponent<engine::SphereCollider>();
        ASSERT_TRUE(body != nullptr && shape != nullptr) << "a body joins the world by its shape";
        EXPECT_FALSE(body->isKinematic);
        EXPECT_FALSE(body->useGravity);
        EXPECT_FALSE(shape->isTrigger);
        GameObject* tip = At(arrow, "Tip");
        ASSERT_NE(tip, nullptr);
        auto* trigger = tip->GetComponent<engine::SphereCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        // Adding the offset straight to the position holds for a tip that is neither rotated nor
        // scaled, and the distance to shape->center below for an arrow whose root stands at the
        // origin.
        engine::Vec3 tipCenter = tip->GetTransform().Position() + trigger->center;
        EXPECT_GT(tipCenter.z, 0.3f) << "arrows point along +z";
        // Touching its own body, the trigger would report it as the first hit at once.
        EXPECT_GT(glm::length(tipCenter - shape->center), trigger->radius + shape->radius);
    }
}

TEST_F(ModelTemplatesTest, OneShotEffectsBurstOnceAndLastingOnesLoop) {
    struct EffectCase {
        std::string path;
        bool oneShot;
    };
    const std::vector<EffectCase> effects = {
        {"Effects/Burning", false},  {"Effects/Frozen", false},       {"Effects/HitSparks", true},
        {"Effects/DeathDust", true}, {"Effects/FireworkBurst", true},
    };
    for (const EffectCase& effect : effects) {
        SCOPED_TRACE(effect.path);
        GameObject& root = Build(effect.path);
        auto systems = root.GetComponentsInChildren<engine::ParticleSystem>(true);
        // Without this an effect that holds no particle system would pass, since the loop below
        // would check nothing.
        ASSERT_FALSE(systems.empty());
        for (engine::ParticleSystem* system : systems) {
            // The flag works both ways: a one-shot effect must not loop and needs a burst, a
            // lasting one must loop and have no burst count.
            EXPECT_EQ(system->looping, !effect.oneShot);
            EXPECT_EQ(system->burstCount > 0, effect.oneShot);
        }
    }
    GameObject& firework = Build("Arrows/Firework");
    for (auto* system :
         At(firework, "Explosion")->GetComponentsInChildren<engine::ParticleSystem>(true))
        EXPECT_FALSE(system->playOnAwake) << "the explosion waits until the arrow sticks";
}

// The root's scale stays at 1 because the line sets it. The dot's own small size sits on the child
// that carries the mesh, so scaling the root multiplies that size instead of overwriting it.
TEST_F(ModelTemplatesTest, TheAimingDotIsMarkedAndKeepsItsSizeBelowTheRootTheLineScales) {
    GameObject& dot = Build("Arrows/TrajectoryDot");
    EXPECT_NE(dot.GetComponent<game::bowhold::TrajectoryPoint>(), nullptr);
    EXPECT_EQ(dot.GetTransform().LocalScale(), engine::Vec3(1.0f));
    auto renderers = dot.GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_NE(&renderers[0]->GetGameObject(), &dot);
    EXPECT_LT(renderers[0]->GetTransform().LocalScale().x, 0.5f) << "a dot, not a ball";
    EXPECT_EQ(dot.GetComponentInChildren<engine::Collider>(true), nullptr);
}

/// Materials are shared by name: two colours under one name would show whichever loaded first.
TEST_F(ModelTemplatesTest, EachMaterialNameHasOneColourAndStatusMaterialsHaveTheirOwnNames) {
    // The colour first seen for a material name, kept across the templates so that a clash between
    // two of them shows up as well as one inside a single model.
    std::map<std::string, engine::Vec4> colours;
    std::vector<std::string> paths = {"Arrows/TrajectoryDot"};
    for (const UnitCase& unit : kUnits)
        paths.push_back(std::string("Units/Models/") + unit.name);
    for (const std::string& kind : kArrows)
        paths.push_back("Arrows/" + kind);
    for (const std::string& path : paths) {
        Walk(Build(path), [&](GameObject& object) {
            for (auto* renderer : object.GetComponents<engine::MeshRenderer>()) {
                for (const engine::MaterialDesc& desc : renderer->materialDescs) {
                    // emplace leaves an existing entry alone, so it points to the colour that came
                    // first under this name. For a new name the comparison is with the colour just
                    // stored and holds trivially.
                    auto [it, added] = colours.emplace(desc.name, desc.color);
                    EXPECT_EQ(it->second, desc.color) << path << ": " << desc.name;
                }
            }
        });
    }
    // Has to come after the walk, as the map must hold the models' material names by then.
    for (const char* status : {"Frozen", "Burnt", "Dead"}) {
        auto desc = engine::Resources::LoadSettings<engine::MaterialDesc>(
            std::string("Materials/") + status);
        EXPECT_EQ(desc->name, status);
        EXPECT_EQ(colours.count(desc->name), 0u) << status << " is also a model's material";
    }
}

TEST_F(ModelTemplatesTest, TheGallerySceneBuilds) {
    auto roots = engine::Resources::LoadScene("UnitsGallery")->Build(world);
    size_t models = 0;
    // Counts the roots named Model, the root name the unit templates share. That proves the number
    // of models, six with the present table, and not which units they are.
    for (const auto& root : roots)
        models += root->GetName() == "Model" ? 1 : 0;
    EXPECT_EQ(models, kUnits.size());
}

}  // namespace
