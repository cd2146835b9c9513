#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "framework/corvane/core/InjectingTemplateFactory.h"
#include "framework/corvane/sound/Registration.h"
#include "framework/corvane/ui/Icons.h"
#include "framework/corvane/wallet/Account.h"
#include "framework/corvane/wallet/WalletIcons.h"
#include "game/bowhold/battleboosters/BoosterFactory.h"
#include "game/bowhold/battleboosters/BoosterSignals.h"
#include "game/bowhold/battleboosters/BoosterView.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/boosters/BoosterIconProvider.h"
#include "game/bowhold/installer/Registration.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/shop/BuyButton.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/shop/ShopFixture.h"

namespace battleboosterstest {

using game::bowhold::BoosterState;
using game::bowhold::BoosterView;
using game::configs::BoosterType;

/// Aiming whose events the test raises; `OnEnd` is the bow's release.
struct BoostersAim : game::bowhold::IPlayerInput {
    float Strength() const override { return 0.0f; }
    engine::Vec2 Direction() const override { return {-1.0f, 0.0f}; }
    void Enable() override { OnEnabled.Invoke(); }
    void Disable() override { OnDisabled.Invoke(); }
};

/// The level view the test puts in place; none at first, so the castle boosters have nothing
/// to act on.
struct BoostersLevelView : game::bowhold::ILevelViewProvider {
    game::bowhold::LevelView* level = nullptr;
    game::bowhold::LevelView* Level() const override { return level; }
    void FindLevelView() override {}
};

/// The battle boosters' services over the shop's fakes, with the shipped button template and
/// icons. Every kind is configured from level 1 with a 5 s cooldown, costs 100 coins and comes
/// in packs of 2 (the fake inventory's pack).
class BattleBoostersTest : public enginetest::ManualEngineTest {
protected:
    BattleBoostersTest() {
        configs->BoosterConfig.BoosterSettings.clear();
        for (const auto& entry : game::configs::EnumNames(BoosterType{}))
            configs->BoosterConfig.BoosterSettings.push_back({entry.value, 5.0f, 1, 0, 100, 2});
        configs->BoosterConfig.MaxAmount = 3;
        shopTest.Offer({"Melee", "Mine", "Barricade", "FireworkArrows", "IceArrows", "FireArrows"});
        factory = container.Resolve<game::bowhold::IBoosterFactory>();
        canvas = world.CreateObject("Panel");
    }
    ~BattleBoostersTest() override {
        corvane::ui::Icons::Clear();
        engine::Resources::SetRoot(previousRoot_);
    }

    /// A button of `type` with `amount` in its stack, after its first frame.
    BoosterView& Button(BoosterType type, int amount) {
        boosters->stacks[type] = amount;
        BoosterView& view = factory->Create(type, canvas->GetTransform());
        Frame();
        return view;
    }

    static bool Shown(const engine::Component* component) {
        return component != nullptr && Shown(&component->GetGameObject());
    }
    static bool Shown(const engine::GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    /// The image on show for the stack: "bought", "absent" or "" when neither or both.
    static std::string StackImage(const BoosterView& view) {
        const bool bought = Shown(view.boughtIcon.Get());
        const bool absent = Shown(view.absentIcon.Get());
        return bought == absent ? "" : bought ? "bought" : "absent";
    }
    static std::string Label(const BoosterView& view) { return view.amountLabel->text; }

    std::shared_ptr<BoostersAim> aim = std::make_shared<BoostersAim>();
    std::shared_ptr<game::bowhold::ArrowsTypeProvider> arrows =
        std::make_shared<game::bowhold::ArrowsTypeProvider>();
    std::shared_ptr<BoostersLevelView> levelView = std::make_shared<BoostersLevelView>();
    std::shared_ptr<game::bowhold::IBoosterFactory> factory;
    engine::GameObject* canvas = nullptr;

private:
    /// Registers what the button template holds, loads the shipped assets it names and runs
    /// cooldowns on a routine runner of this world; before any binding needs them.
    bool Prepared() {
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(BOWHOLD_ASSETS);
        game::bowhold::RegisterBattleComponents();
        corvane::sound::RegisterSoundComponents();
        corvane::ui::Icons::Register<corvane::wallet::WalletIcons>();
        routines_ =
            world.CreateObject("Routines")->AddComponent<corvane::core::FrameRoutineProvider>();
        return true;
    }

    std::string previousRoot_;
    corvane::core::FrameRoutineProvider* routines_ = nullptr;
    bool prepared_ = Prepared();

protected:
    shoptest::ShopTest shopTest{[this](engine::Container& c) { Bind(c); }};
    std::shared_ptr<engine::SignalBus>& bus = shopTest.bus;
    std::shared_ptr<shoptest::CoinWallet>& wallet = shopTest.wallet;
    std::shared_ptr<shoptest::FakeBoosters>& boosters = shopTest.boosters;
    std::shared_ptr<game::configs::BoosterConfigs>& configs = shopTest.configs;
    std::shared_ptr<corvane::currencies::MoneyFactory>& money = shopTest.money;
    engine::Container& container = shopTest.container;
    std::shared_ptr<game::bowhold::IShop>& shop = shopTest.shop;

private:
    void Bind(engine::Container& c) {
        shopTest.bus->DeclareSignal<game::bowhold::BoosterUsed>();
        shopTest.bus->DeclareSignal<corvane::wallet::TransactionCompleted>();
        c.Bind<game::bowhold::IPlayerInput>().FromInstance(aim);
        c.Bind<game::bowhold::IArrowsTypeProvider>().FromInstance(arrows);
        c.Bind<game::bowhold::ILevelViewProvider>().FromInstance(levelView);
        c.Bind<corvane::core::IFrameRoutineProvider>().FromInstance(
            *static_cast<corvane::core::IFrameRoutineProvider*>(routines_));
        c.Bind<game::bowhold::UiBlocker>().AsSingle();
        c.Bind<game::bowhold::BoosterIconProvider>().FromInstance(
            engine::Resources::LoadSettings<game::bowhold::BoosterIconProvider>(
                "Settings/BoosterIconProvider"));
        c.Bind<corvane::core::InjectingTemplateFactory>().AsSingle();
        c.Bind<game::bowhold::IBoosterFactory>().To<game::bowhold::BoosterFactory>().AsSingle();
    }
};

}  // namespace battleboosterstest
