/*
 * Steps a test engine by hand, frame by frame, and checks three things: the order of component
 * callbacks, component and object lookup, and the arithmetic of game time and fixed steps. For the
 * callbacks, probe components write a line to a shared journal, and a test compares the lines
 * taken from it with an exact list. Taking the lines also empties the journal, so tests take once
 * after their set-up to drop lines they don't want to compare. Actions hung on a probe let a test
 * create, destroy or throw from the middle of a callback. The lookup tests share one small object
 * tree with an inactive branch, and the time tests count steps for chosen frame lengths.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ManualEngine.h"

namespace {

using enginetest::Journal;
using Lines = std::vector<std::string>;

/// Notes "<tag>.<Callback>" for every lifecycle call, then runs the action set for it.
struct Probe : engine::Component {
    // The journal is borrowed, not owned, so it has to live as long as the probe may still get
    // callbacks.
    Probe(Journal& journal, std::string tag) : journal(&journal), tag(std::move(tag)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Writes the line before it runs the action. Lines caused by the action therefore follow this
    // one, and the line is there even if the action throws.
    void Note(const std::string& callback) {
        journal->Note(tag + "." + callback);
        // Uses find rather than operator[], which would insert an empty function for a callback
        // without an action, and calling that would throw.
        if (auto it = actions.find(callback); it != actions.end())
            it->second();
    }

    Journal* journal;
    std::string tag;
    // Keyed by the bare callback name without the tag, such as "Update". An action stays set and
    // runs again on every later call until a test removes it.
    std::map<std::string, std::function<void()>> actions;
};

struct Marker : engine::Component {
    explicit Marker(int id) : id(id) {}
    // The fixture numbers its markers from 1, which leaves 0 free to mean "none found" in IdOf.
    int id;
};
struct Other : engine::Component {};
/// A probe whose type asks to update before all others.
struct FirstProbe : Probe {
    using Probe::Probe;
    static constexpr bool kUpdatesFirst = true;
};

class LifecycleTest : public enginetest::ManualEngineTest {
protected:
    // The object is live at once, so Awake and OnEnable have already run when this returns.
    // Actions set on the returned probe can only catch later callbacks; a test that needs one in
    // Awake must build the probe itself first.
    Probe* Spawn(const std::string& tag, engine::GameObject* parent = nullptr) {
        engine::Transform* under = parent != nullptr ? &parent->GetTransform() : nullptr;
        return world.CreateObject(tag, under)->AddComponent<Probe>(journal, tag);
    }
    Lines Take() { return journal.Take(); }

    Journal journal;
};

TEST_F(LifecycleTest, CallbacksRunInLifecycleOrder) {
    // With no frame run yet, only Awake and OnEnable are expected. Start waits for the first frame
    // and comes before that frame's FixedUpdate; the second frame has no Start.
    Spawn("a");
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ATypeThatUpdatesFirstRunsBeforeOthersInEveryPassAndKeepsItAfterReenabling) {
    Spawn("a");
    // Created between a and b, so plain creation order would give a, first, b. Spawn makes only
    // plain probes, hence the direct AddComponent.
    auto* first = world.CreateObject("first")->AddComponent<FirstProbe>(journal, "first");
    Spawn("b");
    Frame();
    Take();
    Frame();
    EXPECT_EQ(Take(),
              (Lines{"first.FixedUpdate", "a.FixedUpdate", "b.FixedUpdate", "first.Update",
                     "a.Update", "b.Update", "first.LateUpdate", "a.LateUpdate", "b.LateUpdate"}));
    // Turning it off and on again could put it at the end of the update order; the same expected
    // list as before shows that it returns to the front.
    first->SetEnabled(false);
    first->SetEnabled(true);
    Take();
    Frame();
    EXPECT_EQ(Take(),
              (Lines{"first.FixedUpdate", "a.FixedUpdate", "b.FixedUpdate", "first.Update",
                     "a.Update", "b.Update", "first.LateUpdate", "a.LateUpdate", "b.LateUpdate"}));
}

// A new object gets Awake and OnEnable at once, inside a's Update, but no LateUpdate in that
// frame. Its Start opens the next frame, ahead of every FixedUpdate.
TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsInTheNextFrame) {
    Probe* a = Spawn("a");
    Frame();
    Take();
    bool spawned = false;
    a->actions["Update"] = [&] {
        // The action runs in each frame, so the flag limits it to one spawn. Without it the second
        // frame would create another b and break the expected list.
        if (!std::exchange(spawned, true))
            Spawn("b");
    };
    Frame();
    EXPECT_EQ(Take(),
              (Lines{"a.FixedUpdate", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                             "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringFixedUpdateWaitsForItsStart) {
    Probe* a = Spawn("a");
    Frame();
    Take();
    bool spawned = false;
    a->actions["FixedUpdate"] = [&] {
        if (!std::exchange(spawned, true))
            Spawn("b");
    };
    // 0.04 s makes two fixed steps of 0.02 s. The first creates b, and the second must pass b over
    // because its Start has not run yet.
    Frame(0.04);
    EXPECT_EQ(Take(), (Lines{"a.FixedUpdate", "b.Awake", "b.OnEnable", "a.FixedUpdate", "a.Update",
                             "a.LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                             "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectDestroyedDuringUpdateGetsNoFurtherCallbacks) {
    Probe* a = Spawn("a");
    Probe* b = Spawn("b");
    Probe* c = Spawn("c");
    // Handles can be asked whether their target still exists. The raw pointers a and b dangle once
    // the frame has ended and must not be used after it.
    engine::Handle<engine::GameObject> aObject(&a->GetGameObject());
    engine::Handle<engine::Component> bProbe(b);
    Frame();
    Take();
    // b is destroyed before its turn in the same pass, so the expected list has no b.Update. a is
    // destroyed after its own Update and only loses its LateUpdate.
    a->actions["Update"] = [&] { world.Destroy(&b->GetGameObject()); };
    c->actions["Update"] = [&] {
        EXPECT_TRUE(bProbe.IsAlive());  // still there until the end of the frame
        EXPECT_TRUE(b->IsDestroying());
        world.Destroy(&a->GetGameObject());
    };
    Frame();
    // The destroyed objects are handled after LateUpdate in the order of the requests: b with both
    // its callbacks, then a.
    EXPECT_EQ(Take(),
              (Lines{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "c.Update",
                     "c.LateUpdate", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
    // The action on c still uses a, which is gone now, so it has to be removed before the next
    // frame runs c's Update.
    c->actions.clear();
    EXPECT_FALSE(aObject.IsAlive());
    EXPECT_FALSE(bProbe.IsAlive());
    EXPECT_EQ(bProbe.Get(), nullptr);
    Frame();
    EXPECT_EQ(Take(), (Lines{"c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsDescendants) {
    Probe* parent = Spawn("p");
    Probe* child = Spawn("c", &parent->GetGameObject());
    Probe* grandchild = Spawn("g", &child->GetGameObject());
    engine::Handle<engine::GameObject> childObject(&child->GetGameObject());
    engine::Handle<engine::Component> grandchildProbe(grandchild);
    Frame();
    Take();
    world.Destroy(&parent->GetGameObject());
    // The mark reaches the whole subtree as soon as Destroy is called, while removal waits for the
    // end of the frame.
    EXPECT_TRUE(child->GetGameObject().IsDestroying());
    Frame();
    Lines lines = Take();
    // The element type is std::string rather than auto because tag + ".OnDisable" would not
    // compile for two C strings. Only the order within each object is checked here, not the order
    // between the three.
    for (const std::string tag : {"p", "c", "g"}) {
        auto disable = std::find(lines.begin(), lines.end(), tag + ".OnDisable");
        auto destroy = std::find(lines.begin(), lines.end(), tag + ".OnDestroy");
        ASSERT_NE(disable, lines.end()) << tag;
        ASSERT_NE(destroy, lines.end()) << tag;
        EXPECT_LT(disable, destroy) << tag;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), tag + ".Update"), 0) << tag;
    }
    EXPECT_FALSE(childObject.IsAlive());
    EXPECT_FALSE(grandchildProbe.IsAlive());
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    Probe* a = Spawn("a");
    engine::GameObject& object = a->GetGameObject();
    Frame();
    Take();
    // The second request for the same component must add nothing: one OnDisable and one OnDestroy
    // are expected. The frame also gives the marked component no Update.
    world.Destroy(a);
    world.Destroy(a);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    // The one component left is the object's transform, which can't be destroyed on its own;
    // trying to do so throws.
    EXPECT_EQ(object.Components().size(), 1u);
    EXPECT_THROW(world.Destroy(&object.GetTransform()), std::logic_error);
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksAtOnce) {
    Probe* a = Spawn("a");
    Probe* child = Spawn("child", &a->GetGameObject());
    engine::Handle<engine::Component> handle(child);
    Take();
    // No frame has run, so neither probe has started, yet both still get OnDisable and OnDestroy.
    // The whole subtree is disabled first and only then destroyed, parent before child in each
    // pass.
    world.DestroyImmediate(&a->GetGameObject());
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "child.OnDisable", "a.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(handle.IsAlive());
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyFromInsideDestructionCallbacksIsIgnored) {
    Probe* a = Spawn("a");
    Probe* child = Spawn("c", &a->GetGameObject());
    // Asks for the child and the parent to be destroyed again while their destruction is already
    // running. A nested run would repeat or reorder lines, so the exact list of four shows that
    // these calls change nothing.
    auto again = [&] {
        world.DestroyImmediate(&child->GetGameObject());
        world.DestroyImmediate(&a->GetGameObject());
    };
    a->actions["OnDisable"] = again;
    a->actions["OnDestroy"] = again;
    Take();
    world.Destroy(&a->GetGameObject());
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsFrameCallbacks) {
    Probe* a = Spawn("a");
    Frame();
    Take();
    a->SetEnabled(false);
    // Setting the same state again is no change and gives no second OnDisable.
    a->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"a.OnDisable"}));
    EXPECT_FALSE(a->IsActiveAndEnabled());
    Frame();
    EXPECT_TRUE(Take().empty());
    a->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"a.OnEnable"}));
    // Start belongs to the first enabled frame only, so enabling the probe again brings OnEnable
    // but no second Start.
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, StartWaitsForTheFirstEnable) {
    auto* object = world.CreateObject("a");
    // Disabled in Awake: neither OnEnable nor Start until enabled.
    auto probe = std::make_unique<Probe>(journal, "a");
    // The action must be in place before the probe joins the live object, since Awake runs during
    // AddComponent. The raw pointer is captured because the unique_ptr is moved away afterwards.
    probe->actions["Awake"] = [p = probe.get()] { p->SetEnabled(false); };
    // This overload takes a finished component together with its kind, and its result is cast back
    // to the probe's own type.
    auto* a = static_cast<Probe*>(
        object->AddComponent(std::move(probe), engine::Component::KindOf<Probe>()));
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"a.Awake"}));
    a->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(),
              (Lines{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    // Enabled and disabled again before its first frame: the Start waits once more.
    Probe* b = Spawn("b");
    b->SetEnabled(false);
    Frame();
    // Drops whatever b has written so far, so the count below covers only the frame after it was
    // enabled again.
    Take();
    b->SetEnabled(true);
    Frame();
    Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "b.Start"), 1);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesDescendants) {
    Probe* parent = Spawn("p");
    Probe* child = Spawn("c", &parent->GetGameObject());
    Frame();
    Take();
    parent->GetGameObject().SetActive(false);
    EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c.OnDisable"}));
    // ActiveSelf is the object's own switch, which the parent does not touch; ActiveInHierarchy
    // also takes the ancestors into account. That is how the child comes back by itself when the
    // parent is switched on.
    EXPECT_TRUE(child->GetGameObject().ActiveSelf());
    EXPECT_FALSE(child->GetGameObject().ActiveInHierarchy());
    Frame();
    EXPECT_TRUE(Take().empty());
    parent->GetGameObject().SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p.OnEnable", "c.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update",
                             "p.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsAreAwokenWhenFirstActive) {
    // The tree is switched off while still detached and attached that way, so nothing wakes:
    // neither the probe from before, nor the child spawned under it, nor the probe added later.
    auto root = world.CreateDetached("r");
    root->AddComponent<Probe>(journal, "r");
    root->SetActive(false);
    engine::GameObject* live = world.Attach(std::move(root), nullptr);
    Probe* child = Spawn("c", live);
    live->AddComponent<Probe>(journal, "r2");
    Frame();
    EXPECT_TRUE(Take().empty());

    live->SetActive(true);
    // An object's own components come before its children, so r2 precedes c although it was added
    // later. Each component gets Awake and OnEnable together before the next one is woken.
    EXPECT_EQ(Take(),
              (Lines{"r.Awake", "r.OnEnable", "r2.Awake", "r2.OnEnable", "c.Awake", "c.OnEnable"}));
    live->SetActive(false);
    live->SetActive(true);
    Lines lines = Take();
    // Awake runs once in a component's life; the second activation must not repeat it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "c.Awake"), 0);
    EXPECT_TRUE(child->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, AttachAwakensOnlyActiveParts) {
    auto root = world.CreateDetached("r");
    root->AddComponent<Probe>(journal, "r");
    engine::GameObject* hidden = world.CreateDetachedChild(*root, "h");
    hidden->AddComponent<Probe>(journal, "h");
    hidden->SetActive(false);
    // Components added to a detached tree stay silent until Attach. After it, h is still silent
    // because its object was switched off.
    EXPECT_TRUE(Take().empty());
    world.Attach(std::move(root), nullptr);
    EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, AwakeThatDestroysItsObjectStopsTheActivation) {
    auto root = world.CreateDetached("r");
    Probe* first = root->AddComponent<Probe>(journal, "first");
    root->AddComponent<Probe>(journal, "second");
    // Taken before the move below empties root; the action needs it to reach the object, and the
    // test needs it to see that the object is gone.
    engine::Handle<engine::GameObject> handle(root.get());
    // Destroys the object while Attach is still walking through its components, so the walk has to
    // cope with the list vanishing under it.
    first->actions["Awake"] = [&] { world.DestroyImmediate(handle.Get()); };
    world.Attach(std::move(root), nullptr);
    EXPECT_FALSE(handle.IsAlive());
    Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "second.Update"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first.OnDestroy"), 1);
    // One more frame, to show that the engine still runs after the activation was cut short.
    Frame();
}

TEST_F(LifecycleTest, ErrorInACallbackIsLoggedAndTheFrameGoesOn) {
    Probe* a = Spawn("a");
    Spawn("b");
    // a.Update is still expected because the probe notes the line before it throws. b gets its
    // Update afterwards, and a even gets its LateUpdate.
    a->actions["Update"] = [] { throw std::runtime_error("update failed"); };
    Take();
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                             "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "update failed"));
    Frame();
    // The action throws again in this frame, and the probe stays enabled: two probes with three
    // callbacks each make six lines.
    EXPECT_EQ(Take().size(), 6u);
}

TEST_F(LifecycleTest, MovingIntoADetachedTreeDisablesTheObject) {
    Spawn("a");
    Frame();
    auto holder = world.CreateDetached("holder");
    auto* live = world.CreateObject("live");
    live->AddComponent<Probe>(journal, "gone");
    Frame();
    Take();
    // A detached tree belongs to no scene, so moving under it takes the live object out of the
    // scene and disables its probe.
    live->GetTransform().SetParent(&holder->GetTransform());
    EXPECT_EQ(Take(), (Lines{"gone.OnDisable"}));
    EXPECT_EQ(live->GetScene(), nullptr);
    // Frees the holder and the object moved under it. The next list has only a's lines, so no
    // further callback of the moved probe is expected.
    holder.reset();
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

class LookupTest : public enginetest::ManualEngineTest {
protected:
    // root [Marker 1] -> mid [Marker 2, inactive] -> leaf [Marker 3, Other]
    //                 -> side [Other]
    void SetUp() override {
        // The middle object is switched off last, after everything has been added. The leaf keeps
        // its own switch on and is inactive only through its parent.
        root = world.CreateObject("root");
        root->AddComponent<Marker>(1);
        mid = world.CreateObject("mid", &root->GetTransform());
        mid->AddComponent<Marker>(2);
        leaf = world.CreateObject("leaf", &mid->GetTransform());
        leaf->AddComponent<Marker>(3);
        leafOther = leaf->AddComponent<Other>();
        side = world.CreateObject("side", &root->GetTransform());
        sideOther = side->AddComponent<Other>();
        mid->SetActive(false);
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* mid = nullptr;
    engine::GameObject* leaf = nullptr;
    engine::GameObject* side = nullptr;
    Other* leafOther = nullptr;
    Other* sideOther = nullptr;
};

int IdOf(const Marker* marker) {
    return marker != nullptr ? marker->id : 0;
}

TEST_F(LookupTest, InChildrenSearchesDepthFirstAndSkipsInactive) {
    EXPECT_EQ(root->GetComponentInChildren<Other>(), sideOther);
    // Depth first means that mid's branch is finished before side, so with inactive objects
    // included the leaf's component is met first. Without them the whole branch is skipped and
    // side's is found.
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), leafOther);
    // The search starts at the object itself and skips that too when it is inactive, hence no
    // marker at all; with inactive objects included, mid's own marker 2 comes first.
    EXPECT_EQ(IdOf(mid->GetComponentInChildren<Marker>()), 0);
    EXPECT_EQ(IdOf(mid->GetComponentInChildren<Marker>(true)), 2);
    EXPECT_EQ(IdOf(root->GetComponentInChildren<Marker>()), 1);

    auto ids = [](const std::vector<Marker*>& found) {
        std::vector<int> out;
        for (auto* m : found)
            out.push_back(m->id);
        return out;
    };
    EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1}));
    EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(world.FindAll<Other>().size(), 1u);
    EXPECT_EQ(world.FindAll<Other>(true).size(), 2u);
}

TEST_F(LookupTest, InParentSearchesUpwardsAndSkipsInactive) {
    // The leaf and mid are both inactive, so the search climbs to root and finds marker 1. With
    // inactive objects included it stops at the leaf's own marker 3.
    EXPECT_EQ(IdOf(leaf->GetComponentInParent<Marker>()), 1);
    EXPECT_EQ(IdOf(leaf->GetComponentInParent<Marker>(true)), 3);
    EXPECT_EQ(IdOf(side->GetComponentInParent<Marker>()), 1);
    EXPECT_EQ(side->GetComponentInParent<Other>(), sideOther);
    EXPECT_EQ(root->GetComponentInParent<Other>(), nullptr);
    mid->SetActive(true);
    EXPECT_EQ(IdOf(leaf->GetComponentInParent<Marker>()), 3);
    EXPECT_EQ(leafOther->GetComponent<Marker>()->id, 3);
}

/// A second base after `Component`, so its pointer differs from the component's.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
// Has two bases, so a lookup by Tagged must return an adjusted pointer rather than the component's
// address.
struct TaggedMarker : engine::Component, Tagged {};

// Remembered answers follow every change of the component list.
TEST_F(LookupTest, GetComponentFollowsAddsAndDestroys) {
    // This miss is meant to be remembered; the add that follows must make the engine forget it.
    EXPECT_EQ(side->GetComponent<Marker>(), nullptr);
    auto* added = side->AddComponent<Marker>(4);
    EXPECT_EQ(side->GetComponent<Marker>(), added) << "a remembered miss outlives an add";
    EXPECT_EQ(side->GetComponent<Other>(), sideOther);

    auto* tagged = side->AddComponent<TaggedMarker>();
    Tagged* asBase = side->GetComponent<Tagged>();
    // The static_cast moves the pointer to the Tagged part, so a lookup that handed back the plain
    // component address would fail here.
    ASSERT_EQ(asBase, static_cast<Tagged*>(tagged));
    EXPECT_EQ(side->GetComponent<Tagged>()->tag, 7) << "a remembered answer keeps its cast";

    world.Destroy(added);
    EXPECT_EQ(side->GetComponent<Marker>(), added) << "destroyed at the end of the frame";
    // Runs the pending destruction without a whole frame. Until then the marked component can
    // still be found.
    world.ProcessDestroys();
    EXPECT_EQ(side->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(side->GetComponent<Other>(), sideOther);
    EXPECT_EQ(side->GetComponent<Tagged>(), asBase);
}

TEST_F(LookupTest, FindByName) {
    EXPECT_EQ(world.Find("leaf"), leaf);
    EXPECT_EQ(world.Find("root"), root);
    EXPECT_EQ(world.Find("nobody"), nullptr);
    // The leaf is a grandchild of root and inactive, so the search by name goes below direct
    // children and doesn't skip inactive objects.
    EXPECT_EQ(root->GetTransform().Find("leaf"), &leaf->GetTransform());
}

// ---- time and fixed steps ----

struct StepCounter : engine::Component {
    int fixed = 0;
    int updates = 0;
    // The deltaTime seen by the last FixedUpdate, kept because the value differs once the frame is
    // over.
    float fixedDelta = 0.0f;
    void FixedUpdate() override {
        ++fixed;
        fixedDelta = engine::Engine::Get().GetTime().deltaTime;
    }
    void Update() override { ++updates; }
};

struct FixedCase {
    double frameSeconds;
    int frames;
    // Steps over all frames together: the total time divided by 0.02 s, unless the cap per frame
    // cuts it. For example, 10 frames of 0.05 s are 0.5 s, or 25 steps.
    int expectedSteps;
};

class FixedStepTest : public enginetest::ManualEngineTest,
                      public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepTest, StepsFollowGameTime) {
    const FixedCase& c = GetParam();
    auto* counter = world.CreateObject("c")->AddComponent<StepCounter>();
    Frames(c.frames, c.frameSeconds);
    EXPECT_EQ(counter->fixed, c.expectedSteps);
    EXPECT_EQ(counter->updates, c.frames);
}

// In the last case each frame would need 0.3 / 0.02 = 15 steps but gets 8, so four frames give 32
// instead of 60.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStepTest,
                         ::testing::Values(FixedCase{0.02, 50, 50},  // one step a frame
                                           FixedCase{0.01, 10, 5},   // every second frame
                                           FixedCase{0.05, 10, 25},  // 2, 3, 2, 3, ...
                                           FixedCase{1.0 / 60, 60, 50},
                                           FixedCase{0.3, 4, 32}),  // capped at 8 a frame
                         [](const ::testing::TestParamInfo<FixedCase>& info) {
                             // The index gives each case a unique name of letters and digits, as
                             // GoogleTest requires.
                             return "Case" + std::to_string(info.index);
                         });

using TimeTest = enginetest::ManualEngineTest;

TEST_F(TimeTest, TimeScaleZeroPausesGameTimeAndFixedSteps) {
    auto* counter = world.CreateObject("c")->AddComponent<StepCounter>();
    engine.GetTime().timeScale = 0.0f;
    Frames(10);
    // At scale zero no game time builds up, so no fixed step is due, but Update still runs in
    // every frame and unscaled time goes on.
    EXPECT_EQ(counter->fixed, 0);
    EXPECT_EQ(counter->updates, 10);
    EXPECT_EQ(engine.GetTime().time, 0.0);
    EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(engine.GetTime().unscaledDeltaTime, 0.02f);
    EXPECT_NEAR(engine.GetTime().unscaledTime, 0.2, 1e-9);

    // Each 0.02 s frame now counts as 0.04 s of game time, which is two steps; ten frames give 20
    // steps and 0.4 s.
    engine.GetTime().timeScale = 2.0f;
    Frames(10);
    EXPECT_EQ(counter->fixed, 20);
    EXPECT_NEAR(engine.GetTime().time, 0.4, 1e-6);
}

TEST_F(TimeTest, StepsDroppedByTheCapAreNotCaughtUpLater) {
    auto* counter = world.CreateObject("c")->AddComponent<StepCounter>();
    // 15 steps are due and 8 run. Of the 7 left over at most one is kept, so the next frame runs
    // that one and its own, which makes 10, and the last frame adds one more.
    Frame(0.3);
    EXPECT_EQ(counter->fixed, 8);
    Frame(0.02);
    EXPECT_EQ(counter->fixed, 10);  // at most one step carries over
    Frame(0.02);
    EXPECT_EQ(counter->fixed, 11);
}

TEST_F(TimeTest, LongFrameIsClampedToTheMaximumDelta) {
    auto* counter = world.CreateObject("c")->AddComponent<StepCounter>();
    // Raises the step cap out of the way so that only the clamp limits the count: 1/3 s divided by
    // 0.02 s is 16.67, so 16 whole steps.
    engine.GetTime().maxFixedStepsPerFrame = 100;
    Frame(2.0);
    EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, 1.0f / 3.0f);
    EXPECT_NEAR(engine.GetTime().time, 1.0 / 3.0, 1e-6);
    EXPECT_FLOAT_EQ(engine.GetTime().unscaledDeltaTime, 2.0f);
    EXPECT_EQ(counter->fixed, 16);
    EXPECT_EQ(FrameCount(), 1);
}

TEST_F(TimeTest, FixedUpdateSeesTheFixedDelta) {
    auto* counter = world.CreateObject("c")->AddComponent<StepCounter>();
    Frame(0.05);
    // During a fixed step deltaTime is the step length; afterwards it is the frame's length again.
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, 0.05f);
    EXPECT_FALSE(engine.GetTime().inFixedTimeStep);
}

TEST_F(TimeTest, FixedStepHookRunsAfterFixedUpdate) {
    enginetest::Journal journal;
    struct Fixed : engine::Component {
        enginetest::Journal* j = nullptr;
        void FixedUpdate() override { j->Note("FixedUpdate"); }
    };
    // The journal pointer is null until this assignment, which is early enough because FixedUpdate
    // first runs in the frame below.
    world.CreateObject("f")->AddComponent<Fixed>()->j = &journal;
    auto sub = engine.onFixedStep.Subscribe([&](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.02f);
        journal.Note("physics");
    });
    // Two steps are due, and the hook runs after the FixedUpdate calls of each step, not once at
    // the end of the frame.
    Frame(0.04);
    EXPECT_EQ(journal.Take(), (Lines{"FixedUpdate", "physics", "FixedUpdate", "physics"}));
}

}  // namespace
