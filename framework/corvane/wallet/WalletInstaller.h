#pragma once

#include "framework/corvane/core/Module.h"

namespace corvane::wallet {

/// "Corvane.Wallet": the wallet, its accounts, the backpack and the money factory.
class WalletInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Wallet"; }
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    void InstallBindings() override;
};

}  // namespace corvane::wallet

namespace corvane::wallet {

/// Registers the "Wallet" save record with the program's record types; idempotent.
void RegisterWalletSaveRecord();

}  // namespace corvane::wallet
