/*
 * Checks the transform hierarchy: composing world poses from local ones, refreshing cached poses,
 * reparenting, sibling order and LookAt. Most tests build small trees in the fixture's world
 * through the Make helpers, change one transform and compare the results with hand-computed
 * values. Poses are compared with tolerances, while order and ownership are compared exactly. Many
 * expectations rest on one parent that is moved, turned 90 degrees and scaled, so that a mistake
 * in the order of those steps shows up in the numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "ManualEngine.h"

namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    // Measures the straight-line distance, not each axis by itself. A NaN in either vector makes
    // the comparison false, so it is reported as a failure.
    if (glm::length(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// q and -q are the same rotation.
::testing::AssertionResult SameRotation(const Quat& a, const Quat& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit accepts a difference of about half a degree.
    if (std::abs(glm::dot(a, b)) > 1.0f - 1e-5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ, dot " << glm::dot(a, b);
}

// Make returns a reference into an object that the world owns, so it must not be used after that
// object is destroyed. Leaving out the parent creates a root of the active scene.
class TransformTest : public enginetest::ManualEngineTest {
protected:
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        return world.CreateObject(name, parent)->GetTransform();
    }
    /// A parent at (1, 2, 3), turned 90° about +y, scaled 2.
    Transform& TurnedParent(Vec3 scale = Vec3(2.0f)) {
        Transform& parent = Make("parent");
        parent.SetLocalPosition({1, 2, 3});
        // This turn takes +z to +x and +x to -z, which is where the expected values of the tests
        // using this parent come from.
        parent.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), engine::kUp));
        parent.SetLocalScale(scale);
        return parent;
    }
    std::vector<std::string> Names(const std::vector<Transform*>& list) {
        std::vector<std::string> out;
        for (auto* t : list)
            out.push_back(t->GetGameObject().GetName());
        return out;
    }
    std::vector<std::string> ChildNames(const Transform& parent) {
        std::vector<Transform*> list;
        // The count bounds the loop because GetChild throws for an index past the end.
        for (size_t i = 0; i < parent.ChildCount(); ++i)
            list.push_back(parent.GetChild(i));
        return Names(list);
    }
};

TEST_F(TransformTest, ChildWorldPoseComposesItsParents) {
    Transform& parent = TurnedParent();
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({1, 0, 0});
    // +x turned 90° about +y is -z; scaled 2, then moved.
    EXPECT_TRUE(Near(child.Position(), {1, 2, 1}));
    EXPECT_TRUE(SameRotation(child.Rotation(), parent.Rotation()));
    EXPECT_TRUE(Near(child.LossyScale(), Vec3(2.0f)));
    EXPECT_TRUE(Near(child.Forward(), {1, 0, 0}));
    // The local offset (0, 1, 0) doubles to (0, 2, 0) under the inherited scale and is added to
    // the child's world position (1, 2, 1).
    EXPECT_TRUE(Near(child.TransformPoint({0, 1, 0}), {1, 4, 1}));
    EXPECT_TRUE(Near(child.InverseTransformPoint({1, 4, 1}), {0, 1, 0}));

    // The rightmost factor applies first: the child's offset, then the parent's scale, turn and
    // move. Swapping the scale and move factors would scale the parent's position as well.
    engine::Mat4 expected = glm::translate(engine::Mat4(1.0f), Vec3(1, 2, 3)) *
                            glm::mat4_cast(parent.LocalRotation()) *
                            glm::scale(engine::Mat4(1.0f), Vec3(2.0f)) *
                            glm::translate(engine::Mat4(1.0f), Vec3(1, 0, 0));
    // Matrices are indexed by column: 0 to 2 hold the turned and scaled axes, and 3 holds the
    // translation.
    for (int col = 0; col < 4; ++col) {
        EXPECT_TRUE(Near(Vec3(child.WorldMatrix()[col]), Vec3(expected[col]))) << col;
    }
}

// Reading the leaf's position between changes matters, because each change must then invalidate a
// world pose that was already computed, including one two levels below.
TEST_F(TransformTest, MovingAnAncestorMovesCachedDescendants) {
    Transform& root = Make("root");
    Transform& mid = Make("mid", &root);
    Transform& leaf = Make("leaf", &mid);
    leaf.SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Near(leaf.Position(), {0, 0, 1}));  // caches the whole chain
    root.SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(Near(leaf.Position(), {5, 0, 1}));
    mid.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), engine::kUp));
    // The turned mid sends the leaf's +z offset to +x, so 5 + 1 gives 6. The root scale of 3 below
    // stretches only that offset, not the root's own position, giving 5 + 3 = 8.
    EXPECT_TRUE(Near(leaf.Position(), {6, 0, 0}));
    root.SetLocalScale(Vec3(3.0f));
    EXPECT_TRUE(Near(leaf.Position(), {8, 0, 0}));
}

TEST_F(TransformTest, WorldSettersUnderATurnedScaledParent) {
    Transform& parent = TurnedParent();
    Transform& child = Make("child", &parent);
    // Relative to the parent the target is (3, 3, 3) away; undoing the turn and the scale makes
    // the local position (-1.5, 1.5, 1.5).
    child.SetPosition({4, 5, 6});
    EXPECT_TRUE(Near(child.Position(), {4, 5, 6}));
    Quat target = engine::EulerDeg({10, 20, 30});
    child.SetRotation(target);
    EXPECT_TRUE(SameRotation(child.Rotation(), target));
    // The step is taken along world axes: neither the child's own rotation nor the parent's scale
    // of 2 changes it.
    child.Translate({1, 0, 0});
    EXPECT_TRUE(Near(child.Position(), {5, 5, 6}));
}

TEST_F(TransformTest, ReparentKeepingTheWorldPose) {
    // The second scale differs per axis. All rotations here are quarter turns, so the child's axes
    // still line up with the parent's and no shear arises, which position, rotation and scale
    // could not express. For that scale, keeping the world matrix takes a local scale of (1/0.5,
    // 2/2, 3/4) = (2, 1, 0.75).
    for (Vec3 scale : {Vec3(2.0f), Vec3(2.0f, 4.0f, 0.5f)}) {
        Transform& parent = TurnedParent(scale);
        Transform& child = Make("child");
        child.SetLocalPosition({3, -1, 2});
        child.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), engine::kRight));
        child.SetLocalScale({1, 2, 3});
        Vec3 position = child.Position();
        Quat rotation = child.Rotation();
        Vec3 lossy = child.LossyScale();

        child.SetParent(&parent);
        EXPECT_EQ(child.GetParent(), &parent);
        EXPECT_TRUE(Near(child.Position(), position));
        EXPECT_TRUE(SameRotation(child.Rotation(), rotation));
        EXPECT_TRUE(Near(child.LossyScale(), lossy)) << "parent scale " << scale.x;

        // Without a parent, local and world values coincide, so the local ones are compared with
        // the world pose saved at the start.
        child.SetParent(nullptr);
        EXPECT_EQ(child.GetParent(), nullptr);
        EXPECT_TRUE(Near(child.LocalPosition(), position));
        EXPECT_TRUE(Near(child.LocalScale(), lossy));
    }
}

TEST_F(TransformTest, ReparentKeepingTheLocalPose) {
    Transform& parent = TurnedParent();
    Transform& child = Make("child");
    child.SetLocalPosition({1, 0, 0});
    // Passing false keeps the local numbers and lets the world pose change: the child jumps from
    // (1, 0, 0) to (1, 2, 1).
    child.SetParent(&parent, false);
    EXPECT_TRUE(Near(child.LocalPosition(), {1, 0, 0}));
    EXPECT_TRUE(Near(child.Position(), {1, 2, 1}));
    EXPECT_TRUE(Near(child.LocalScale(), Vec3(1.0f)));
}

// Either call would create a cycle, the second one of length one. The refusal must come before any
// link changes, so the old parents are checked afterwards. IsChildOf looks through the whole
// chain, not just the direct parent.
TEST_F(TransformTest, ParentingUnderItsOwnDescendantIsRefused) {
    Transform& root = Make("root");
    Transform& mid = Make("mid", &root);
    Transform& leaf = Make("leaf", &mid);
    EXPECT_THROW(root.SetParent(&leaf), std::logic_error);
    EXPECT_THROW(mid.SetParent(&mid), std::logic_error);
    EXPECT_EQ(root.GetParent(), nullptr);
    EXPECT_EQ(leaf.GetParent(), &mid);
    EXPECT_EQ(world.ObjectCount(), 3u);
    EXPECT_TRUE(leaf.IsChildOf(&root));
    EXPECT_FALSE(root.IsChildOf(&leaf));
}

TEST_F(TransformTest, UnparentingInsideADetachedTreeIsRefusedAndLosesNothing) {
    auto root = world.CreateDetached("root");
    engine::GameObject* child = world.CreateDetachedChild(*root, "child");
    // The handle reveals whether the refused call destroyed the child, and asserting on it comes
    // before the raw pointer is used again.
    engine::Handle<engine::GameObject> handle(child);
    EXPECT_THROW(child->GetTransform().SetParent(nullptr), std::logic_error);
    ASSERT_TRUE(handle.IsAlive());
    EXPECT_EQ(child->GetParent(), root.get());
    EXPECT_EQ(root->GetTransform().ChildCount(), 1u);
}

// The child's own flag is never touched; its state in the hierarchy follows the inactive parent
// and recovers once it is detached.
TEST_F(TransformTest, ReparentingUpdatesActiveState) {
    Transform& hidden = Make("hidden");
    hidden.GetGameObject().SetActive(false);
    Transform& child = Make("child");
    child.SetParent(&hidden);
    EXPECT_FALSE(child.GetGameObject().ActiveInHierarchy());
    child.SetParent(nullptr);
    EXPECT_TRUE(child.GetGameObject().ActiveInHierarchy());
}

TEST_F(TransformTest, SiblingOrder) {
    Transform& parent = Make("p");
    for (const char* name : {"a", "b", "c", "d"})
        Make(name, &parent);
    Transform& c = *parent.GetChild(2);
    EXPECT_EQ(c.GetSiblingIndex(), 2u);
    c.SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "a", "b", "d"}));
    // The index is the position in the final list: c leaves the front, and a, b, d then receive it
    // at place 2. Counting before the removal would give a, c, b, d.
    c.SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "b", "c", "d"}));
    parent.GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"b", "c", "d", "a"}));
    // An index beyond the end is clamped to the last place, unlike GetChild, which throws.
    parent.GetChild(1)->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_THROW(parent.GetChild(4), std::out_of_range);

    // Roots of a scene are siblings too.
    Transform& other = Make("other");
    EXPECT_EQ(other.GetSiblingIndex(), 1u);
    other.SetAsFirstSibling();
    EXPECT_EQ(parent.GetSiblingIndex(), 1u);
}

// Roots leave holes when destroyed or reparented; the order, the indices and the count stay
// those of the live roots through every squeeze.
TEST_F(TransformTest, RootOrderSurvivesRemovalsAndSqueezes) {
    engine::Scene& scene = *world.ActiveScene();
    std::vector<engine::GameObject*> roots;
    for (int i = 0; i < 8; ++i)
        roots.push_back(world.CreateObject("r" + std::to_string(i)));
    auto rootNames = [&] {
        std::vector<std::string> out;
        for (const auto& root : scene.Roots())
            out.push_back(root->GetName());
        return out;
    };
    world.Destroy(roots[1]);
    world.Destroy(roots[4]);
    // Destroyed objects are processed here, before the root list is checked.
    world.ProcessDestroys();
    roots[6]->GetTransform().SetParent(&roots[0]->GetTransform());
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"r0", "r2", "r3", "r5", "r7"}));
    EXPECT_EQ(scene.Roots().size(), 5u);
    // The index counts live roots only: r0, r2 and r3 come before r5, although it was created
    // sixth.
    EXPECT_EQ(roots[5]->GetTransform().GetSiblingIndex(), 3u);

    // Destroying r0 also takes r6, which was moved under it, so only r5 and r7 remain of the
    // eight.
    for (int i : {0, 2, 3})
        world.Destroy(roots[i]);
    world.ProcessDestroys();
    world.CreateObject("late");  // more holes than roots: this add squeezes them out
    // r6 died with its parent, so the stored pointer is cleared rather than left dangling.
    roots[6] = nullptr;
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"r5", "r7", "late"}));
    roots[7]->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"r7", "r5", "late"}));
    EXPECT_EQ(world.Find("late")->GetTransform().GetSiblingIndex(), 2u);
    world.Destroy(world.Find("late"));
    world.ProcessDestroys();
    // The last root was just removed, so back() must reach the last live one, r5, and not the
    // place that "late" gave up.
    EXPECT_EQ(scene.Roots().back(), roots[5]);
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
    struct Case {
        Vec3 from;
        Vec3 target;
    };
    // The targets cover straight ahead, a raised direction, one pointing backwards, and straight
    // up and down, where the direction is parallel to the up axis and a cross product of the two
    // would vanish.
    for (const Case& c :
         {Case{{0, 0, 0}, {0, 0, 5}}, Case{{1, 1, 1}, {4, 5, 1}}, Case{{0, 0, 0}, {-1, 0, -1}},
          Case{{0, 0, 0}, {0, 10, 0}}, Case{{2, 0, 0}, {2, -3, 0}}}) {
        Transform& t = Make("looker");
        t.SetPosition(c.from);
        t.LookAt(c.target);
        Vec3 expected = glm::normalize(c.target - c.from);
        EXPECT_TRUE(Near(t.Forward(), expected));
        EXPECT_NEAR(glm::dot(t.Right(), t.Forward()), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(t.Up()), 1.0f, 1e-5f);
        // The second case has direction (0.6, 0.8, 0) and is still checked for roll. When forward
        // is vertical, up lies flat, so requiring a positive up.y would make no sense there.
        if (std::abs(expected.y) < 0.9f) {
            EXPECT_NEAR(t.Right().y, 0.0f, 1e-5f);  // no roll: right stays level
            EXPECT_GT(t.Up().y, 0.0f);
        }
    }
}

// Looking at its own position gives a zero-length direction, which cannot be normalized, so the
// rotation must stay as it was.
TEST_F(TransformTest, LookAtItsOwnPositionKeepsTheRotation) {
    Transform& t = Make("t");
    Quat turned = engine::EulerDeg({0, 45, 0});
    t.SetRotation(turned);
    t.LookAt(t.Position());
    EXPECT_TRUE(SameRotation(t.Rotation(), turned));
}

// The parent faces world +x, so for the child to face world +z its local rotation has to cancel
// the parent's turn.
TEST_F(TransformTest, LookAtUnderATurnedParentUsesWorldSpace) {
    Transform& parent = TurnedParent();
    Transform& child = Make("child", &parent);
    child.LookAt(child.Position() + Vec3(0, 0, 1));
    EXPECT_TRUE(Near(child.Forward(), {0, 0, 1}));
}

}  // namespace
