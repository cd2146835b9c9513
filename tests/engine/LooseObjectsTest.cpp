/*
 * Checks where `ReleaseFromOwner` puts an object that leaves its parent, and what its life depends
 * on afterwards. The test builds a chain of four objects for each case, releases the deepest one,
 * and compares its new parent and world position. It then destroys the old parent and the top of
 * the chain in turn, running a frame after each.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LooseObjects.h"
#include "engine/core/Transform.h"
#include "tests/engine/ExpectNear.h"
#include "tests/engine/ManualEngine.h"

namespace {

// area (holder) > castle > bow > arrow, and a second holder deeper, at the castle.
class LooseObjectsTest : public enginetest::ManualEngineTest {
protected:
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent,
                             bool holder = false) {
        engine::GameObject* o =
            world.CreateObject(name, parent == nullptr ? nullptr : &parent->GetTransform());
        // The offset is not zero, so that a release keeping the local position would show: with no
        // rotation or scale set, the arrow is at (4, 8, 12), but the same offset directly under
        // the area would give (2, 4, 6).
        o->GetTransform().SetLocalPosition(engine::Vec3(1.0f, 2.0f, 3.0f));
        if (holder)
            o->AddComponent<engine::LooseObjectsHolder>();
        return o;
    }
};

TEST_F(LooseObjectsTest, APartGoesUnderTheNearestHolderKeepingItsPlaceAndDiesWithIt) {
    struct Case {
        const char* name;
        bool areaHolds;
        bool castleHolds;
        const char* expectedParent;  // empty: the scene's root
    };
    const Case cases[] = {
        {"no holder: the scene's root, as before", false, false, ""},
        {"the area holds", true, false, "area"},
        {"the nearest holder wins", true, true, "castle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* area = Make("area", nullptr, c.areaHolds);
        engine::GameObject* castle = Make("castle", area, c.castleHolds);
        engine::GameObject* bow = Make("bow", castle);
        engine::GameObject* arrow = Make("arrow", bow);
        const engine::Vec3 before = arrow->GetTransform().Position();
        engine::Handle<engine::GameObject> arrowHandle(arrow);

        engine::ReleaseFromOwner(arrow->GetTransform());

        engine::Transform* parent = arrow->GetTransform().GetParent();
        EXPECT_EQ(parent == nullptr ? std::string() : parent->GetGameObject().GetName(),
                  c.expectedParent);
        enginetest::ExpectNear(arrow->GetTransform().Position(), before);
        // Losing the bow no longer takes the arrow; losing its holder does.
        world.Destroy(bow);
        Frame();
        EXPECT_TRUE(arrowHandle.IsAlive());
        world.Destroy(area);
        Frame();
        EXPECT_EQ(arrowHandle.IsAlive(), c.expectedParent[0] == '\0');
        // The cases share one world, so an arrow that outlived the area is removed before the next
        // case builds its own.
        if (arrowHandle.IsAlive())
            world.Destroy(arrow);
        Frame();
    }
}

}  // namespace
