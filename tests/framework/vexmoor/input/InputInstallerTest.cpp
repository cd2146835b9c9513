/*
 * Resolves the input classes from a real container, filled only by the installer, and sends an
 * event through the provider to see that the joystick hears it. The second suite reads settings
 * from JSON and checks that a refused value leaves the object as it was.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "engine/ManualEngine.h"
#include "engine/di/Container.h"
#include "engine/resources/Fields.h"
#include "engine/resources/ResourceError.h"
#include "framework/vexmoor/input/CustomInputSettings.h"
#include "framework/vexmoor/input/Drag.h"
#include "framework/vexmoor/input/HotKeyDebug.h"
#include "framework/vexmoor/input/IInputProvider.h"
#include "framework/vexmoor/input/InputInstaller.h"
#include "framework/vexmoor/input/InputProvider.h"
#include "framework/vexmoor/input/Joystick.h"

namespace {

using vexmoor::input::CustomInputSettings;

class InputInstallerTest : public enginetest::ManualEngineTest {
protected:
    // The bindings must be in the container before Build, which is why both calls precede it.
    InputInstallerTest() {
        installer.Inject(container);
        installer.InstallBindings();
        container.Build();
    }

    engine::Container container;
    vexmoor::input::InputInstaller installer;
};

TEST_F(InputInstallerTest, TheJoystickFollowsTheOneProviderWithTheShippedSettings) {
    auto provider = container.Resolve<vexmoor::input::IInputProvider>();
    auto joystick = container.Resolve<vexmoor::input::Joystick>();
    ASSERT_NE(dynamic_cast<vexmoor::input::InputProvider*>(provider.get()), nullptr);
    EXPECT_NE(container.TryResolve<vexmoor::input::IHotKeyDebug>(), nullptr);
    EXPECT_EQ(installer.Name(), "Vexmoor.Input");

    // The event is raised on the provider resolved here, so the joystick can start only if it was
    // injected with the same instance.
    provider->OnDragStart.Invoke(vexmoor::input::Drag({5, 5}, {5, 5}, {5, 5}));
    EXPECT_TRUE(joystick->IsStarted()) << "initialised by the container, and enabled";

    const auto settings = container.Resolve<CustomInputSettings>();
    EXPECT_GT(settings->dragThreshold, 0.0f);
    EXPECT_GE(settings->swipeThreshold, settings->dragThreshold);
    EXPECT_GT(settings->maxSwipeTime, 0.0f);
}

TEST(CustomInputSettingsTest, AnOutOfRangeValueIsAnErrorNamingItsField) {
    CustomInputSettings settings;
    // Only swipeAngle is out of range; 12 is there to show that an acceptable field read alongside
    // a bad one is not kept either, so dragThreshold stays at its default of 10.
    const auto bad = nlohmann::json::parse(R"({"dragThreshold": 12, "swipeAngle": 120})");
    try {
        engine::ReadFields(settings, bad, "Settings/Input/CustomInputSettings");
        FAIL() << "an angle beyond 90 degrees was accepted";
    } catch (const engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("swipeAngle"), std::string::npos) << e.what();
    }
    EXPECT_EQ(settings.dragThreshold, 10.0f) << "the settings keep their values";
}

}  // namespace
