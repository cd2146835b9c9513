/*
 * Gives resource tests three describable components, a journal they share and a fixture that
 * points the resource root at the test assets. `ResourceTest` sets the root, registers the
 * components under fixed names and empties the journal before a test body runs; its destructor
 * sets the root to `BOWHOLD_ASSETS`. `Health` writes its Awake and OnDestroy into the journal, so
 * a test can check lifecycle order and reference wiring as plain strings.
 */
#pragma once

#include <string>

#include "ManualEngine.h"
#include "engine/core/Engine.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Fields.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

namespace enginetest {

inline Journal& ResourceJournal() {
    // A local static of an inline function is one object for the whole test program, so notes last
    // from one test into the next until they are taken.
    static Journal journal;
    return journal;
}

struct Bar : engine::Component {
    float fill = 1.0f;
    template <typename F>
    static void Describe(F& f) {
        f.Field("fill", &Bar::fill);
    }
};

/// Notes at Awake whether its references were already set.
struct Health : engine::Component {
    int maxHealth = 5;
    engine::Handle<Bar> bar;
    engine::Handle<engine::GameObject> gate;
    void Awake() override {
        // With only `gate` set, an object named A1 notes "awake A1 gate".
        ResourceJournal().Note("awake " + GetGameObject().GetName() + (bar ? " bar" : "") +
                               (gate ? " gate" : ""));
    }
    void OnDestroy() override { ResourceJournal().Note("destroy " + GetGameObject().GetName()); }
    template <typename F>
    static void Describe(F& f) {
        f.Field("maxHealth", &Health::maxHealth);
        f.Field("bar", &Health::bar);
        f.Field("gate", &Health::gate);
    }
};

struct Door : engine::Component {
    engine::Handle<Health> owner;
    engine::Handle<engine::Transform> frame;
    template <typename F>
    static void Describe(F& f) {
        f.Field("owner", &Door::owner);
        f.Field("frame", &Door::frame);
    }
};

inline void RegisterTestComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<Bar>("Test.Bar");
    registry.Register<Health>("Test.Health");
    registry.Register<Door>("Test.Door");
}

/// A manual engine with the test assets as resource root and the test components registered.
class ResourceTest : public ManualEngineTest {
protected:
    ResourceTest() {
        engine::Resources::SetRoot(BOWHOLD_TEST_ASSETS);
        RegisterTestComponents();
        ResourceJournal().Take();
    }
    ~ResourceTest() override { engine::Resources::SetRoot(BOWHOLD_ASSETS); }

    /// The message of the `ResourceError` that `action` throws; fails the test if none.
    template <typename F>
    static std::string ErrorOf(F&& action) {
        try {
            action();
        } catch (const engine::ResourceError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no ResourceError";
        return {};
    }
};

}  // namespace enginetest
