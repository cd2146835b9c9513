/*
 * Tests the installer's module initializer and the template factory on a small container that
 * holds just the services they need. The initializer is injected and then prepared, which
 * registers the coin and adds debug options whose changes reach the shot strength, the time scale
 * and the overlays. The factory is checked for injecting each part ahead of its Awake, for local
 * and world placement, and for refusing unsuitable templates without leaving objects in the scene.
 */
#include "game/bowhold/installer/BowholdInstaller.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../engine/ManualEngine.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Template.h"
#include "framework/corvane/core/DebugOptions.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/debugpanel/PanelVisibility.h"
#include "game/bowhold/installer/Coin.h"
#include "game/bowhold/installer/InjectingTemplateFactory.h"
#include "game/bowhold/targets/ShootSettings.h"

namespace {

using corvane::core::DebugOptions;
using game::bowhold::InjectingTemplateFactory;

// Carries no data; what matters is whether a part has received one.
struct Service {};

/// Notes whether its service came before its Awake.
struct Injected : engine::Component {
    std::shared_ptr<Service> service;
    bool injectedBeforeAwake = false;
    void Inject(std::shared_ptr<Service> s) { service = std::move(s); }
    // Records the order at the moment it counts: a service that arrives after Awake leaves the
    // flag false.
    void Awake() override { injectedBeforeAwake = service != nullptr; }
};

// Appears in no template here, so asking the factory for it has to fail.
struct Missing : engine::Component {};

class BowholdInstallerTest : public enginetest::ManualEngineTest {
protected:
    BowholdInstallerTest() {
        // Registered under the name that the JSON below uses, which is how a template finds the
        // type to create.
        engine::ComponentRegistry::Global().Register<Injected>("InstallerTest.Injected");
        // The container offers itself, so that bound services can ask for it.
        container.Bind<engine::Container>().FromInstance(container);
        container.Bind<Service>().AsSingle();
        container.Bind<DebugOptions>().AsSingle();
        container.Bind<game::bowhold::ShootSettings>().AsSingle();
        container.Bind<corvane::currencies::MoneyFactory>().AsSingle();
        // Bound by the installer itself; the initializer's toggles switch them.
        container.Bind<corvane::debugpanel::FpsPanelVisibility>().AsSingle();
        container.Bind<corvane::debugpanel::DeviceInfoPanelVisibility>().AsSingle();
        container.BindInterfacesAndSelfTo<InjectingTemplateFactory>().AsSingle();
        // The bindings above are complete before the container is built, and the factory is
        // resolved from it afterwards.
        container.Build();
        factory = container.Resolve<InjectingTemplateFactory>();
    }

    void Prepare() {
        // The order matters: the initializer receives its services from the container first, and
        // Prepare then uses them.
        auto initializer = game::bowhold::BowholdInstaller().ModuleInitializer();
        ASSERT_NE(initializer, nullptr);
        initializer->InjectFrom(container);
        initializer->Prepare();
    }

    // A root with a local position of its own and a child, both carrying the probe, so injection
    // is checked below the root as well.
    static std::shared_ptr<const engine::Template> Soldier() {
        return engine::Template::FromObject(
            nlohmann::json::parse(R"({"name": "Soldier", "position": [1, 2, 3],
                "components": [{"type": "InstallerTest.Injected"}],
                "children": [{"name": "Shield", "components": [{"type": "InstallerTest.Injected"}]}]})"),
            "Tests/Soldier");
    }

    engine::Container container;
    std::shared_ptr<InjectingTemplateFactory> factory;
};

TEST_F(BowholdInstallerTest, InitializerRegistersTheCoinAndAddsTheDebugOptionsInOrder) {
    Prepare();
    auto money = container.Resolve<corvane::currencies::MoneyFactory>();
    // Addresses are compared: the lookup by name must give the one shared coin type, not an equal
    // copy.
    EXPECT_EQ(&money->TypeOf("Coin"), &game::bowhold::Coin::Instance());
    EXPECT_EQ(money->Create<game::bowhold::Coin>(5).Type().Name(), "Coin");

    auto options = container.Resolve<DebugOptions>();
    std::vector<std::string> toggles;
    // Name and state are joined into one text, so a single comparison covers names, initial values
    // and order.
    for (const auto& toggle : options->Toggles())
        toggles.push_back(toggle.name + (toggle.value ? " on" : " off"));
    EXPECT_EQ(toggles,
              (std::vector<std::string>{"Visible FPS panel off", "Visible device info panel off"}));
    // Switching an option must reach the service resolved from the same container, and leave the
    // other overlay hidden.
    options->Set("Visible device info panel", true);
    EXPECT_TRUE(container.Resolve<corvane::debugpanel::DeviceInfoPanelVisibility>()->IsVisible());
    EXPECT_FALSE(container.Resolve<corvane::debugpanel::FpsPanelVisibility>()->IsVisible());
    struct Expected {
        std::string name;
        float value, min, max;
    };
    const std::vector<Expected> values = {{"Shoot strength coeff", 1, 1, 50},
                                          {"Time Scale 10x", 1, 0, 10}};
    // The sizes have to match before the loop, which indexes both lists together.
    ASSERT_EQ(options->Values().size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i].name);
        EXPECT_EQ(options->Values()[i].name, values[i].name);
        EXPECT_EQ(options->Values()[i].value, values[i].value);
        EXPECT_EQ(options->Values()[i].min, values[i].min);
        EXPECT_EQ(options->Values()[i].max, values[i].max);
    }
}

TEST_F(BowholdInstallerTest, DebugValuesDriveTheShotStrengthAndTheTimeScale) {
    Prepare();
    auto options = container.Resolve<DebugOptions>();
    options->SetValue("Shoot strength coeff", 40.0f);
    options->SetValue("Time Scale 10x", 10.0f);
    EXPECT_EQ(container.Resolve<game::bowhold::ShootSettings>()->strength, 40.0f)
        << "beyond the asset's own 30";
    EXPECT_EQ(engine.GetTime().timeScale, 10.0f);
    // A frame of 0.02 seconds at scale 10 gives a delta of 0.2; the tolerance absorbs
    // floating-point error.
    Frame(0.02);
    EXPECT_NEAR(engine.GetTime().deltaTime, 0.2, 1e-6);

    // The option's minimum is 0, so -1 is rejected by an exception and the scale stays at 10.
    EXPECT_THROW(options->SetValue("Time Scale 10x", -1.0f), std::out_of_range);
    EXPECT_EQ(engine.GetTime().timeScale, 10.0f) << "a refused value changes nothing";
    options->SetValue("Time Scale 10x", 0.0f);
    EXPECT_EQ(engine.GetTime().timeScale, 0.0f) << "0 pauses the game";
}

TEST_F(BowholdInstallerTest, FactoryInjectsEveryPartBeforeItsAwakeAndPlacesTheRoot) {
    engine::GameObject* parent = world.CreateObject("Army");
    parent->GetTransform().SetPosition({10, 0, 0});

    // Without a pose, the template's (1, 2, 3) is kept as local to the parent, so the parent's x
    // of 10 gives 11 in the world.
    Injected& own = factory->Instantiate<Injected>(*Soldier(), parent->GetTransform());
    EXPECT_EQ(own.GetGameObject().GetParent(), parent);
    EXPECT_EQ(own.GetTransform().Position(), engine::Vec3(11, 2, 3)) << "its own local pose";
    for (const Injected* part : own.GetGameObject().GetComponentsInChildren<Injected>(true))
        EXPECT_TRUE(part->injectedBeforeAwake) << part->GetGameObject().GetName();

    // The given pose replaces the template's own and is meant in world space: under a parent at x
    // 10, a world x of 0 becomes a local x of -10.
    Injected& placed = factory->Instantiate<Injected>(
        *Soldier(), {0, 0, 5}, engine::Quat(1, 0, 0, 0), &parent->GetTransform());
    EXPECT_EQ(placed.GetTransform().Position(), engine::Vec3(0, 0, 5)) << "a world pose";
    EXPECT_EQ(placed.GetTransform().LocalPosition(), engine::Vec3(-10, 0, 5));

    // With neither pose nor parent the object becomes a root of the scene, and is still injected
    // before its Awake.
    Injected& loose = factory->Instantiate<Injected>(*Soldier());
    EXPECT_EQ(loose.GetGameObject().GetParent(), nullptr);
    EXPECT_TRUE(loose.injectedBeforeAwake);
}

TEST_F(BowholdInstallerTest, FactoryRefusesATemplateWithoutTheWantedPartAndLeavesNothing) {
    // Roots are counted before the refusals; an equal count at the end shows that neither attempt
    // left an object behind.
    const size_t before = world.ActiveScene()->Roots().size();
    try {
        factory->Instantiate<Missing>(*Soldier());
        ADD_FAILURE() << "instantiated";
    } catch (const engine::ResourceError& e) {
        // The message has to name the template, so that the faulty asset can be found.
        EXPECT_NE(std::string(e.what()).find("Tests/Soldier has no"), std::string::npos)
            << e.what();
    }
    // Two roots leave no single object to return, so this template is refused although it is valid
    // as a scene.
    auto twoRoots = engine::Template::FromScene(
        nlohmann::json::parse(R"({"objects": [{"name": "A"}, {"name": "B"}]})"), "Tests/Two");
    EXPECT_THROW(factory->Instantiate<Injected>(*twoRoots), engine::ResourceError);
    EXPECT_EQ(world.ActiveScene()->Roots().size(), before);
}

}  // namespace
