/*
 * Steps the UI faders frame by frame and checks where an object stands, how large and opaque it
 * is, and when the finish callback runs. MakeFader creates a configured fader, a Finished counter
 * supplies the callback, and frame counts on either side of the duration pin down the moment of
 * completion. Slides and the bump animate the object itself, while the clouds fader hides it
 * behind a separate scene object. Interrupted and destroyed faders must drop their callbacks.
 */
#include "framework/corvane/ui/Faders.h"

#include <gtest/gtest.h>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using corvane::ui::BottomUpFader;
using corvane::ui::BumpCrossFader;
using corvane::ui::CloudsFader;
using corvane::ui::CloudsTransition;
using corvane::ui::RightLeftFader;
using corvane::ui::SlideFader;
using corvane::ui::UiFader;

class FadersTest : public enginetest::ManualEngineTest {
protected:
    /// A new object at local (10, 20, 0) holding a T set up by `setUp` before its Awake.
    template <typename T, typename SetUp>
    T& MakeFader(SetUp&& setUp) {
        engine::GameObject* object = world.CreateObject("Faded");
        // Holds Awake back until the object is activated again, when `setUp` has already written
        // the fields.
        object->SetActive(false);
        object->GetTransform().SetLocalPosition({10.0f, 20.0f, 0.0f});
        T* fader = object->AddComponent<T>();
        setUp(*fader);
        object->SetActive(true);
        return *fader;
    }
    template <typename T>
    T& MakeFader() {
        return MakeFader<T>([](T&) {});
    }

    /// Counts the calls of the callback it hands out.
    struct Finished {
        int calls = 0;
        std::function<void()> Callback() {
            // The callback keeps the counter's address, so a Finished has to stay in place and
            // outlive the fade it was given to.
            return [this] { ++calls; };
        }
    };
};

TEST_F(FadersTest, SlidesComeFromDeltaAwayAndAreBackWhereTheyStoodAfterEitherFade) {
    struct Case {
        const char* name;
        bool vertical;
        bool invert;
        float startOffset;
    };
    const Case cases[] = {
        {"bottom-up comes from below", true, false, -50.0f},
        {"bottom-up inverted comes from above", true, true, 50.0f},
        {"right-left comes from the left", false, false, -50.0f},
        {"right-left inverted comes from the right", false, true, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto setUp = [&](SlideFader& f) {
            f.delta = 50;
            f.invert = c.invert;
            f.duration = 0.2f;
        };
        // The two faders are different types, so both are cast to their base to give the
        // conditional one common type.
        SlideFader& fader = c.vertical ? static_cast<SlideFader&>(MakeFader<BottomUpFader>(setUp))
                                       : static_cast<SlideFader&>(MakeFader<RightLeftFader>(setUp));
        engine::Transform& t = fader.GetTransform();
        const engine::Vec3 rest = t.LocalPosition();
        // Index 1 is y and index 0 is x, which makes `1 - axis` the direction that must not move.
        const int axis = c.vertical ? 1 : 0;
        Finished in, out;

        fader.FadeIn(in.Callback());
        // The jump to the starting offset happens inside FadeIn, before any frame has run, so the
        // object is not drawn at rest first.
        EXPECT_FLOAT_EQ(t.LocalPosition()[axis], rest[axis] + c.startOffset);
        EXPECT_FLOAT_EQ(t.LocalPosition()[1 - axis], rest[1 - axis]);
        // At 0.02 seconds a frame the 0.2 second slide takes 10 frames: 5 is halfway, and 6 more
        // go one past the end.
        Frames(5);
        EXPECT_EQ(in.calls, 0);
        Frames(6);
        EXPECT_EQ(in.calls, 1);
        EXPECT_EQ(t.LocalPosition(), rest);

        fader.FadeOut(out.Callback());
        Frames(5);
        EXPECT_EQ(out.calls, 0);
        EXPECT_NE(t.LocalPosition(), rest);
        Frames(6);
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(t.LocalPosition(), rest) << "put back for the next showing";
        world.Destroy(&fader.GetGameObject());
    }
}

TEST_F(FadersTest, AFadeStartedDuringAnotherStartsFromTheRestingPlace) {
    BottomUpFader& fader = MakeFader<BottomUpFader>([](SlideFader& f) { f.delta = 50; });
    // Taken before any fade. The second fade begins with the object partway through its slide, and
    // it must still finish here and not at the position where it interrupted the first.
    const engine::Vec3 rest = fader.GetTransform().LocalPosition();
    Finished in, out;
    fader.FadeIn(in.Callback());
    Frames(3);
    fader.FadeOut(out.Callback());
    Frames(15);
    EXPECT_EQ(in.calls, 0) << "cut short";
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(fader.GetTransform().LocalPosition(), rest);
}

TEST_F(FadersTest, BumpCrossOvershootsThenSettlesAndFadesItsOwnGroup) {
    BumpCrossFader& fader = MakeFader<BumpCrossFader>();
    auto* group = fader.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "added on creation";
    EXPECT_EQ(fader.cg.Get(), group);
    engine::Transform& t = fader.GetTransform();
    Finished in, out;

    fader.FadeIn(in.Callback());
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    float largest = 0.0f;
    // The overshoot lasts just a few frames, so the scale is sampled after each one and the peak
    // kept.
    for (int i = 0; i < 12; ++i) {
        Frame();
        largest = std::max(largest, t.LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "out-back overshoots";
    EXPECT_EQ(in.calls, 1);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    fader.FadeOut(out.Callback());
    Frames(10);
    EXPECT_EQ(out.calls, 1);
    // Fading out shrinks to 0.9, not to the 0.8 where fading in starts, and the scale is left
    // there. The next FadeIn sets its own starting scale.
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(FadersTest, BumpCrossKeepsAGroupTheObjectHas) {
    engine::GameObject* object = world.CreateObject("Faded");
    // Added before the fader, which looks for a group when it is created and adds one only if
    // there is none.
    auto* own = object->AddComponent<engine::CanvasGroup>();
    auto* fader = object->AddComponent<BumpCrossFader>();
    EXPECT_EQ(fader->cg.Get(), own);
    EXPECT_EQ(object->GetComponents<engine::CanvasGroup>().size(), 1u);
}

TEST_F(FadersTest, NoCallbackRunsForAnObjectDestroyedBeforeOrDuringItsFade) {
    struct Case {
        const char* name;
        bool destroyFirst;
    };
    const Case cases[] = {{"fade-out asked of a destroyed object", true},
                          {"object destroyed mid-fade", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UiFader*> faders = {
            &MakeFader<BumpCrossFader>(),
            &MakeFader<BottomUpFader>([](SlideFader& f) { f.delta = 30; })};
        for (UiFader* fader : faders) {
            Finished out;
            if (c.destroyFirst)
                world.Destroy(&fader->GetGameObject());
            fader->FadeOut(out.Callback());
            if (!c.destroyFirst) {
                Frames(2);
                world.Destroy(&fader->GetGameObject());
            }
            // Long enough for a surviving fade to finish and call back, so a count of 0 means it
            // was really dropped.
            Frames(20);
            EXPECT_EQ(out.calls, 0);
        }
        // Destroying the object must also end its tweens; one left running would go on animating
        // something that is gone.
        EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    }
}

TEST_F(FadersTest, CloudsCoverTheWindowForTheirDurationOrAreSkippedWhenAbsent) {
    // Created while the scene has no clouds. With nothing to wait for, both fades call back at
    // once, without a single frame.
    CloudsFader& bare = MakeFader<CloudsFader>();
    Finished bareIn, bareOut;
    bare.FadeIn(bareIn.Callback());
    bare.FadeOut(bareOut.Callback());
    EXPECT_EQ(bareIn.calls, 1);
    EXPECT_EQ(bareOut.calls, 1);

    // Has to exist before the next fader is made, since the fader searches the scene for it at
    // creation.
    auto* cloudCover = world.CreateObject("Clouds")->AddComponent<CloudsTransition>();
    CloudsFader& covered = MakeFader<CloudsFader>([](CloudsFader& f) { f.duration = 0.5f; });
    ASSERT_EQ(covered.clouds.Get(), cloudCover) << "found in the scene on creation";
    Finished in, out;
    covered.FadeIn(in.Callback());
    EXPECT_FALSE(covered.GetGameObject().ActiveSelf()) << "hidden under the clouds";
    EXPECT_TRUE(cloudCover->IsShown());
    // Half a second is 25 frames: after 20 the clouds still cover, and after 26 the fade is over.
    // The wait goes on although the faded object is inactive meanwhile.
    Frames(20);
    EXPECT_EQ(in.calls, 0);
    Frames(6);
    EXPECT_EQ(in.calls, 1);
    EXPECT_TRUE(covered.GetGameObject().ActiveSelf());
    EXPECT_FALSE(cloudCover->IsShown());

    covered.FadeOut(out.Callback());
    EXPECT_TRUE(cloudCover->IsShown());
    Frames(26);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(cloudCover->IsShown());

    // `out` already stands at 1 from the fade before, so it must not reach 2. The clouds are a
    // separate object, so they have to be hidden explicitly when the fader is destroyed.
    covered.FadeOut(out.Callback());
    world.Destroy(&covered.GetGameObject());
    Frames(30);
    EXPECT_EQ(out.calls, 1) << "destroyed while covered";
    EXPECT_FALSE(cloudCover->IsShown()) << "the clouds went with it";
}

}  // namespace
