#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "framework/corvane/saves/SavePacker.h"
#include "game/ProgramTest.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitDefence.h"
#include "game/bowhold/units/UnitPlaceholder.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace {

using game::bowhold::Unit;

/// The real program in the second level's battle (four footmen and an archer), the preview
/// over. Nobody shoots: only the castle's melee sally fights the enemies.
class MeleeSallyBattleTest : public gametest::ProgramTest {
protected:
    MeleeSallyBattleTest() {
        WriteSaveAtLevel(2);
        Reboot();
        hook_ = host_->Engine().beforeFrame.Subscribe([this] { Follow(); });
        PressThroughLevelWindows();
        const bool started = host_->RunUntil([&] { return previewEnded_; }, 30 * 60);
        EXPECT_TRUE(started) << "the second level's battle starts";
    }

    void WriteSaveAtLevel(int level) {
        const corvane::saves::SaveJson doc = {{"LevelSave", {{"Level", level}}}};
        const corvane::saves::Bytes bytes = corvane::saves::SavePacker().Pack(doc);
        std::ofstream((folder_.Path() / "save.dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    game::bowhold::LevelView& Level() { return *Get<game::bowhold::ILevelViewProvider>()->Level(); }
    game::bowhold::Castle& Castle() { return *Level().Castle(); }

    /// Frames of 1/60 s until `done`, for at most `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done())
                return true;
            host_->Step(1.0 / 60.0);
        }
        return done();
    }

    static void Kill(Unit& unit) {
        auto* defence = dynamic_cast<game::bowhold::UnitDefence*>(unit.UnitAttackReceiver());
        ASSERT_NE(defence, nullptr) << unit.GetGameObject().GetName();
        talvo::damage::InitialAttack hit;
        hit.Damage = 100000;
        defence->InitialAffectWith(hit);
    }

    std::vector<Unit*> LivingEnemies() {
        std::vector<Unit*> living;
        for (const auto& unit : Level().enemiesParent->Units()) {
            if (unit && unit->UnitAttackReceiver()->IsAlive())
                living.push_back(unit.Get());
        }
        return living;
    }
    /// The living enemies with their positions, for failure messages.
    std::string DescribeLivingEnemies() {
        std::ostringstream text;
        for (Unit* enemy : LivingEnemies()) {
            const engine::Vec3 p = enemy->Position();
            text << "\n  " << enemy->GetGameObject().GetName() << " at (" << p.x << ", " << p.z
                 << ")";
        }
        return text.str();
    }
    bool HasLivingEnemyOfType(const std::string& type) {
        for (Unit* enemy : LivingEnemies()) {
            const auto* placeholder =
                enemy->GetGameObject().GetComponentInParent<game::bowhold::UnitPlaceholder>(true);
            if (placeholder != nullptr && placeholder->unitType == type)
                return true;
        }
        return false;
    }

    bool levelEnded_ = false;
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

// The archer's reach is far longer than a defender's: it used to back away from a defender
// that came nearer than its reach, at the defender's own speed, so the two walked off the
// field together and the level never ended.
TEST_F(MeleeSallyBattleTest, WithOneDefenderFallenTheOthersStillFinishEveryEnemyAndTheLevelEnds) {
    ASSERT_TRUE(HasLivingEnemyOfType("EnemyArcher"));
    std::vector<Unit*> defenders = Castle().AddMeleeDefenders();
    ASSERT_GE(defenders.size(), 2u);
    float spawnFront = Level().enemiesParent->GetTransform().Position().x;
    for (Unit* enemy : LivingEnemies())
        spawnFront = std::max(spawnFront, enemy->Position().x);

    StepUntil([] { return false; }, 3);
    Kill(*defenders.front());
    float farthest = spawnFront;
    const bool ended = StepUntil(
        [&] {
            for (Unit* enemy : LivingEnemies())
                farthest = std::max(farthest, enemy->Position().x);
            return levelEnded_;
        },
        150);

    EXPECT_TRUE(ended) << "still standing:" << DescribeLivingEnemies();
    EXPECT_TRUE(levelWon_) << "the sally beats five enemies with nobody shooting";
    EXPECT_TRUE(LivingEnemies().empty()) << DescribeLivingEnemies();
    EXPECT_LT(farthest, spawnFront + 5.0f) << "no enemy walks off the field";
}

}  // namespace
