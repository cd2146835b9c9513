/*
 * Checks how JSON templates and scenes become live game objects, and how component types are
 * registered by name. The template tests load a resource by path, instantiate it into the
 * fixture's world, then inspect the tree, its references and the shared journal. The fixture's
 * hook and the components' awake calls write to that one journal, so its order shows which ran
 * first. Failure cases also check that the world, hook counter and journal were left alone.
 */
#include "engine/resources/Template.h"

#include <gtest/gtest.h>

#include "ResourceFixtures.h"

namespace {

using engine::GameObject;
using engine::Resources;
using enginetest::Bar;
using enginetest::Door;
using enginetest::Health;
using enginetest::ResourceJournal;
using enginetest::ResourceTest;

// Installs an instantiate hook that both counts its calls and writes the root's name to the
// journal. The counter shows how often it ran; the journal entry shows where it fell relative to
// the awake entries.
class TemplateTest : public ResourceTest {
protected:
    TemplateTest() {
        world.SetInstantiateHook([this](GameObject& root) {
            ++hookCalls;
            ResourceJournal().Note("hook " + root.GetName());
        });
    }
    int hookCalls = 0;
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeWithFieldsPoseAndFlags) {
    GameObject* castle = Resources::LoadTemplate("Templates/Castle")->Instantiate(world);
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->GetScene(), world.ActiveScene());
    EXPECT_EQ(castle->GetLayer(), 3);
    // Position and scale are read as local values, but the castle has no parent, so they are its
    // world values too.
    EXPECT_EQ(castle->GetTransform().LocalPosition(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(castle->GetTransform().LocalScale(), engine::Vec3(2));
    ASSERT_EQ(castle->Children().size(), 3u);
    GameObject& gate = *castle->Children()[0];
    GameObject& bar = *castle->Children()[1];
    // Rotated 90 degrees about y and scaled by 2: local +z 5 lands at world +x 10.
    EXPECT_TRUE(engine::ApproxEqual(gate.GetTransform().Position(), engine::Vec3(11, 2, 3)));
    EXPECT_FALSE(bar.ActiveSelf());
    EXPECT_FALSE(bar.GetComponent<Bar>()->IsEnabled());
    EXPECT_FLOAT_EQ(bar.GetComponent<Bar>()->fill, 0.25f);
    EXPECT_EQ(castle->GetComponent<Health>()->maxHealth, 10);
    EXPECT_EQ(castle->Children()[2]->GetComponent<Health>()->maxHealth, 5);
    // The castle and its three children make four; a stray helper object would raise the count.
    EXPECT_EQ(world.ObjectCount(), 4u);
}

// Two instances of one template are alive together, so a reference that leaked from one to the
// other would fail the pointer comparisons in the loop.
TEST_F(TemplateTest, ReferencesResolveToComponentsObjectsAndTransformsOfTheSameInstance) {
    auto castleTemplate = Resources::LoadTemplate("Templates/Castle");
    GameObject* first = castleTemplate->Instantiate(world);
    GameObject* second = castleTemplate->Instantiate(world);
    for (GameObject* castle : {first, second}) {
        auto* health = castle->GetComponent<Health>();
        GameObject& gate = *castle->Children()[0];
        auto* door = gate.GetComponent<Door>();
        EXPECT_EQ(health->bar.Get(), castle->Children()[1]->GetComponent<Bar>());
        EXPECT_EQ(health->gate.Get(), &gate);
        EXPECT_EQ(door->owner.Get(), health);
        EXPECT_EQ(door->frame.Get(), &gate.GetTransform());
        // The third child's Health leaves its bar unset, and an unset reference tests as false.
        EXPECT_FALSE(castle->Children()[2]->GetComponent<Health>()->bar);
    }
    // Loading the same path again while the first result is still held yields the same template
    // object.
    EXPECT_EQ(Resources::LoadTemplate("Templates/Castle"), castleTemplate);
}

TEST_F(TemplateTest, HookRunsOnceBeforeAwakeAndAwakeSeesEveryReference) {
    auto castleTemplate = Resources::LoadTemplate("Templates/Castle");
    castleTemplate->Instantiate(world);
    EXPECT_EQ(hookCalls, 1);
    // Both names in the castle's awake entry come from references, so these were already resolved
    // when awake ran.
    EXPECT_EQ(ResourceJournal().Take(),
              (std::vector<std::string>{"hook Castle", "awake Castle bar gate", "awake Plain"}));
    castleTemplate->Instantiate(world);
    EXPECT_EQ(hookCalls, 2);
}

// The pose passed in is in world space and replaces the template's own. The parent sits at x 10
// and is turned 90 degrees, yet the castle ends at (1, 1, 1) facing plain forward.
TEST_F(TemplateTest, InstantiateAtAWorldPoseUnderAParent) {
    GameObject* parent = world.CreateObject("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetRotation(engine::EulerDeg({0, 90, 0}));
    auto castleTemplate = Resources::LoadTemplate("Templates/Castle");
    // The quaternion takes w first, so (1, 0, 0, 0) is the identity.
    GameObject* castle = castleTemplate->Instantiate(world, {1, 1, 1}, engine::Quat(1, 0, 0, 0),
                                                     &parent->GetTransform());
    EXPECT_EQ(castle->GetTransform().GetParent(), &parent->GetTransform());
    EXPECT_TRUE(engine::ApproxEqual(castle->GetTransform().Position(), engine::Vec3(1, 1, 1)));
    EXPECT_TRUE(engine::ApproxEqual(castle->GetTransform().Forward(), engine::kForward));
}

// Each expected message is matched as a substring, so an entry may give only the part that
// matters, such as the object path, the component and the field.
TEST_F(TemplateTest, BadTemplatesNameTheFileAndFieldAndCreateNothing) {
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"Templates/Bad/UnknownType",
         "Templates/Bad/UnknownType.json: object 'Castle', field 'components[1].type': unknown "
         "component type 'Nope'"},
        {"Templates/Bad/Dangling",
         "object 'Castle', component 'Test.Health', field 'bar': reference to unknown id 'ghost'"},
        {"Templates/Bad/WrongField",
         "object 'Castle/Gate', component 'Test.Health', field 'maxHealth': expected an integer"},
        {"Templates/Bad/ObjectWithoutComponent",
         "component 'Test.Health', field 'bar': object 'castle' has no Test.Bar"},
        {"Templates/Bad/ComponentOfOtherType",
         "component 'Test.Door', field 'owner': 'b' is a Test.Bar, not a Test.Health"},
        {"Templates/Bad/DuplicateId", "field 'children[0].id': duplicate id 'x'"},
        {"Templates/Bad/BadPosition", "object 'Castle/Gate', field 'position': expected an array"},
        {"Templates/Bad/Malformed", "Templates/Bad/Malformed.json: malformed JSON"},
        {"Templates/Bad/Missing", "Templates/Bad/Missing.json"},
    };
    // With one unrelated object present, a count of 1 after each failure shows that nothing was
    // left behind and that nothing else was removed.
    world.CreateObject("bystander");
    for (const auto& c : cases) {
        // Loading and instantiating share one lambda, so a case passes whichever of the two steps
        // reports the error.
        std::string message = ErrorOf([&] { Resources::LoadTemplate(c.path)->Instantiate(world); });
        EXPECT_NE(message.find(c.message), std::string::npos) << c.path << ": " << message;
        EXPECT_EQ(world.ObjectCount(), 1u) << c.path;
    }
    EXPECT_EQ(hookCalls, 0);
    EXPECT_TRUE(ResourceJournal().Take().empty());
}

// Build hands back owned roots that belong to no scene and are not counted by the world.
// References may cross from one root to another, as the first root's gate does. Instantiate yields
// a single root, so it throws for a scene with two.
TEST_F(TemplateTest, ScenesHoldSeveralRootsAndCannotBeInstantiatedAsOne) {
    auto scene = Resources::LoadScene("Alpha");
    EXPECT_EQ(scene->RootCount(), 2u);
    auto roots = scene->Build(world);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetComponent<Health>()->gate.Get(), roots[1].get());
    EXPECT_EQ(roots[0]->GetScene(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_THROW(scene->Instantiate(world), std::logic_error);
}

TEST(ComponentRegistryTest, SameNameIsIdempotentForOneTypeAndAnErrorForAnother) {
    engine::ComponentRegistry registry;
    registry.Register<Bar>("Bar");
    registry.Register<Bar>("Bar");
    EXPECT_EQ(registry.Size(), 1u);
    EXPECT_THROW(registry.Register<Door>("Bar"), std::logic_error);
    ASSERT_NE(registry.Find("Bar"), nullptr);
    // The rejected Door registration must leave the earlier Bar entry in place.
    EXPECT_EQ(registry.Find("Bar")->type, std::type_index(typeid(Bar)));
    EXPECT_EQ(registry.Find("Door"), nullptr);
}

}  // namespace
