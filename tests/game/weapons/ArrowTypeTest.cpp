/*
 * These tests cover how the current arrow type is chosen and what follows from it.
 * ArrowsTypeProvider holds the type and announces changes; ArrowFactory reads it, looks for a
 * matching template in ArrowProvider's list and creates the arrow under a given parent;
 * ArrowPlaceholder swaps its two models when the type changes. The container binds the type
 * provider as a single instance, so a type set by a test is the one the factory and the
 * placeholder see. Tests fill the provider's list before they ask for an arrow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WeaponsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourceError.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowFactory.h"
#include "game/bowhold/weapons/ArrowPlaceholder.h"
#include "game/bowhold/weapons/ArrowProvider.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"

namespace {

using game::bowhold::Arrow;
using game::bowhold::ArrowFactory;
using game::bowhold::ArrowPlaceholder;
using game::bowhold::ArrowProvider;
using game::bowhold::ArrowsTypeProvider;
using game::bowhold::ArrowType;
using game::bowhold::IArrowFactory;
using game::bowhold::IArrowsTypeProvider;

// Setting Fire twice must be announced twice: the provider does not filter out an unchanged value.
TEST(ArrowsTypeProviderTest, EverySetAnnouncesAChangeAndResetGoesBackToDefault) {
    ArrowsTypeProvider provider;
    provider.Initialize();
    std::vector<ArrowType> seen;
    // The callback gets no argument and asks for the type itself, so the new type must be stored
    // before the change is announced.
    engine::Subscription listening =
        provider.OnTypeChanged([&] { seen.push_back(provider.CurrentArrowType()); });
    provider.SetArrowType(ArrowType::Fire);
    provider.SetArrowType(ArrowType::Fire);
    provider.ResetArrowType();
    EXPECT_EQ(seen, (std::vector{ArrowType::Fire, ArrowType::Fire, ArrowType::Default}));
    // After the subscription is dropped, the change to Ice must not be seen, and the list stays at
    // three entries.
    listening.Reset();
    provider.SetArrowType(ArrowType::Ice);
    EXPECT_EQ(seen.size(), 3u);
}

/// An arrow part with a dependency; counts how often it was injected.
class InjectionCounter : public engine::Component {
public:
    void Inject(std::shared_ptr<IArrowsTypeProvider>) { ++injections; }
    int injections = 0;
};

class ArrowFactoryTest : public weaponstest::WeaponsTest {
protected:
    // Two Fire templates give the search more than one match, and the last asset is an object
    // without an Arrow, for the failure case. The container is built at the end, once everything
    // is bound.
    ArrowFactoryTest() {
        WriteArrow("Arrows/Plain", "Default");
        WriteArrow("Arrows/Fire", "Fire");
        WriteArrow("Arrows/SecondFire", "Fire");
        WriteAsset("Arrows/NotAnArrow", R"({"name": "Stick"})");
        container.Bind<engine::Container>().FromInstance(container);
        container.Bind<ArrowProvider>().FromInstance(provider);
        container.BindInterfacesAndSelfTo<ArrowsTypeProvider>().AsSingle();
        container.BindInterfacesTo<ArrowFactory>().AsSingle();
        container.Build();
    }

    engine::Container container;
    // Created before the constructor's body runs, so it can be bound there. Tests still change its
    // list afterwards through this pointer.
    std::shared_ptr<ArrowProvider> provider = std::make_shared<ArrowProvider>();
    engine::GameObject* bow = world.CreateObject("Bow");
};

TEST_F(ArrowFactoryTest, CreatesTheFirstTemplateOfTheCurrentTypeUnderTheParent) {
    provider->arrows = {"Arrows/Plain", "Arrows/Fire", "Arrows/SecondFire"};
    auto types = container.Resolve<IArrowsTypeProvider>();
    auto factory = container.Resolve<IArrowFactory>();

    // No type has been set yet, so this also checks that the provider starts with Default.
    Arrow& plain = factory->Create(bow->GetTransform());
    EXPECT_EQ(plain.Type, ArrowType::Default);
    EXPECT_EQ(plain.GetTransform().GetParent(), &bow->GetTransform());

    types->SetArrowType(ArrowType::Fire);
    Arrow& fire = factory->Create(bow->GetTransform());
    EXPECT_EQ(fire.Type, ArrowType::Fire);
    // The second arrow joins the first under the bow; the factory does not replace earlier ones.
    EXPECT_EQ(bow->GetTransform().ChildCount(), 2u);
}

// Without a hook the factory has to see to the injection itself. With the hook the world injects
// the new object during instantiation, and a second injection by the factory would raise the
// counter to 2.
TEST_F(ArrowFactoryTest, EachPartIsInjectedOnceAlsoWhereTheWorldInjectsInstances) {
    engine::ComponentRegistry::Global().Register<InjectionCounter>("Test.InjectionCounter");
    WriteArrow("Arrows/Counted", "Default", R"(, {"type": "Test.InjectionCounter"})");
    provider->arrows = {"Arrows/Counted"};
    auto factory = container.Resolve<IArrowFactory>();
    for (bool hooked : {false, true}) {
        SCOPED_TRACE(hooked ? "with the world's instantiate hook" : "without a hook");
        if (hooked)
            world.SetInstantiateHook(
                [this](engine::GameObject& root) { container.InjectGameObject(root); });
        Arrow& arrow = factory->Create(bow->GetTransform());
        EXPECT_EQ(arrow.GetComponent<InjectionCounter>()->injections, 1);
    }
    // The hook captures this test and uses its container, which is destroyed before the base
    // fixture's world. Clearing it leaves no call into a dead object.
    world.SetInstantiateHook(nullptr);
}

// The factory must name the cause in its error and leave no object behind, whether the type is
// absent, the template has no Arrow or the asset does not exist.
TEST_F(ArrowFactoryTest, MissingTypeOrBadTemplateFailsAndCreatesNothing) {
    auto types = container.Resolve<IArrowsTypeProvider>();
    auto factory = container.Resolve<IArrowFactory>();
    struct Case {
        std::vector<std::string> arrows;
        ArrowType type;
        const char* message;
    };
    // In the second case the bad template comes before a good one: it must raise an error and not
    // be skipped in favour of the next.
    const Case cases[] = {
        {{"Arrows/Plain"}, ArrowType::Firework, "has no template of arrow type 3"},
        {{"Arrows/NotAnArrow", "Arrows/Plain"}, ArrowType::Default, "has no Arrow on its root"},
        {{"Arrows/Gone"}, ArrowType::Default, "Arrows/Gone"},
    };
    size_t objects = world.ObjectCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        provider->arrows = c.arrows;
        types->SetArrowType(c.type);
        // Caught by hand because the message is checked too. Reaching ADD_FAILURE means that no
        // error came.
        try {
            factory->Create(bow->GetTransform());
            ADD_FAILURE() << "created";
        } catch (const engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Counted without running a frame first, so even an object that was only waiting to be
        // destroyed would have to be gone from the count.
        EXPECT_EQ(world.ObjectCount(), objects);
    }
}

// Fire and Ice share the plain model; only Firework has its own. The steps switch back and forth,
// so both directions are checked.
TEST_F(ArrowFactoryTest, PlaceholderShowsTheFireworkModelOnlyForFireworks) {
    auto types = container.Resolve<IArrowsTypeProvider>();
    auto* placeholder = container.InstantiateComponent<ArrowPlaceholder>(*bow);
    engine::GameObject* plainModel = world.CreateObject("Plain", &bow->GetTransform());
    engine::GameObject* fireworkModel = world.CreateObject("Firework", &bow->GetTransform());
    placeholder->defaultArrow = plainModel;
    placeholder->fireworkArrow = fireworkModel;
    // Gives the placeholder a frame to start before the first change of type.
    Frame();
    const std::pair<ArrowType, bool> steps[] = {{ArrowType::Firework, true},
                                                {ArrowType::Fire, false},
                                                {ArrowType::Firework, true},
                                                {ArrowType::Ice, false}};
    for (auto [type, firework] : steps) {
        types->SetArrowType(type);
        EXPECT_EQ(fireworkModel->ActiveSelf(), firework);
        EXPECT_EQ(plainModel->ActiveSelf(), !firework);
    }
    // The last step left the firework model hidden. If the destroyed placeholder were still
    // subscribed, the next change to Firework would show it again.
    world.Destroy(placeholder);
    Frame();
    types->SetArrowType(ArrowType::Firework);
    EXPECT_FALSE(fireworkModel->ActiveSelf());
}

}  // namespace
