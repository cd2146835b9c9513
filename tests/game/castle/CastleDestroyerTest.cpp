/*
 * Damages a prop in steps and checks which of its fixed pieces come loose and how fast they then
 * move. The fixture sets up the prop with its damage handler and destroyer, plus three frozen
 * pieces, in a world that is stepped by hand. It records the pieces in creation order, so an index
 * in the checks matches the same entry of the destroyer's list. Damage marks and unfreezes a piece
 * within the call itself, while its velocity is read one frame later.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/bowhold/castle/CastleDestroyer.h"
#include "game/bowhold/castle/CastlePart.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace {

using game::bowhold::CastlePart;

/// A prop of 100 health at the origin with three pieces held in place: one at +x breaking at
/// 75 %, one at +y at 50 %, and one at the prop's own centre at 30 %.
class CastleDestroyerTest : public enginetest::ManualEngineTest {
protected:
    CastleDestroyerTest() {
        engine::GameObject* prop = world.CreateObject("Prop");
        health = prop->AddComponent<talvo::damage::DamageHandler>();
        destroyer = prop->AddComponent<game::bowhold::CastleDestroyer>();
        destroyer->damageHandler = health;
        // The elements of a braced list are evaluated left to right, so `pieces` fills in the same
        // order as the thresholds 0.75, 0.5 and 0.3.
        destroyer->partsToDestroy = {{Piece(*prop, {1, 0, 0}), 0.75f},
                                     {Piece(*prop, {0, 2, 0}), 0.5f},
                                     {Piece(*prop, {0, 0, 0}), 0.3f}};
        Frame();
    }

    CastlePart* Piece(engine::GameObject& prop, const engine::Vec3& at) {
        engine::GameObject* piece = world.CreateObject("Piece", &prop.GetTransform());
        piece->GetTransform().SetLocalPosition(at);
        auto* body = piece->AddComponent<engine::Rigidbody>();
        // Without gravity a released piece carries the push alone; falling would add to the speeds
        // compared with 10 and 0.
        body->useGravity = false;
        body->constraints = engine::RigidbodyConstraints::FreezeAll;
        // Boxes of 0.2 whose centres lie at least 1 apart leave 0.8 between them, so no contact
        // disturbs the speeds.
        piece->AddComponent<engine::BoxCollider>()->size = engine::Vec3(0.2f);
        auto* part = piece->AddComponent<CastlePart>();
        pieces.push_back(part);
        return part;
    }

    std::vector<bool> Destroyed() const {
        std::vector<bool> out;
        for (CastlePart* part : pieces)
            out.push_back(part->IsDestroyed);
        return out;
    }

    engine::PhysicsWorld physics{engine};
    talvo::damage::DamageHandler* health = nullptr;
    game::bowhold::CastleDestroyer* destroyer = nullptr;
    std::vector<CastlePart*> pieces;
};

TEST_F(CastleDestroyerTest, EachDamageEventPushesOnePieceWhoseThresholdTheHealthReached) {
    health->HandleDamage(60);  // 100 % to 40 % crosses 75 % and 50 %
    EXPECT_EQ(Destroyed(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(pieces[0]->rb->constraints, engine::RigidbodyConstraints::None);
    EXPECT_EQ(pieces[1]->rb->constraints, engine::RigidbodyConstraints::FreezeAll);
    // The push shows as velocity after this step; the second piece is still frozen and must show
    // none.
    Frame();
    const engine::Vec3 first = pieces[0]->rb->Velocity();
    EXPECT_NEAR(first.x, 10.0f, 1e-3f) << "away from the prop, 10 N·s on 1 kg";
    EXPECT_NEAR(glm::length(first), 10.0f, 1e-3f);
    EXPECT_NEAR(glm::length(pieces[1]->rb->Velocity()), 0.0f, 1e-6f);

    health->HandleDamage(1);  // 39 %: the 50 % piece, which the big hit passed
    EXPECT_EQ(Destroyed(), (std::vector<bool>{true, true, false}));
    Frame();
    EXPECT_NEAR(pieces[1]->rb->Velocity().y, 10.0f, 1e-3f);

    health->HandleDamage(1);  // 38 %: no threshold left above the health
    EXPECT_EQ(Destroyed(), (std::vector<bool>{true, true, false}));
}

TEST_F(CastleDestroyerTest, APieceAtTheCentreIsReleasedWithoutAPush) {
    // 100 - 70 = 30 reaches all three thresholds at once, but one event releases one piece, so two
    // hits of 1 follow to give the last piece its turn.
    health->HandleDamage(70);
    health->HandleDamage(1);
    health->HandleDamage(1);
    EXPECT_EQ(Destroyed(), (std::vector<bool>{true, true, true}));
    Frame();
    EXPECT_EQ(pieces[2]->rb->constraints, engine::RigidbodyConstraints::None);
    EXPECT_NEAR(glm::length(pieces[2]->rb->Velocity()), 0.0f, 1e-6f);
}

}  // namespace
