/*
 * Shoots arrows at a unit or at the ground and checks the single sound heard when they stick.
 * Shoot creates the arrow at the bow, injects it and launches it, while Box supplies the target.
 * Physics then runs for some frames before the spy is asked what was played.
 */
#include "game/bowhold/sounds/ArrowSounds.h"

#include <gtest/gtest.h>

#include "GameSoundsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Template.h"
#include "game/bowhold/installer/Registration.h"
#include "game/bowhold/weapons/Arrow.h"
#include "gameplay/talvo/damage/AttackReceiver.h"

namespace {

using game::bowhold::GameSound;
using Strings = std::vector<std::string>;

/// The shipped arrows shot in a real physics world from (0, 5, 0), injected by the container of
/// the game's sounds.
class ArrowSoundsTest : public gamesoundtest::GameSoundsTest {
protected:
    ArrowSoundsTest() {
        game::bowhold::RegisterBattleComponents();
        Build();
        bow->GetTransform().SetPosition({0, 5, 0});
    }

    game::bowhold::Arrow& Shoot(const std::string& path, const engine::Vec3& direction) {
        engine::GameObject* root =
            engine::Resources::LoadTemplate(path)->Instantiate(world, &bow->GetTransform());
        // Injection comes before the arrow's first frame, and the shot after it, so the arrow
        // flies with its dependencies in place.
        container.InjectGameObject(*root);
        auto* arrow = root->GetComponent<game::bowhold::Arrow>();
        Frame();
        arrow->Shoot(direction, 30);
        return *arrow;
    }

    /// A solid box; with `takesHits` a target that receives attacks, as units do.
    engine::GameObject* Box(const engine::Vec3& position, const engine::Vec3& size,
                            bool takesHits) {
        engine::GameObject* object = world.CreateObject(takesHits ? "Unit" : "Ground");
        // Kept inactive until collider size and receiver are set, so the box becomes active
        // complete.
        object->SetActive(false);
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->size = size;
        if (takesHits)
            object->AddComponent<talvo::damage::AttackReceiver>();
        object->SetActive(true);
        return object;
    }

    engine::PhysicsWorld physics{engine};
    engine::GameObject* bow = world.CreateObject("Bow");
};

TEST_F(ArrowSoundsTest, AnArrowSoundsWhatItSticksIn) {
    struct Case {
        const char* arrow;
        bool intoAUnit;
        GameSound heard;
    };
    const Case cases[] = {
        {"Arrows/Default", true, GameSound::ArrowHit},
        {"Arrows/Default", false, GameSound::ArrowStuck},
        {"Arrows/Fire", true, GameSound::ArrowHit},
        {"Arrows/Ice", false, GameSound::ArrowStuck},
        {"Arrows/Firework", true, GameSound::Explosion},
        {"Arrows/Firework", false, GameSound::Explosion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.arrow << (c.intoAUnit ? " into a unit" : " into ground"));
        // The unit stands at the bow's height, 8 away, so a level shot meets it. The ground lies
        // at height 0; a shot along (1, -1, 0) drops 5 while travelling about 5, landing well
        // within the 30 wide slab.
        engine::GameObject* box =
            c.intoAUnit ? Box({8, 5, 0}, {0.5f, 4, 4}, true) : Box({8, 0, 0}, {30, 1, 10}, false);
        game::bowhold::Arrow& arrow =
            Shoot(c.arrow, c.intoAUnit ? engine::Vec3(1, 0, 0) : engine::Vec3(1, -1, 0));
        Frames(60);
        ASSERT_TRUE(arrow.IsStuck());
        // Comparing the whole list means an extra sound fails too: a firework must explode without
        // a hit or stuck sound beside it.
        EXPECT_EQ(spy->Take(), Strings{Heard(c.heard)});
        // The stuck arrow goes with what it stuck in.
        world.Destroy(box);
        Frames(60);
    }
}

}  // namespace
