/*
 * Installs the program's registered modules for four pairs of build type and platform and compares
 * the names of the advertising modules that end up in the context. It checks selection and order
 * only; it asks no provider for an ad.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/core/AppContext.h"
#include "framework/corvane/core/ModuleRegistry.h"

namespace {

using corvane::core::BuildType;
using corvane::core::PlatformType;

// Which ad provider module the program installs: the mediation one only on phones, the fake
// one in debug builds, and the no-ads fallback always, last, binding only when none did.
TEST(AdProviderModulesTest, EachBuildAndPlatformGetsItsProviderModules) {
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    engine::ScopedLogCapture log;
    // Fills the registry that ModuleRegistry::Program() returns, so it has to run before the first
    // Install. Once is enough for all cases.
    app::RegisterProgram();
    struct Case {
        BuildType build;
        PlatformType platform;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {BuildType::Release, PlatformType::Editor, {"Corvane.Advertising.NoAds"}},
        {BuildType::Debug,
         PlatformType::Editor,
         {"Corvane.Advertising.FakeAds", "Corvane.Advertising.NoAds"}},
        {BuildType::Release,
         PlatformType::Android,
         {"Corvane.Advertising.Mediation", "Corvane.Advertising.NoAds"}},
        {BuildType::Debug,
         PlatformType::IOS,
         {"Corvane.Advertising.Mediation", "Corvane.Advertising.FakeAds",
          "Corvane.Advertising.NoAds"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.build)) + "/" +
                     std::to_string(static_cast<int>(c.platform)));
        // A fresh container and context for each case keep the modules of one build and platform
        // out of the next.
        engine::Container container;
        corvane::core::AppContext context;
        context.Install(container, corvane::core::ModuleRegistry::Program(), c.build, c.platform);
        std::vector<std::string> providers;
        for (auto* module : context.Modules()) {
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            // The trailing dot keeps the plain Corvane.Advertising module out of the list.
            if (module->Name().rfind("Corvane.Advertising.", 0) == 0)
                providers.push_back(module->Name());
        }
        // Comparing vectors also checks the order, so NoAds has to come after the other providers.
        EXPECT_EQ(providers, c.expected);
    }
}

}  // namespace
