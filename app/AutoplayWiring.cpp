/*
 * Builds the bot that plays the game by itself. MakeAutoplay collects what the bot needs from the
 * application's container, adds the input and UI systems it is handed, constructs the bot on them
 * and then lays the setup's choices over the bot's own defaults. The container has to be built
 * before the call: GameHost waits for that, makes the bot once and updates it on the frames that
 * follow.
 */
#include "app/AutoplayWiring.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/resources/FieldTypes.h"
#include "framework/corvane/wallet/Wallet.h"
#include "framework/vexmoor/input/CustomInputSettings.h"
#include "framework/vexmoor/input/Joystick.h"
#include "game/bowhold/autoplay/Autoplay.h"
#include "game/bowhold/battlefield/BattlefieldDirector.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/installer/Coin.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/targets/ShootSettings.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ITimeCounter.h"

namespace app {

std::unique_ptr<game::bowhold::autoplay::Autoplay> MakeAutoplay(engine::Container& container,
                                                                engine::InputSystem& input,
                                                                const engine::UiSystem* ui,
                                                                const AutoplaySetup& setup) {
    using namespace game::bowhold;
    // The container lookups all come before the bot is constructed, so a service that is not bound
    // throws while no bot exists yet.
    autoplay::Autoplay::Services services;
    // `input` and `ui` are kept as plain pointers, so both must outlive the bot; GameHost drops
    // the bot before its systems.
    services.input = &input;
    services.signalBus = container.Resolve<engine::SignalBus>();
    services.playerInput = container.Resolve<IPlayerInput>();
    services.levelViewProvider = container.Resolve<ILevelViewProvider>();
    services.director = container.Resolve<BattlefieldDirector>();
    services.shootSettings = container.Resolve<ShootSettings>();
    services.timeCounters = container.Resolve<game::levelbased::ITimeCounterController>();
    services.arrowsTypeProvider = container.Resolve<IArrowsTypeProvider>();
    // The two objects are looked up once, here, but their fields are read at each call, so later
    // changes to them reach the bot.
    services.pointerRig = [joystick = container.Resolve<vexmoor::input::Joystick>(),
                           settings = container.Resolve<vexmoor::input::CustomInputSettings>()] {
        return autoplay::PointerRig{settings->dragThreshold, joystick->Size, joystick->Threshold};
    };
    services.ui = ui;
    services.walletCoins = [wallet = container.Resolve<corvane::wallet::IWallet>()] {
        return static_cast<double>(wallet->GetAmountOf(Coin{}));
    };
    services.boosters = container.Resolve<IBoostersProvider>();
    services.boosterConfigs = container.Resolve<game::configs::BoosterConfigs>();
    services.levels = container.Resolve<game::levelbased::ILevelProvider>();
    auto bot = std::make_unique<autoplay::Autoplay>(std::move(services));
    bot->holdShot = setup.holdShot;
    bot->pauseShot = setup.pauseShot;
    if (setup.stay) {
        bot->screenButtons = {"PlayButton"};
        bot->offerButtons.clear();
        bot->shopEveryVisits = 0;
    }
    // The comparison is exact: the command line has already rewritten the name as listed. A name
    // that matches no entry leaves the bot's own arrow type in place.
    for (const auto& entry : EnumNames(ArrowType{})) {
        if (entry.name == setup.arrowType)
            bot->arrowType = entry.value;
    }
    return bot;
}

}  // namespace app
