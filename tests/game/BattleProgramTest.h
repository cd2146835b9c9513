#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/di/SignalBus.h"
#include "game/ProgramTest.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/units/Unit.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "gameplay/talvo/damage/AttackInfo.h"

namespace gametest {

/// The real program in a battle: entering it, stepping the game clock, the level's castle and
/// enemies, and how the level ended.
class BattleProgramTest : public ProgramTest {
protected:
    /// Presses on through the level windows until the preview of the current level's battle
    /// is over; false when that took more than 30 s.
    bool EnterBattle() {
        hook_ = host_->Engine().beforeFrame.Subscribe([this] { Follow(); });
        PressThroughLevelWindows();
        return host_->RunUntil([&] { return previewEnded_; }, 30 * 60);
    }

    game::bowhold::LevelView& Level() { return *Get<game::bowhold::ILevelViewProvider>()->Level(); }
    game::bowhold::Castle& Castle() { return *Level().Castle(); }

    std::vector<game::bowhold::Unit*> LivingEnemies() {
        std::vector<game::bowhold::Unit*> living;
        for (const auto& unit : Level().enemiesParent->Units()) {
            if (unit && unit->UnitAttackReceiver()->IsAlive())
                living.push_back(unit.Get());
        }
        return living;
    }

    /// A hit no unit, obstacle or wall survives.
    static talvo::damage::InitialAttack Lethal() {
        talvo::damage::InitialAttack hit;
        hit.Damage = 100000;
        return hit;
    }

    /// Set once the level is completing, failing or restarting.
    bool levelEnded_ = false;
    /// Set once the level is completing.
    bool levelWon_ = false;

private:
    void Follow() {
        engine::Container* c = host_->AppContainer();
        if (bus_ || c == nullptr || !c->IsBuilt())
            return;
        bus_ = c->Resolve<engine::SignalBus>();
        previewEnd_ = bus_->Subscribe<game::bowhold::PreviewEnded>(
            [this](const auto&) { previewEnded_ = true; });
        ending_ = bus_->Subscribe<game::levelbased::ILevelEnding>(
            [this](const auto&) { levelEnded_ = true; });
        completing_ = bus_->Subscribe<game::levelbased::LevelCompleting>(
            [this](const auto&) { levelWon_ = true; });
    }

    bool previewEnded_ = false;
    engine::Subscription hook_;
    std::shared_ptr<engine::SignalBus> bus_;
    engine::Subscription previewEnd_;
    engine::Subscription ending_;
    engine::Subscription completing_;
};

}  // namespace gametest
