/*
 * Reads the running game into named figures, and into an outcome at the end. `Digest` first calls
 * `Follow`, which subscribes to the level's signals as soon as the container offers them; the
 * handlers keep the latest result in `result_`, and `Outcome` joins it with the figures of a fresh
 * digest. A signal fired before the subscription is not seen, so digests have to start before the
 * first level ends.
 */
#include "app/ReplayProbe.h"

#include <cmath>
#include <cstdio>

#include "app/GameHost.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/bowhold/battlefield/BattlefieldDirector.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/installer/Coin.h"
#include "game/bowhold/units/IMovement.h"
#include "game/bowhold/units/Unit.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace app {
namespace {

// Values are compared as text later, so the number of decimals sets how small a difference still
// counts. With 2 decimals the limit is 0.005: -0.004 would print as "-0.00" and is set to 0 first.
std::string ProbeFixed(double value, int decimals) {
    // "-0.00" and "0.00" are one figure.
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0.0;
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Any link of the chain may be absent, for instance outside a battle. The result is then -1, which
// keeps "no castle" apart from a castle with 0 health.
int ProbeCastleHealth(engine::Container& container) {
    auto views = container.TryResolve<game::bowhold::ILevelViewProvider>();
    game::bowhold::LevelView* view = views ? views->Level() : nullptr;
    game::bowhold::Castle* castle = view ? view->Castle() : nullptr;
    game::bowhold::CastleDefence* defence = castle ? castle->Defence.Get() : nullptr;
    talvo::damage::DamageHandler* health = defence ? defence->damageHandler.Get() : nullptr;
    return health ? health->CurrentHealth() : -1;
}

}  // namespace

void ReplayProbe::Follow() {
    // One subscription stands for both, since they are made together below.
    if (completing_.IsActive())
        return;
    engine::Container* container = host_.AppContainer();
    if (container == nullptr || !container->IsBuilt())
        return;
    auto bus = container->TryResolve<engine::SignalBus>();
    using game::levelbased::LevelCompleting;
    using game::levelbased::LevelFailing;
    // Both signals must be declared before either is subscribed to; otherwise nothing is changed
    // and the next digest tries again.
    if (!bus || !bus->IsDeclared(typeid(LevelCompleting)) || !bus->IsDeclared(typeid(LevelFailing)))
        return;
    // The handlers write through `this`, so the probe must stay at its address while they are
    // active.
    completing_ =
        bus->Subscribe<LevelCompleting>([this](const LevelCompleting&) { result_ = "won"; });
    failing_ = bus->Subscribe<LevelFailing>([this](const LevelFailing&) { result_ = "lost"; });
}

ReplayDigest ReplayProbe::Digest() {
    Follow();
    engine::Engine& engine = host_.Engine();
    ReplayDigest digest{engine.GetTime().frameCount, {}};
    auto add = [&](const char* name, std::string value) {
        digest.figures.emplace_back(name, std::move(value));
    };
    add("time", ProbeFixed(engine.GetTime().time, 4));
    // The draw is made on a copy, so the game's own generator does not advance and taking a digest
    // leaves the run unchanged. The next number shows whether two generators have drifted apart.
    engine::Random copy = engine.GetRandom();
    add("random", std::to_string(copy.NextUInt()));
    engine::Container* container = host_.AppContainer();
    // Until the container is built, a digest holds only the time and the random figure.
    if (container == nullptr || !container->IsBuilt())
        return digest;
    if (auto levels = container->TryResolve<game::levelbased::ILevelProvider>())
        add("level", std::to_string(levels->CurrentLevelNumber()));
    if (auto wallet = container->TryResolve<corvane::wallet::IWallet>())
        add("coins", ProbeFixed(double(wallet->GetAmountOf(game::bowhold::Coin{})), 0));
    add("castle", std::to_string(ProbeCastleHealth(*container)));
    if (auto director = container->TryResolve<game::bowhold::BattlefieldDirector>()) {
        std::string positions;
        const std::vector<game::bowhold::Unit*> enemies = director->GetActiveEnemies();
        // Positions follow the director's order and leave out the height, as in "1.50,-3.00
        // 0.00,12.25". An enemy without movement has no position here but still counts in
        // "enemies".
        for (game::bowhold::Unit* enemy : enemies) {
            if (const game::bowhold::IMovement* movement = enemy->Movement()) {
                const engine::Vec3 p = movement->Position();
                positions +=
                    (positions.empty() ? "" : " ") + ProbeFixed(p.x, 2) + "," + ProbeFixed(p.z, 2);
            }
        }
        add("enemies", std::to_string(enemies.size()));
        add("positions", positions);
    }
    return digest;
}

ReplayOutcome ReplayProbe::Outcome() {
    const ReplayDigest digest = Digest();
    ReplayOutcome outcome;
    outcome.result = result_;
    outcome.frame = digest.frame;
    // The numbers are parsed back from the digest's text, which works because "coins" is written
    // without decimals. A figure that is absent leaves its field at 0.
    for (const auto& [name, value] : digest.figures) {
        if (name == "coins")
            outcome.coins = std::stoll(value);
        if (name == "enemies")
            outcome.enemies = std::stoi(value);
    }
    return outcome;
}

}  // namespace app
