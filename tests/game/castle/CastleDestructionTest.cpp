/*
 * Brings the whole program to its first battle, then breaks the castle in two hits and follows its
 * stones and archers. Half the health must throw half of the queued parts and leave the archers
 * standing. The killing hit empties the queue at once, while the final parts go later, as the
 * program runs on. Parts and archers are gathered before the first hit, because the queue and the
 * final parts shrink as the castle breaks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/di/Container.h"
#include "game/ProgramTest.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDamageView.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/castle/CastleSectionDamageView.h"
#include "game/bowhold/castle/RangeUnitsDetachment.h"
#include "game/bowhold/castle/SectionPart.h"
#include "game/bowhold/units/AllyRangeUnit.h"
#include "gameplay/talvo/damage/AttackInfo.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace {

using game::bowhold::Castle;

class CastleDestructionTest : public gametest::ProgramTest {
protected:
    /// The castle of the level in play, once its battle has started; null if it never does.
    Castle* CastleInBattle() {
        // Looked up afresh on each call, since the container may not exist or be built yet while
        // the program starts; until then the answer is null.
        auto levels = [this] {
            engine::Container* c = host_->AppContainer();
            return c != nullptr && c->IsBuilt()
                       ? c->Resolve<game::bowhold::ILevelViewProvider>()->Level()
                       : nullptr;
        };
        // A castle can exist before its damage view has counted its parts, so a total above zero
        // is what marks the battle as started.
        auto started = [&] {
            game::bowhold::LevelView* level = levels();
            Castle* castle = level != nullptr ? level->Castle() : nullptr;
            return castle != nullptr && castle->DamageView()->TotalPartsAmount() > 0;
        };
        if (!host_->RunUntil(started, 60 * 30))
            return nullptr;
        return levels()->Castle();
    }

    // Walks the sections and not the view's queue, which gives the check below an independent
    // count and keeps the parts reachable after they are thrown.
    static std::vector<game::bowhold::SectionPart*> Parts(const Castle& castle) {
        std::vector<game::bowhold::SectionPart*> parts;
        for (const auto& section : castle.Sections()) {
            for (const auto& part : section->DamageView()->SectionParts)
                parts.push_back(part.Get());
        }
        return parts;
    }

    // Goes in through the castle's defence, as an attack does, and not straight to the damage
    // handler.
    static void Strike(Castle& castle, int32_t damage) {
        talvo::damage::InitialAttack hit;
        hit.Damage = damage;
        castle.Defence->InitialAffectWith(hit);
    }
};

TEST_F(CastleDestructionTest, AFailedLevelThrowsTheCastlesStonesAndItsArchers) {
    Castle* castle = CastleInBattle();
    ASSERT_NE(castle, nullptr) << "the first level's battle starts";
    const game::bowhold::CastleDamageView& view = *castle->DamageView();
    const std::vector<game::bowhold::SectionPart*> parts = Parts(*castle);
    ASSERT_EQ(view.SectionPartsQueue().size() + view.FinalParts().size(), parts.size());
    const std::vector<game::bowhold::AllyRangeUnit*> archers =
        castle->RangeUnitsDetachment->LiveUnits();
    ASSERT_FALSE(archers.empty());

    const int32_t health = castle->Defence->damageHandler->MaxHealth();
    Strike(*castle, health / 2);
    // Rounds down as the halved health does: with 7 parts, 3 are thrown and 4 must stay queued.
    const size_t half = size_t(view.TotalPartsAmount()) / 2;
    EXPECT_EQ(view.SectionPartsQueue().size(), size_t(view.TotalPartsAmount()) - half);
    for (game::bowhold::AllyRangeUnit* archer : archers)
        EXPECT_TRUE(archer->animator->IsEnabled()) << "the archers stand while the castle does";

    // A full maximum is more than the half that is left, so this hit kills whatever the rounding
    // above did.
    Strike(*castle, health);
    EXPECT_TRUE(view.SectionPartsQueue().empty()) << "the killing hit throws the rest to fall";
    ASSERT_TRUE(host_->RunUntil([&] { return view.FinalParts().empty(); }, 60 * 5))
        << "the level's failure plays the final throw";
    for (game::bowhold::SectionPart* part : parts)
        EXPECT_FALSE(part->rb->isKinematic) << part->GetGameObject().GetName();
    for (game::bowhold::AllyRangeUnit* archer : archers)
        EXPECT_FALSE(archer->animator->IsEnabled()) << "each archer went as a ragdoll";
}

}  // namespace
