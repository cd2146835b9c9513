/*
 * Holds the steps of a booster's use that are common to all kinds. Execute tells the provider
 * before it fires the signal, so listeners run after the provider has heard of the use; both
 * pointers come from InjectBooster, which has to run first.
 */
#include "game/bowhold/battleboosters/Booster.h"

#include <stdexcept>
#include <string>

#include "engine/di/SignalBus.h"
#include "game/bowhold/battleboosters/BoosterSignals.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/boosters/IBoostersProvider.h"

namespace game::bowhold {

void Booster::InjectBooster(std::shared_ptr<engine::SignalBus> signalBus,
                            std::shared_ptr<IBoostersProvider> boostersProvider) {
    signalBus_ = std::move(signalBus);
    boostersProvider_ = std::move(boostersProvider);
}

void Booster::Execute() {
    const configs::BoosterType type = Type();
    boostersProvider_->BoosterUsed(type);
    signalBus_->Fire(BoosterUsed{type});
}

Castle& CurrentCastle(const ILevelViewProvider& levels, const char* what) {
    // A missing level and a level without a castle end in the same exception, so callers get a
    // reference.
    LevelView* level = levels.Level();
    game::bowhold::Castle* castle = level == nullptr ? nullptr : level->Castle();
    if (castle == nullptr)
        throw std::runtime_error(std::string("No castle in place for the ") + what + " booster");
    return *castle;
}

}  // namespace game::bowhold
