#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/corvane/saves/SavePacker.h"
#include "game/BattleProgramTest.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitDefence.h"
#include "game/bowhold/units/UnitPlaceholder.h"

namespace {

using game::bowhold::Unit;

/// The real program in the second level's battle (four footmen and an archer), the preview
/// over. Nobody shoots: only the castle's melee sally fights the enemies.
class MeleeSallyBattleTest : public gametest::BattleProgramTest {
protected:
    MeleeSallyBattleTest() {
        WriteSaveAtLevel(2);
        Reboot();
        EXPECT_TRUE(EnterBattle()) << "the second level's battle starts";
    }

    void WriteSaveAtLevel(int level) {
        const corvane::saves::SaveJson doc = {{"LevelSave", {{"Level", level}}}};
        const corvane::saves::Bytes bytes = corvane::saves::SavePacker().Pack(doc);
        std::ofstream((folder_.Path() / "save.dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    static void Kill(Unit& unit) {
        auto* defence = dynamic_cast<game::bowhold::UnitDefence*>(unit.UnitAttackReceiver());
        ASSERT_NE(defence, nullptr) << unit.GetGameObject().GetName();
        defence->InitialAffectWith(Lethal());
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
