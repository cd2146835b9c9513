/*
 * Selects the modules that fit a build type and platform and installs them into a container in a
 * single pass. The registry supplies fresh module objects, modules_ owns those that pass the
 * filter, and verification and installation both walk that list in its sorted order. A failed
 * verification is logged, as is an installer that throws, and neither keeps the remaining modules
 * from being installed.
 */
#include "framework/corvane/core/AppContext.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "framework/corvane/core/ContextInstallersHolder.h"

namespace corvane::core {

void AppContext::InstallBindings(engine::Container& container) {
    Install(container, ModuleRegistry::Program(), RunningBuildType(), RunningPlatform());
}

void AppContext::Install(engine::Container& container, const ModuleRegistry& registry,
                         BuildType build, PlatformType platform) {
    // Bound before the modules install, because an installer may resolve the bus right away, as
    // CoreInstaller does to declare StartApp.
    container.Bind<engine::SignalBus>().AsSingle();
    FindModules(registry, build, platform);
    VerifyModules();
    InstallModules(container);
}

// The pointers don't own the modules; they stay valid until the next FindModules clears modules_
// or this context is destroyed.
std::vector<IModuleInstaller*> AppContext::Modules() const {
    std::vector<IModuleInstaller*> out;
    for (const auto& module : modules_)
        out.push_back(module.get());
    return out;
}

void AppContext::FindModules(const ModuleRegistry& registry, BuildType build,
                             PlatformType platform) {
    modules_.clear();
    for (auto& module : registry.CreateAll()) {
        // The supported sets are bit masks: Mobile (6) contains IOS (2) because 6 & 2 is 2, but
        // not Editor (1), where the result is 0.
        if (Contains(module->SupportedBuildType(), build) &&
            Contains(module->SupportedPlatformType(), platform)) {
            modules_.push_back(std::move(module));
        }
    }
    // The sort must be stable so that equal priorities keep registration order: 100, 5, 100
    // becomes 5, then the first 100, then the second.
    std::stable_sort(modules_.begin(), modules_.end(), [](const auto& a, const auto& b) {
        return static_cast<int32_t>(a->Priority()) < static_cast<int32_t>(b->Priority());
    });
    std::string names;
    for (const auto& module : modules_)
        names += (names.empty() ? "" : ", ") + module->Name();
    engine::Log::Info("<color=green>Active modules ordered by priority: " + names + "</color>");
}

void AppContext::VerifyModules() {
    std::vector<std::string> errors;
    for (const auto& module : modules_) {
        ModuleVerificationResult result = module->Verifier()->Verify();
        if (!result.Verified)
            errors.insert(errors.end(), result.Errors.begin(), result.Errors.end());
    }
    if (errors.empty())
        return;
    engine::Log::Error(
        "<color=red>Some modules wasn't set up correctly, fix following errors:</color>");
    for (const auto& error : errors)
        engine::Log::Info("<color=red>" + error + "</color>");
}

void AppContext::InstallModules(engine::Container& container) {
    // The holder's constructor asks the modules for their initializers, so these exist before the
    // installers below have bound anything and must wait for InjectFrom to get dependencies.
    container.Bind<ContextInstallersHolder>().FromInstance(
        std::make_shared<ContextInstallersHolder>(Modules()));
    for (const auto& module : modules_) {
        try {
            engine::Installer* installer = module->ContextInstaller();
            if (installer == nullptr) {
                // Thrown inside the try, so a null installer is logged like a failed one and the
                // loop goes on.
                throw std::runtime_error("Context installer in " + module->Name() +
                                         " is null, not installing");
            }
            container.Inject(*installer);
            installer->InstallBindings();
        } catch (...) {
            engine::Log::Error(
                engine::Format("Error installing {0} module. Exception details:\r\n{1}",
                               module->Name(), engine::DescribeError(std::current_exception())));
        }
    }
}

}  // namespace corvane::core
