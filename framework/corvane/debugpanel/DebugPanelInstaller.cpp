/*
 * Sets up one shared debug panel with its tabs in a fixed order, then fills the tabs the framework
 * itself provides. InstallBindings only registers with the container; the initializer takes the
 * panel and the optional services in Inject and uses them in Prepare, so Inject has to run first.
 * Optional services may be null, and that decides whether the wallet controls are added. In debug
 * builds a ticking object also drives the hot keys.
 */
#include "framework/corvane/debugpanel/DebugPanelInstaller.h"

#include "engine/prefs/Preferences.h"
#include "framework/corvane/configs/WalletConfig.h"
#include "framework/corvane/core/DebugOptions.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/debugpanel/DebugPanel.h"
#include "framework/corvane/debugpanel/FrameworkCheats.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/corvane/wallet/Wallet.h"
#include "framework/vexmoor/input/HotKeyDebug.h"

namespace corvane::debugpanel {

namespace {

/// Runs the debug hot keys every frame; bound in development builds only.
class HotKeyPoller : public engine::ITickable {
public:
    void Inject(std::shared_ptr<vexmoor::input::IHotKeyDebug> hotKeys) {
        // UpdateActions is called on the concrete class. If another implementation is bound, the
        // cast gives null and Tick does nothing.
        hotKeys_ = std::dynamic_pointer_cast<vexmoor::input::HotKeyDebug>(hotKeys);
    }
    void Tick() override {
        if (hotKeys_)
            hotKeys_->UpdateActions();
    }

private:
    std::shared_ptr<vexmoor::input::HotKeyDebug> hotKeys_;
};

/// Fills the framework's tabs; the game's modules add their own tabs and sections.
class DebugPanelInitializer : public core::Initializer<DebugPanelInitializer> {
public:
    void Inject(std::shared_ptr<DebugPanel> panel, std::shared_ptr<core::DebugOptions> options,
                engine::Optional<wallet::IWallet> wallet,
                engine::Optional<currencies::MoneyFactory> money,
                engine::Optional<configs::WalletConfig> walletConfig,
                engine::Optional<engine::Preferences> preferences,
                engine::Optional<saves::SaveFiles> files) {
        panel_ = std::move(panel);
        options_ = std::move(options);
        wallet_ = std::move(wallet.value);
        money_ = std::move(money.value);
        walletConfig_ = std::move(walletConfig.value);
        preferences_ = std::move(preferences.value);
        files_ = std::move(files.value);
    }

    void Prepare() override {
        // Weakly: the panel's Options tab holds the options.
        options_->AddValue("Panel opacity", panel_->Opacity(), 0.2f, 1.0f,
                           [weak = std::weak_ptr<DebugPanel>(panel_)](float value) {
                               // The options may outlive the panel when something else holds them;
                               // a change made then is dropped here.
                               if (auto panel = weak.lock())
                                   panel->SetOpacity(value);
                           });
        // The tab holds the options object itself, so options that other modules add later show up
        // as well.
        panel_->Tab("Options").AddOptions(options_);
        // The wallet controls dereference all three services without checking them, so one missing
        // service leaves the whole group out.
        if (wallet_ && money_ && walletConfig_)
            AddWalletCheats(panel_->Tab("Cheats"), wallet_, money_, walletConfig_);
        // Called even when both stores are null: the buttons still appear and report the missing
        // store when pressed.
        AddSaveActions(panel_->Tab("Saves"), preferences_, files_);
    }

private:
    std::shared_ptr<DebugPanel> panel_;
    std::shared_ptr<core::DebugOptions> options_;
    std::shared_ptr<wallet::IWallet> wallet_;
    std::shared_ptr<currencies::MoneyFactory> money_;
    std::shared_ptr<configs::WalletConfig> walletConfig_;
    std::shared_ptr<engine::Preferences> preferences_;
    std::shared_ptr<saves::SaveFiles> files_;
};

}  // namespace

const std::vector<std::string>& PanelTabNames() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> names{"Options", "Cheats", "Levels", "Saves"};
    return names;
}

void DebugPanelInstaller::InstallBindings() {
    engine::Container& c = GetContainer();
    c.Bind<DebugPanel>()
        .FromMethod([](engine::Container&) {
            // The tabs in this order, whatever order the modules fill them in; a tab that no
            // module fills is not drawn.
            auto panel = std::make_shared<DebugPanel>();
            for (const std::string& tab : PanelTabNames())
                panel->Tab(tab);
            return panel;
        })
        .AsSingle();
    if (core::RunningBuildType() == core::BuildType::Debug)
        c.BindInterfacesTo<HotKeyPoller>().AsSingle();
}

std::shared_ptr<core::IModuleInitializer> DebugPanelInstaller::ModuleInitializer() {
    return std::make_shared<DebugPanelInitializer>();
}

}  // namespace corvane::debugpanel
