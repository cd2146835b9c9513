/*
 * Checks what a hit does to whatever receives it: arrows flown through the physics world into
 * boxes that record their attacks, and a shield that loses pieces. The arrow tests write their
 * templates in the fixture, shoot from the bow and step frames until the flight is over, then read
 * the recorded damages and the count of stuck arrows. The shield tests skip the flight and hand
 * attacks straight to the receiver, then look at which pieces hang free and what availability was
 * announced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeaponsFixture.h"
#include "engine/core/World.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/IExplosionProof.h"
#include "game/bowhold/weapons/Shield.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/IAffectTarget.h"

namespace {

using engine::Vec3;
using game::bowhold::Arrow;
using game::bowhold::Shield;
using talvo::damage::AttackReceiver;

/// Marks an obstacle, as an obstacle's defence does.
class ExplosionProofMarker : public engine::Component, public game::bowhold::IExplosionProof {};

/// Notes the instant hits it takes; available from its first frame, as units are.
class Target : public engine::Component, public talvo::damage::IAffectTarget {
public:
    engine::Event<bool>& OnAvailabilityChanged() override { return availability; }
    bool IsAffectable() const override { return true; }
    // Kept in order of arrival, so an arrow's own hit can be told from the explosion that follows
    // it.
    void InitialAffectWith(const talvo::damage::InitialAttack& attack) override {
        hits.push_back(attack);
    }
    void SingleAffectWith(const talvo::damage::PostAttack&) override {}
    void Start() override { availability.Invoke(true); }

    std::vector<int32_t> Damages() const {
        std::vector<int32_t> out;
        for (const auto& hit : hits)
            out.push_back(hit.Damage);
        return out;
    }

    engine::Event<bool> availability;
    std::vector<talvo::damage::InitialAttack> hits;
};

class ArrowHitTest : public weaponstest::ArrowWorldTest {
protected:
    // The explosion deals 7 and the arrow itself 20, so the recorded damages tell which of the two
    // struck.
    ArrowHitTest() {
        WriteArrow("Arrows/Plain", "Default");
        WriteArrow("Arrows/Firework", "Firework",
                   R"(, {"type": "Exploder", "id": "exploder", "fields": {
                          "explosionRadius": 2, "attackSetup": {"initialDamage": 7}}},
                        {"type": "ArrowExploder", "fields": {"arrow": {"ref": "root"},
                          "arrowModel": {"ref": "model"}, "exploder": {"ref": "exploder"}}})",
                   R"(, {"name": "Model", "id": "model"})");
    }

    /// A solid box that takes damage: a unit (or, with `obstacle`, a mine).
    Target* Unit(const Vec3& position, const Vec3& size, bool obstacle = false) {
        engine::BoxCollider* box = Wall(position, size, obstacle ? "Mine" : "Unit");
        engine::GameObject& object = box->GetGameObject();
        // Switched off while the components are added, so they come alive together, with the
        // target and any marker already beside the receiver.
        object.SetActive(false);
        auto* target = object.AddComponent<Target>();
        object.AddComponent<AttackReceiver>();
        if (obstacle)
            object.AddComponent<ExplosionProofMarker>();
        object.SetActive(true);
        return target;
    }
};

TEST_F(ArrowHitTest, FirstContactHandsOneAttackAtTheBodyAlongItsVelocity) {
    Target* unit = Unit({10, 5, 0}, {0.5f, 2, 2});
    Arrow& arrow = MakeArrow("Arrows/Plain");
    Frame();
    arrow.Shoot({1, 0, 0}, 40);
    Frames(30);
    ASSERT_EQ(unit->Damages(), std::vector<int32_t>{20});
    const auto& hit = unit->hits.front();
    // The box's near face is at 9.75, and an arrow touching it with its nose has its centre 0.4 m
    // further back, at 9.35. The tolerance allows for one physics step, 0.8 m at 40 m/s.
    EXPECT_NEAR(hit.Point.x, 10 - 0.25f - 0.4f, 0.9f);
    // The direction is the velocity as it was, not normalised.
    EXPECT_NEAR(hit.Direction.x, 40.0f, 0.5f);
    // The shot was level, so a downward part can only come from gravity during the flight.
    EXPECT_LT(hit.Direction.y, 0.0f);
    EXPECT_EQ(stuck, 1);
    EXPECT_EQ(arrow.GetTransform().GetParent(), &unit->GetTransform());
}

TEST_F(ArrowHitTest, FireworkHitsTheUnitTwiceAndSparesObstacles) {
    Target* unit = Unit({10, 5, 0}, {0.5f, 2, 2});
    // Its near side is 1.35 m from the line of flight, within the explosion's 2 m, so the marker
    // has to spare it and not the distance.
    Target* mine = Unit({10.5f, 5, 1.6f}, {0.5f, 0.5f, 0.5f}, true);
    Wall({10, 5, -1.6f}, {0.5f, 0.5f, 0.5f}, "Rock");
    Arrow& arrow = MakeArrow("Arrows/Firework");
    engine::Transform* model = arrow.GetTransform().Find("Model");
    Frame();
    arrow.Shoot({1, 0, 0}, 40);
    Frames(30);
    EXPECT_EQ(stuck, 1);
    EXPECT_EQ(unit->Damages(), (std::vector<int32_t>{20, 7}));
    EXPECT_TRUE(mine->hits.empty());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->GetGameObject().ActiveSelf());
}

TEST_F(ArrowHitTest, ArrowsStuckBeforeAddNoExplosionHits) {
    Target* unit = Unit({10, 5, 0}, {0.5f, 2, 2});
    // Both arrows strike the 2 m wide box to either side of its middle and become its children,
    // their colliders close to where the firework lands. The explosion must still count the unit
    // once, giving one 7 and not one for each collider under it.
    for (float z : {-0.4f, 0.4f}) {
        bow->GetTransform().SetPosition({0, 5, z});
        Arrow& plain = MakeArrow("Arrows/Plain");
        Frame();
        plain.Shoot({1, 0, 0}, 40);
        Frames(30);
    }
    bow->GetTransform().SetPosition({0, 5, 0});
    Arrow& firework = MakeArrow("Arrows/Firework");
    Frame();
    firework.Shoot({1, 0, 0}, 40);
    Frames(30);
    EXPECT_EQ(stuck, 3);
    EXPECT_EQ(unit->Damages(), (std::vector<int32_t>{20, 20, 20, 7}));
}

/// A shield of `count` pieces, the first one the main piece; `listRoot` puts it in `parts`.
class ShieldTest : public weaponstest::ArrowWorldTest {
protected:
    // Without `listRoot` the main piece is only the `rootBody`, so a count of 4 leaves 3 entries
    // in `parts`. Bodies are kinematic so that the pieces hang in place until a hit frees them.
    Shield* MakeShield(int count, bool listRoot) {
        engine::GameObject* object = world.CreateObject("Shield");
        object->SetActive(false);
        shield = object->AddComponent<Shield>();
        receiver = object->AddComponent<AttackReceiver>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* piece =
                world.CreateObject("Piece" + std::to_string(i), &object->GetTransform());
            piece->GetTransform().SetLocalPosition({0, 0.3f * float(i), 0});
            auto* body = piece->AddComponent<engine::Rigidbody>();
            body->isKinematic = true;
            piece->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.25f, 0.1f};
            if (i == 0)
                shield->rootBody = body;
            if (i > 0 || listRoot)
                shield->parts.push_back(body);
        }
        object->SetActive(true);
        // Subscribed after activation, so `notices` holds only what is announced from then on.
        availability = shield->OnAvailabilityChanged().Subscribe(
            [this](bool available) { notices.push_back(available); });
        return shield;
    }

    void Hit() {
        talvo::damage::AttackSetup setup;
        receiver->TryReceiveAttack(setup.CreateAttack({0, 0, 0}, {1, 0, 0}));
    }

    // Both signs are needed: a piece without a parent that is still kinematic would hang in the
    // air.
    static bool Detached(engine::Rigidbody& body) {
        return body.GetTransform().GetParent() == nullptr && !body.isKinematic;
    }

    Shield* shield = nullptr;
    AttackReceiver* receiver = nullptr;
    engine::Subscription availability;
    std::vector<bool> notices;
};

TEST_F(ShieldTest, EachHitDropsOnePieceUntilNoneIsLeft) {
    MakeShield(4, false);
    Frame();
    EXPECT_FALSE(receiver->IsActive());
    // A copy, because `parts` shrinks with each hit and the dropped pieces are still examined
    // afterwards.
    std::vector<engine::Handle<engine::Rigidbody>> pieces = shield->parts;
    Hit();
    Hit();
    ASSERT_EQ(shield->parts.size(), 1u);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(shield->IsAffectable());
    int detached = 0;
    for (auto& piece : pieces)
        detached += Detached(*piece) ? 1 : 0;
    EXPECT_EQ(detached, 2);
    EXPECT_FALSE(Detached(*shield->parts.front()));

    Hit();
    // The third hit takes the last listed piece and announces the loss once; the fourth finds
    // nothing to drop and must not announce it again.
    EXPECT_EQ(notices, std::vector<bool>{false});
    EXPECT_FALSE(shield->IsAffectable());
    Hit();
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_FALSE(Detached(*shield->rootBody));
    // A detached piece falls under physics.
    float height = pieces.front()->GetTransform().Position().y;
    Frames(10);
    EXPECT_LT(pieces.front()->GetTransform().Position().y, height);
}

// Here the main piece is among those a hit can pick at random, and the seeds vary when that
// happens. If the third hit picks it, `parts` goes from 4 to 3, to 2, then straight to 0.
TEST_F(ShieldTest, HitOnTheMainPieceDropsEveryPieceAtOnce) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine.GetRandom().Seed(seed);
        // The list belongs to the fixture and would otherwise carry over the notice of the
        // previous seed's shield.
        notices.clear();
        MakeShield(4, true);
        std::vector<engine::Handle<engine::Rigidbody>> pieces = shield->parts;
        // Until the main piece is picked, every hit takes exactly one piece.
        size_t before = shield->parts.size();
        while (!shield->parts.empty() && !Detached(*shield->rootBody)) {
            Hit();
            // This hit emptied `parts` at once, so the check for a single lost piece below does
            // not apply to it.
            if (Detached(*shield->rootBody))
                break;
            ASSERT_EQ(shield->parts.size(), --before);
            EXPECT_TRUE(notices.empty());
        }
        EXPECT_TRUE(shield->parts.empty());
        for (auto& piece : pieces)
            EXPECT_TRUE(Detached(*piece));
        EXPECT_EQ(notices, std::vector<bool>{false});
    }
}

}  // namespace
