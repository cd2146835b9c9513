/*
 * Tests how modules are chosen, ordered, verified, installed and started. Tests register module
 * types in a ModuleRegistry, and the fixture's Install() passes it to an AppContext with a build
 * type and a platform, then returns the names of the modules kept, in order. The test modules and
 * initializers append to one static journal, which shows what really ran, while errors are checked
 * in the captured log. Starting is a separate step after installation: StartModulesCommand runs
 * the initializers that were collected in the container.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "framework/corvane/commands/BindSignalToCommand.h"
#include "framework/corvane/core/AppContext.h"
#include "framework/corvane/core/ContextInstallersHolder.h"
#include "framework/corvane/core/StartModulesCommand.h"

namespace {

using namespace corvane::core;

// Registration names only types, so a test never holds the instances; this shared static list is
// how they report back. It outlives each test, so the fixture's constructor clears it.
std::vector<std::string>& ModuleJournal() {
    static std::vector<std::string> journal;
    return journal;
}

struct Marker {};

template <int N>
struct Recording : Initializer<Recording<N>> {
    void Prepare() override {
        ModuleJournal().push_back("prepare " + std::to_string(N));
        // The line is recorded before the throw, so "prepare 13" appears in the journal even
        // though that initializer fails.
        if (N == 13)
            throw std::runtime_error("initializer 13 failed");
    }
};

// A module described by template arguments: id, priority, build, platform, initializer.
template <int Id, Priority P = Priority::Simple, BuildType B = BuildType::Any,
          PlatformType Pl = PlatformType::Any, bool WithInitializer = false>
struct TestModule : ModuleInstaller {
    std::string Name() const override { return "M" + std::to_string(Id); }
    // The return type is fully qualified because inside this class the name Priority means this
    // method and hides the enum.
    corvane::core::Priority Priority() const override { return P; }
    BuildType SupportedBuildType() const override { return B; }
    PlatformType SupportedPlatformType() const override { return Pl; }
    std::shared_ptr<IModuleInitializer> ModuleInitializer() override {
        // Decided at compile time; a module without the flag returns null and must not show up
        // among the collected initializers.
        if constexpr (WithInitializer)
            return std::make_shared<Recording<Id>>();
        return nullptr;
    }
    void InstallBindings() override { ModuleJournal().push_back("install M" + std::to_string(Id)); }
};

struct TwoErrors : TestModule<50> {
    // Three errors spread over two results with an empty one between them, so both the single and
    // the list form are covered, as well as a result that must print nothing.
    std::vector<ModuleVerificationResult> FindModuleErrors() override {
        return {ModuleVerificationResult::HasError("first"), ModuleVerificationResult::NoErrors(),
                ModuleVerificationResult::HasErrors({"second", "third"})};
    }
};

struct Throws : TestModule<60> {
    void InstallBindings() override {
        // Binds before throwing, so the test can check that a half-finished installation is not
        // rolled back.
        GetContainer().Bind<Marker>().AsSingle();
        throw std::runtime_error("bad binding");
    }
};

// Not every error is a std::exception; installation goes on after those too.
struct ThrowsValue : TestModule<80> {
    void InstallBindings() override { throw 7; }
};

struct NoInstaller : TestModule<70> {
    engine::Installer* ContextInstaller() override { return nullptr; }
};

// Has nothing in common with ModuleInstaller; registering it must leave the active modules
// unchanged.
struct NotAModule {};

class ModulesTest : public ::testing::Test {
protected:
    ModulesTest() { ModuleJournal().clear(); }
    // The defaults matter to the filter tests: Release drops modules meant for Debug, and Android
    // accepts Any and Mobile but not IOS.
    std::vector<std::string> Install(const ModuleRegistry& registry,
                                     BuildType build = BuildType::Release,
                                     PlatformType platform = PlatformType::Android) {
        context_.Install(container_, registry, build, platform);
        std::vector<std::string> names;
        for (auto* module : context_.Modules())
            names.push_back(module->Name());
        return names;
    }
    // Returns the first captured message that contains the marker text, or an empty string when
    // there is none.
    std::string ActiveLine() {
        for (const auto& e : log_.Sink().Entries()) {
            if (e.message.find("Active modules") != std::string::npos)
                return e.message;
        }
        return {};
    }

    engine::ScopedLogCapture log_;
    engine::Container container_;
    AppContext context_;
};

TEST_F(ModulesTest, StablePriorityOrderAndFiltersByBuildAndPlatform) {
    ModuleRegistry registry;
    registry.RegisterAutoInstalled<TestModule<1, Priority::Simple>>();
    registry.RegisterAutoInstalled<TestModule<2, Priority::High>>();
    registry.RegisterAutoInstalled<TestModule<3, Priority::Simple, BuildType::Debug>>();
    registry.RegisterAutoInstalled<TestModule<4, Priority::Highest>>();
    registry.RegisterAutoInstalled<
        TestModule<5, Priority::Simple, BuildType::Any, PlatformType::IOS>>();
    registry.RegisterAutoInstalled<
        TestModule<6, Priority::Simple, BuildType::Any, PlatformType::Mobile>>();
    registry.RegisterAutoInstalled<NotAModule>();
    registry.RegisterAutoInstalled<TestModule<7, Priority::Low>>();
    registry.RegisterAutoInstalled<TestModule<8, Priority::High>>();
    // M3 is dropped as a Debug module, M5 as an IOS one, and NotAModule is ignored. The rest go
    // from Highest to Low, and equal priorities keep registration order: M2 before M8, M1 before
    // M6.
    EXPECT_EQ(Install(registry), (std::vector<std::string>{"M4", "M2", "M8", "M1", "M6", "M7"}));
    EXPECT_EQ(ActiveLine(),
              "<color=green>Active modules ordered by priority: M4, M2, M8, M1, M6, M7</color>");
    EXPECT_EQ(ModuleJournal(),
              (std::vector<std::string>{"install M4", "install M2", "install M8", "install M1",
                                        "install M6", "install M7"}));
}

TEST_F(ModulesTest, EditorDebugBuildKeepsDebugModulesButNotMobileOnes) {
    ModuleRegistry registry;
    registry.RegisterAutoInstalled<TestModule<3, Priority::Simple, BuildType::Debug>>();
    registry.RegisterAutoInstalled<
        TestModule<6, Priority::Simple, BuildType::Any, PlatformType::Mobile>>();
    // The editor does not count as a mobile platform, so M6 goes, while the Debug build now keeps
    // M3.
    EXPECT_EQ(Install(registry, BuildType::Debug, PlatformType::Editor),
              (std::vector<std::string>{"M3"}));
}

TEST_F(ModulesTest, ActiveLineIsLoggedEvenWithNoModules) {
    ModuleRegistry registry;
    EXPECT_TRUE(Install(registry).empty());
    EXPECT_EQ(ActiveLine(), "<color=green>Active modules ordered by priority: </color>");
}

TEST_F(ModulesTest, VerificationErrorsAreLoggedOneLineEachAfterOneHeader) {
    ModuleRegistry registry;
    registry.RegisterAutoInstalled<TwoErrors>();
    registry.RegisterAutoInstalled<TestModule<1>>();
    Install(registry);
    std::vector<std::string> lines;
    bool header = false;
    for (const auto& e : log_.Sink().Entries()) {
        // The header begins with the same color tag as the error lines, so it is matched first by
        // its full text. Only tagged lines after it are collected, at Info level, while the header
        // itself is an Error.
        if (e.message ==
            "<color=red>Some modules wasn't set up correctly, fix following errors:</color>") {
            EXPECT_EQ(e.level, engine::LogLevel::Error);
            header = true;
        } else if (header && e.message.starts_with("<color=red>")) {
            EXPECT_EQ(e.level, engine::LogLevel::Info);
            lines.push_back(e.message);
        }
    }
    EXPECT_TRUE(header);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"<color=red>first</color>", "<color=red>second</color>",
                                        "<color=red>third</color>"}));
    // Both modules have Simple priority, so M1 installs after the module with errors, and its
    // entry being last shows that the process went on.
    EXPECT_EQ(ModuleJournal().back(), "install M1") << "verification never stops installation";
}

TEST_F(ModulesTest, FailedInstallerIsLoggedAndTheOthersStillInstall) {
    ModuleRegistry registry;
    registry.RegisterAutoInstalled<Throws>();
    registry.RegisterAutoInstalled<NoInstaller>();
    registry.RegisterAutoInstalled<ThrowsValue>();
    registry.RegisterAutoInstalled<TestModule<1>>();
    Install(registry);
    EXPECT_TRUE(log_.Sink().Contains(
        engine::LogLevel::Error, "Error installing M60 module. Exception details:\r\nbad binding"));
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Error,
                                     "Context installer in M70 is null, not installing"));
    EXPECT_TRUE(
        log_.Sink().Contains(engine::LogLevel::Error,
                             "Error installing M80 module. Exception details:\r\nunknown error"));
    // The three failing modules never write to the journal, so M1's line alone shows that the
    // fourth was still reached.
    EXPECT_EQ(ModuleJournal(), (std::vector<std::string>{"install M1"}));
    EXPECT_NE(container_.TryResolve<Marker>(), nullptr) << "bindings made before the error stay";
}

TEST_F(ModulesTest, InitializersRunInModuleOrderAndAFailureStopsTheRest) {
    ModuleRegistry registry;
    // Registered out of order on purpose. By priority the order is 11 (High), then 12, 1 and 13
    // (Simple, as registered), then 14 (Low); module 1 has no initializer, which leaves four.
    registry.RegisterAutoInstalled<
        TestModule<12, Priority::Simple, BuildType::Any, PlatformType::Any, true>>();
    registry.RegisterAutoInstalled<TestModule<1>>();
    registry.RegisterAutoInstalled<
        TestModule<11, Priority::High, BuildType::Any, PlatformType::Any, true>>();
    registry.RegisterAutoInstalled<
        TestModule<13, Priority::Simple, BuildType::Any, PlatformType::Any, true>>();
    registry.RegisterAutoInstalled<
        TestModule<14, Priority::Low, BuildType::Any, PlatformType::Any, true>>();
    Install(registry);
    auto holder = container_.Resolve<ContextInstallersHolder>();
    EXPECT_EQ(holder->ModuleInitializers().size(), 4u)
        << "modules without an initializer are left out";
    EXPECT_NE(holder->ModuleInitializers()[0], nullptr);

    // Removes the "install" lines, so only what the command does is compared below.
    ModuleJournal().clear();
    auto command = container_.Instantiate<StartModulesCommand>();
    auto task = command->Execute();
    // These initializers do not wait for anything, so the task has already failed when Execute
    // returns and no frame is needed.
    EXPECT_TRUE(task.IsFailed());
    // 13 throws after recording itself, so 14 is never prepared.
    EXPECT_EQ(ModuleJournal(),
              (std::vector<std::string>{"prepare 11", "prepare 12", "prepare 13"}));
    EXPECT_TRUE(log_.Sink().Contains(engine::LogLevel::Error,
                                     "<color=red>Error occured while starting game modules :( See "
                                     "the next error log for details</color>"));
    // The command logs the failure but does not swallow it: the original exception is still
    // delivered to whoever asks for the result.
    EXPECT_THROW(task.Result(), std::runtime_error);
}

}  // namespace
