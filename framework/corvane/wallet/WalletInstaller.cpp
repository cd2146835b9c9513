/*
 * Registers the wallet services with the dependency container and publishes the money factory
 * through the static `MoneyExt` as well. The container shares ownership of the factory, while
 * `MoneyExt` gets only a raw pointer, so the factory's deleter has to clear that pointer. Save
 * record registration is a separate free function that `InstallBindings` does not call.
 */
#include "framework/corvane/wallet/WalletInstaller.h"

#include "engine/di/SignalBus.h"
#include "framework/corvane/currencies/MoneyExt.h"
#include "framework/corvane/saves/SaveRecordFields.h"
#include "framework/corvane/ui/Icons.h"
#include "framework/corvane/wallet/Backpack.h"
#include "framework/corvane/wallet/WalletIcons.h"

namespace corvane::wallet {

namespace {

class WalletInitializer : public core::Initializer<WalletInitializer> {
public:
    void Prepare() override {}
};

/// A new factory, published through MoneyExt while it lives.
std::shared_ptr<currencies::MoneyFactory> MakePublishedFactory() {
    std::shared_ptr<currencies::MoneyFactory> factory(
        new currencies::MoneyFactory(), [](currencies::MoneyFactory* published) {
            // Withdraw it only when a later program did not publish its own.
            if (currencies::MoneyExt::Published() == published)
                currencies::MoneyExt::SetFactory(nullptr);
            delete published;
        });
    // Stores a raw pointer that keeps nothing alive; the last `shared_ptr` going away runs the
    // deleter above.
    currencies::MoneyExt::SetFactory(factory.get());
    return factory;
}

}  // namespace

void RegisterWalletSaveRecord() {
    auto& records = saves::SaveRecordTypes::Program();
    // Looking the type up first makes a second call do nothing.
    if (records.FindByType(typeid(WalletSave)) == nullptr)
        saves::RegisterSaveRecord<WalletSave>(records);
}

std::shared_ptr<core::IModuleInitializer> WalletInstaller::ModuleInitializer() {
    return std::make_shared<WalletInitializer>();
}

void WalletInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    c.BindInterfacesAndSelfTo<Wallet>().AsSingle();
    c.Bind<IBackpack>().To<Backpack>().AsSingle();
    c.Bind<IAccountFactory>().To<AccountFactory>().AsSingle();
    // The factory is created and published right here, during installation, not at the first
    // resolve.
    c.Bind<currencies::MoneyFactory>().FromInstance(MakePublishedFactory());
    // Resolves at once, so the signal bus must already be available to this container when the
    // installer runs.
    c.Resolve<engine::SignalBus>()->DeclareSignal<TransactionCompleted>();
    ui::Icons::Register<WalletIcons>();
}

}  // namespace corvane::wallet
