/*
 * Wires the save classes into the container, offers a debug switch for saving, and checks the
 * serialization version asset. Most classes are only declared as single instances, while the
 * injector and converter are built and filled here before they are bound as finished objects. The
 * module check loads the asset itself and so can report it as absent, whereas the bindings read
 * the minimum version through a getter that falls back to defaults.
 */
#include "framework/corvane/saves/SavesInstaller.h"

#include "engine/core/Engine.h"
#include "framework/corvane/core/DebugOptions.h"
#include "framework/corvane/saves/AutoConflictSolver.h"
#include "framework/corvane/saves/LocalSaveWorker.h"
#include "framework/corvane/saves/SaveContext.h"
#include "framework/corvane/saves/SaveConverter.h"
#include "framework/corvane/saves/SaveDebug.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/corvane/saves/SaveHolder.h"
#include "framework/corvane/saves/SaveInjector.h"
#include "framework/corvane/saves/SavePacker.h"
#include "framework/corvane/saves/SaveParser.h"
#include "framework/corvane/saves/SavePipeline.h"
#include "framework/corvane/saves/SaveScheduler.h"
#include "framework/corvane/saves/SaveWorker.h"
#include "framework/corvane/saves/SaveablesRegistry.h"
#include "framework/corvane/saves/Saver.h"
#include "framework/corvane/saves/SerializationVersion.h"

namespace corvane::saves {

namespace {

// Inject has to run before Prepare, which reads both fields. The debug options may be absent, and
// then no toggle is added.
class SavesInitializer : public core::Initializer<SavesInitializer> {
public:
    void Inject(engine::Optional<core::DebugOptions> options,
                std::shared_ptr<ISaveContext> context) {
        options_ = std::move(options.value);
        context_ = std::move(context);
    }
    void Prepare() override {
        if (!options_)
            return;
        // The lambda copies the shared pointer instead of capturing this, so the toggle can
        // outlive the initializer and still reach a live context.
        options_->AddToggle("Enable saves", true,
                            [context = context_](bool on) { ApplySaveSwitch(*context, on); });
    }

private:
    std::shared_ptr<core::DebugOptions> options_;
    std::shared_ptr<ISaveContext> context_;
};

std::shared_ptr<SaveFiles> MakeSaveFiles() {
    auto files = std::make_shared<SaveFiles>();
    // With no engine running, the folder keeps whatever SaveFiles starts with.
    // WaitAndApplySaveCommand skips its readable copy when the folder is empty.
    if (engine::Engine* engine = engine::Engine::TryGet())
        files->folder = engine->App().persistentDataPath;
    files->writeReadableCopies = core::RunningBuildType() == core::BuildType::Debug;
    return files;
}

}  // namespace

std::shared_ptr<core::IModuleInitializer> SavesInstaller::ModuleInitializer() {
    return std::make_shared<SavesInitializer>();
}

void SavesInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    c.Bind<ISaveablesRegistry>().To<SaveablesRegistry>().AsSingle();
    c.Bind<SaveHolder>().AsSingle();
    c.Bind<IAutoConflictSolver>().To<AutoConflictSolver>().AsSingle();
    c.Bind<SavePipeline>().AsSingle();
    c.Bind<ISaver>().To<Saver>().AsSingle();
    c.Bind<ISaveContext>().To<SaveContext>().AsSingle();
    c.BindInterfacesTo<SaveScheduler>().AsSingle();
    c.Bind<ISaveWorker>().To<SaveWorker>().AsSingle();
    c.Bind<ISavePacker>().To<SavePacker>().AsSingle();
    c.Bind<ISaveParser>().To<SaveParser>().AsSingle();
    // Both ids map to the same class; the id alone tells the two constructor-style injections of
    // StartProcessingSavesCommand apart.
    c.Bind<ISaveIoWorker>().WithId("Remote").To<LocalSaveWorker>().AsSingle();
    c.Bind<ISaveIoWorker>().WithId("Local").To<LocalSaveWorker>().AsSingle();
    auto injector = std::make_shared<SaveInjector>();
    injector->AutoRegisterSaves();
    c.Bind<ISaveInjector>().FromInstance(injector);
    auto converter = std::make_shared<SaveConverter>();
    // This call can be the first use of the version asset, and its values then stay fixed for the
    // process. Resources must be reachable by now, or the default minimum of 8 sticks.
    converter->AddConverter(
        std::make_unique<DropOlderSavesConverter>(Serialization::MinimumVersion()));
    c.Bind<ISaveConverter>().FromInstance(converter);
    c.Bind<SaveFiles>().FromMethod([](engine::Container&) { return MakeSaveFiles(); }).AsSingle();
}

std::vector<core::ModuleVerificationResult> SavesInstaller::FindModuleErrors() {
    using Result = core::ModuleVerificationResult;
    auto asset = SerializationVersion::TryLoad();
    if (asset == nullptr) {
        return {
            Result::HasError("Please, add SerializationVersion asset to Resources/Settings "
                             "via Create menu (Corvane/Saves/Serialization Version)")};
    }
    std::vector<Result> results;
    if (asset->currentVersion < asset->minimumVersion)
        results.push_back(Result::HasError("Current serialization version is less than minimum"));
    // Checked independently of the comparison above, so one asset can earn two errors: current 0
    // with minimum 8 fails both, while 0 and 0 fails only this one.
    if (asset->currentVersion <= 0 || asset->minimumVersion <= 0) {
        results.push_back(
            Result::HasError("Serialization version is less than or equal to 0. "
                             "Please make sure version is positive number"));
    }
    // The success entry stands in for an empty list, so callers get at least one result and never
    // see it mixed with errors.
    if (results.empty())
        results.push_back(Result::NoErrors());
    return results;
}

}  // namespace corvane::saves
